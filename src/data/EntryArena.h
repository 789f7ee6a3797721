#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace gorvak {

// The memory of one load's entries, dictionaries and lists: taken from a
// few blocks instead of one allocation each. Reading a data text makes a
// hundred thousand small entries that mostly live and die together, and the
// general allocator spent more time on them than the reading did.
//
// A block is 64 KB, or 2 MB for a big text (asked for in huge pages: a fresh
// process spent most of a big load faulting in 4 KB pages one by one). A big
// block is cut into 64 KB segments that each name the block, so whatever is
// released finds its block from its own address. Each block counts what
// lives in it and goes back to the system when the last of it is released
// (and the load is over), from whichever thread lets go of it. Only the load that owns the arena allocates from it, on its own
// thread, while a Use of it is in force.
class EntryArena {
 public:
  // A text of this many bytes or more fills its entries from big blocks.
  static constexpr std::size_t kBigText = 256 * 1024;

  explicit EntryArena(std::size_t textBytes = 0);
  ~EntryArena();
  EntryArena(const EntryArena&) = delete;
  EntryArena& operator=(const EntryArena&) = delete;

  // Allocations on this thread come from the arena while it lives.
  class Use {
   public:
    explicit Use(EntryArena& arena);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    EntryArena* previous_;
  };

  // The arena in use on this thread, or none.
  static EntryArena* Current();

  void* Allocate(std::size_t bytes, std::size_t alignment);
  // One thing made in some arena is gone.
  static void Release(void* memory);
  // The big blocks of all arenas, mapped apart from the heap, in bytes.
  static std::size_t BigBlockBytes();

 private:
  static constexpr std::size_t kSegmentBytes = 64 * 1024;
  static constexpr std::size_t kBigBlockBytes = 2 * 1024 * 1024;
  struct Block {
    std::atomic<std::size_t> holds{1};  // the arena's own hold, while it fills it
    std::size_t bytes = 0;
  };
  // The head of each 64 KB segment: the block it belongs to.
  struct Segment {
    Block* block;
  };
  static void Drop(Block* block);
  void NewBlock();
  static void* MapBigBlock();
  void NextSegment();

  std::size_t blockBytes_;
  Block* block_ = nullptr;
  std::byte* blockEnd_ = nullptr;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
};

// An allocator for std::allocate_shared that takes from the arena in use on
// this thread. It carries nothing: the block it came from is found from the
// address when it is given back.
template <class T>
class ArenaAllocator {
 public:
  using value_type = T;

  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) {}

  T* allocate(std::size_t count) {
    EntryArena* arena = EntryArena::Current();
    if (!arena) throw std::bad_alloc();
    return static_cast<T*>(arena->Allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* memory, std::size_t) { EntryArena::Release(memory); }

  template <class U>
  bool operator==(const ArenaAllocator<U>&) const {
    return true;
  }
};

}  // namespace gorvak
