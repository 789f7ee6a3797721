#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gorvak {

// The memory of one load's entries, dictionaries and lists: taken from a
// few large blocks instead of one allocation each, and given back all at
// once when the last thing made in it is released. Reading a data text makes
// tens of thousands of small entries that live and die together, and the
// general allocator spent more time on them than the reading did.
//
// Only the load that owns it allocates from it (one thread); releasing is
// free and safe from anywhere.
class EntryArena {
 public:
  EntryArena() = default;
  EntryArena(const EntryArena&) = delete;
  EntryArena& operator=(const EntryArena&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment);
  std::size_t blockCount() const { return blocks_.size(); }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
};

// An allocator for std::allocate_shared that takes from an arena. Each
// object made with it keeps the arena alive.
template <class T>
class ArenaAllocator {
 public:
  using value_type = T;

  explicit ArenaAllocator(std::shared_ptr<EntryArena> arena) : arena_(std::move(arena)) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena()) {}

  T* allocate(std::size_t count) { return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T))); }
  // The arena gives its memory back as a whole.
  void deallocate(T*, std::size_t) {}

  const std::shared_ptr<EntryArena>& arena() const { return arena_; }
  template <class U>
  bool operator==(const ArenaAllocator<U>& other) const {
    return arena_ == other.arena();
  }

 private:
  std::shared_ptr<EntryArena> arena_;
};

}  // namespace gorvak
