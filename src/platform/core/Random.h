#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gorvak {

// The game's one random source. Everything that needs chance draws from here,
// so a run started with the same seed and the same input plays the same way.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t CurrentSeed();

  // A float in [aMin, aMax] (both ends reachable).
  static float Range(float aMin, float aMax);
  // An integer in [aMin, aMax): the top end is excluded; an empty range gives aMin.
  static int Range(int aMin, int aMax);
  // A float in [0, 1].
  static float Value();

  static glm::vec2 InsideUnitCircle();
  static glm::vec3 InsideUnitSphere();
  static glm::vec3 OnUnitSphere();
  static glm::quat Rotation();

  // The raw 64-bit draw behind all of the above.
  static std::uint64_t Next();
};

}  // namespace gorvak
