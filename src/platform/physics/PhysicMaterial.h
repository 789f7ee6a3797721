#pragma once

#include <string>

namespace gorvak {

// How a collider's surface rubs and bounces. Two touching colliders combine
// their values by the mode of higher priority: Maximum, then Multiply, then
// Minimum, then Average.
struct PhysicMaterial {
  enum class Combine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

  std::string name = "Default";
  // Bullet has one friction coefficient: the dynamic friction is used while
  // sliding and at rest; the static friction is kept for data that sets it.
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;

  static float CombineValues(float a, Combine modeA, float b, Combine modeB);
};

inline float PhysicMaterial::CombineValues(float a, Combine modeA, float b, Combine modeB) {
  const Combine mode = static_cast<int>(modeA) > static_cast<int>(modeB) ? modeA : modeB;
  switch (mode) {
    case Combine::Maximum: return a > b ? a : b;
    case Combine::Multiply: return a * b;
    case Combine::Minimum: return a < b ? a : b;
    case Combine::Average: break;
  }
  return (a + b) * 0.5f;
}

}  // namespace gorvak
