#include "data/EntryArena.h"

#include <algorithm>
#include <cstdint>

namespace gorvak {

void* EntryArena::Allocate(std::size_t bytes, std::size_t alignment) {
  const auto address = reinterpret_cast<std::uintptr_t>(next_);
  const std::size_t padding = (alignment - address % alignment) % alignment;
  if (next_ == nullptr || padding + bytes > left_) {
    // Something larger than a block gets a block of its own.
    const std::size_t size = std::max(kBlockBytes, bytes + alignment);
    // Left uninitialised: everything made here is constructed in place.
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));
    next_ = blocks_.back().get();
    left_ = size;
    return Allocate(bytes, alignment);
  }
  std::byte* start = next_ + padding;
  next_ = start + bytes;
  left_ -= padding + bytes;
  return start;
}

}  // namespace gorvak
