/*
 * Hands out small pieces of memory from aligned blocks by moving a cursor forward. ArenaAllocator
 * finds the thread's current arena and calls Allocate, which opens another segment or block when
 * the piece does not fit. Release masks an address down to its segment head, follows that to the
 * block and drops one hold. Released pieces are not reused singly; memory returns a whole block at
 * a time.
 */
#include "data/EntryArena.h"

#include <sys/mman.h>

#include <cstdint>

namespace gorvak {

namespace {

thread_local EntryArena* gCurrent = nullptr;
std::atomic<std::size_t> gBigBlockBytes{0};

}  // namespace

// Uses nest: each remembers the arena before it, so they must end in reverse order on the thread
// that began them.
EntryArena::Use::Use(EntryArena& arena) : previous_(gCurrent) { gCurrent = &arena; }
EntryArena::Use::~Use() { gCurrent = previous_; }

EntryArena* EntryArena::Current() { return gCurrent; }

std::size_t EntryArena::BigBlockBytes() { return gBigBlockBytes.load(std::memory_order_relaxed); }

EntryArena::EntryArena(std::size_t textBytes)
    : blockBytes_(textBytes >= kBigText ? kBigBlockBytes : kSegmentBytes) {}

EntryArena::~EntryArena() {
  if (block_) Drop(block_);
}

void* EntryArena::Allocate(std::size_t bytes, std::size_t alignment) {
  // Entries are small; anything near a segment's size has no place here.
  if (bytes + alignment + sizeof(Block) + sizeof(Segment) > kSegmentBytes) throw std::bad_alloc();
  auto address = reinterpret_cast<std::uintptr_t>(next_);
  // Bytes to skip to reach the alignment: an address 4 past a multiple of 16 needs 12, and an
  // aligned one needs 0 thanks to the outer modulo.
  std::size_t padding = (alignment - address % alignment) % alignment;
  if (!block_ || padding + bytes > left_) {
    // `next_ + left_` is the end of the current segment. In a 64 KB block that is also the block's
    // end, so such blocks never take this branch.
    if (block_ && next_ + left_ < blockEnd_) {
      NextSegment();
    } else {
      NewBlock();
    }
    // The cursor has moved to a new segment, so the old padding no longer applies.
    address = reinterpret_cast<std::uintptr_t>(next_);
    padding = (alignment - address % alignment) % alignment;
  }
  std::byte* start = next_ + padding;
  next_ = start + bytes;
  left_ -= padding + bytes;
  // Relaxed order is enough, since the arena's own hold keeps the count above zero while it
  // allocates.
  block_->holds.fetch_add(1, std::memory_order_relaxed);
  return start;
}

void EntryArena::NewBlock() {
  if (block_) Drop(block_);
  void* memory = blockBytes_ > kSegmentBytes ? MapBigBlock()
                                             : ::operator new(blockBytes_, std::align_val_t(blockBytes_));
  // The block's own count follows the head of its first segment.
  auto* start = static_cast<std::byte*>(memory);
  block_ = new (start + sizeof(Segment)) Block();
  block_->bytes = blockBytes_;
  new (start) Segment{block_};
  blockEnd_ = start + blockBytes_;
  next_ = start + sizeof(Segment) + sizeof(Block);
  // Only the first segment also carries the Block, so it has less room than the later ones.
  left_ = kSegmentBytes - sizeof(Segment) - sizeof(Block);
}

void* EntryArena::MapBigBlock() {
  // Mapped twice as large, then trimmed to the aligned block inside.
  const std::size_t mapped = 2 * kBigBlockBytes;
  void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  // Rounds up to a 2 MB boundary. A mapping at 0x300000 gives 0x400000: 1 MB is trimmed in front,
  // 2 MB kept and 1 MB trimmed behind.
  const std::uintptr_t aligned = (start + kBigBlockBytes - 1) & ~(kBigBlockBytes - 1);
  if (aligned > start) munmap(memory, aligned - start);
  const std::uintptr_t end = aligned + kBigBlockBytes;
  if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
  // Only a hint: without huge pages the block is filled page by page.
  madvise(reinterpret_cast<void*>(aligned), kBigBlockBytes, MADV_HUGEPAGE);
  gBigBlockBytes.fetch_add(kBigBlockBytes, std::memory_order_relaxed);
  return reinterpret_cast<void*>(aligned);
}

void EntryArena::NextSegment() {
  std::byte* segment = next_ + left_;
  new (segment) Segment{block_};
  next_ = segment + sizeof(Segment);
  left_ = kSegmentBytes - sizeof(Segment);
}

void EntryArena::Release(void* memory) {
  const auto address = reinterpret_cast<std::uintptr_t>(memory);
  // Masks by segment size, not block size, because the block's size is unknown until its head is
  // found.
  const auto* segment = reinterpret_cast<const Segment*>(address & ~static_cast<std::uintptr_t>(kSegmentBytes - 1));
  Drop(segment->block);
}

void EntryArena::Drop(Block* block) {
  // fetch_sub returns the old count, so 1 means this was the last hold. Acquire-release order
  // makes other threads' earlier work on the block visible before it is freed.
  if (block->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // Read before the Block is destroyed, as it gives both the start address and the way to free it.
  const std::size_t bytes = block->bytes;
  // A block is aligned to its size, and its count sits near its start.
  void* memory = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(block) & ~(bytes - 1));
  block->~Block();
  if (bytes > kSegmentBytes) {
    munmap(memory, bytes);
    gBigBlockBytes.fetch_sub(bytes, std::memory_order_relaxed);
  } else {
    ::operator delete(memory, std::align_val_t(bytes));
  }
}

}  // namespace gorvak
