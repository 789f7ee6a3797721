#pragma once

#include <cstddef>

namespace gorvak {

// Where behaviours live. Small ones are packed side by side with others of
// their size, in blocks of their own, instead of between their objects,
// transforms and names: the frame's passes read behaviour after behaviour,
// and in a big scene that reading is most of their time, so it should run
// through memory instead of jumping about it. A freed place is taken by the
// next behaviour of that size; the blocks are kept for the process's life.
//
// In a build that checks memory (AddressSanitizer) every behaviour is an
// ordinary allocation, so a use after free is still caught.
class BehaviourStore {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* place, std::size_t size);
  // Whether this build packs them (not under AddressSanitizer).
  static bool Packing();
};

}  // namespace gorvak
