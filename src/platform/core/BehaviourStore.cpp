#include "platform/core/BehaviourStore.h"

#include <array>
#include <mutex>
#include <new>

namespace gorvak {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPacked = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPacked = false;
#else
constexpr bool kPacked = true;
#endif
#else
constexpr bool kPacked = true;
#endif

// Sizes are rounded up to 16 bytes, the alignment of an ordinary allocation.
constexpr std::size_t kGrain = 16;
// Bigger behaviours (a character, a vehicle) are few: ordinary allocations.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreePlace {
  FreePlace* next;
};

// The places of one size: freed ones first, then the rest of the newest block.
struct SizeClass {
  FreePlace* freed = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};

class Store {
 public:
  void* Allocate(std::size_t size) {
    const std::lock_guard<std::mutex> lock(mutex_);
    SizeClass& kind = classes_[ClassOf(size)];
    if (FreePlace* place = kind.freed) {
      kind.freed = place->next;
      return place;
    }
    const std::size_t rounded = (ClassOf(size) + 1) * kGrain;
    if (!kind.next || static_cast<std::size_t>(kind.end - kind.next) < rounded) {
      // The blocks are never given back: behaviours come and go with every
      // scene, and the next scene reuses them.
      kind.next = static_cast<char*>(::operator new(kBlockBytes));
      kind.end = kind.next + kBlockBytes;
    }
    void* place = kind.next;
    kind.next += rounded;
    return place;
  }

  void Free(void* place, std::size_t size) {
    const std::lock_guard<std::mutex> lock(mutex_);
    SizeClass& kind = classes_[ClassOf(size)];
    kind.freed = new (place) FreePlace{kind.freed};
  }

 private:
  static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

  std::mutex mutex_;
  std::array<SizeClass, kLargest / kGrain> classes_{};
};

// Made once and never destroyed: a behaviour may outlive the statics of the
// process (one held by another static), and its place must stay valid.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

bool Packs(std::size_t size) { return kPacked && size > 0 && size <= kLargest; }

}  // namespace

void* BehaviourStore::Allocate(std::size_t size) {
  return Packs(size) ? TheStore().Allocate(size) : ::operator new(size);
}

bool BehaviourStore::Packing() { return kPacked; }

void BehaviourStore::Free(void* place, std::size_t size) {
  if (!place) return;
  if (Packs(size)) {
    TheStore().Free(place, size);
  } else {
    ::operator delete(place);
  }
}

}  // namespace gorvak
