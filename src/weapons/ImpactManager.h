#pragma once

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"

namespace gorvak {

class Rigidbody;

// The impact effects of shots on surfaces, from pools. For now it makes none.
class ImpactManager {
 public:
  static ImpactManager& Get() { return ServiceSlot<ImpactManager>::Get(); }

  // At mission set-up.
  void Initialize();
  // Throws a body outward and up, spinning.
  void ImpactForce(Rigidbody& aRigidBody, const glm::vec3& aDirection, float aStrength);
};

}  // namespace gorvak
