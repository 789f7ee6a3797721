#include "data/EntryArena.h"

#include <cstdint>

namespace gorvak {

namespace {

thread_local EntryArena* gCurrent = nullptr;

}  // namespace

EntryArena::Use::Use(EntryArena& arena) : previous_(gCurrent) { gCurrent = &arena; }
EntryArena::Use::~Use() { gCurrent = previous_; }

EntryArena* EntryArena::Current() { return gCurrent; }

EntryArena::~EntryArena() {
  if (block_) Drop(block_);
}

void* EntryArena::Allocate(std::size_t bytes, std::size_t alignment) {
  // Entries are small; anything near a block's size has no place here.
  if (bytes + alignment + sizeof(Block) > kBlockBytes) throw std::bad_alloc();
  auto address = reinterpret_cast<std::uintptr_t>(next_);
  std::size_t padding = (alignment - address % alignment) % alignment;
  if (!block_ || padding + bytes > left_) {
    if (block_) Drop(block_);
    void* memory = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
    block_ = new (memory) Block();
    next_ = static_cast<std::byte*>(memory) + sizeof(Block);
    left_ = kBlockBytes - sizeof(Block);
    address = reinterpret_cast<std::uintptr_t>(next_);
    padding = (alignment - address % alignment) % alignment;
  }
  std::byte* start = next_ + padding;
  next_ = start + bytes;
  left_ -= padding + bytes;
  block_->holds.fetch_add(1, std::memory_order_relaxed);
  return start;
}

void EntryArena::Release(void* memory) {
  const auto address = reinterpret_cast<std::uintptr_t>(memory);
  Drop(reinterpret_cast<Block*>(address & ~static_cast<std::uintptr_t>(kBlockBytes - 1)));
}

void EntryArena::Drop(Block* block) {
  if (block->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  block->~Block();
  ::operator delete(block, std::align_val_t(kBlockBytes));
}

}  // namespace gorvak
