#include "weapons/ImpactManager.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

void ImpactManager::Initialize() {}

void ImpactManager::ImpactForce(Rigidbody& aRigidBody, const glm::vec3& aDirection, float aStrength) {
  const float lift = Random::Range(0.3f, 1.0f) * aRigidBody.mass() + 1.7f;
  aRigidBody.AddForce((aDirection + glm::vec3(0.0f, lift, 0.0f)) * (aStrength * 80.0f));
  const float turn = static_cast<float>(90 + Random::Range(-20, 21));
  const glm::quat aside = glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f));
  aRigidBody.AddTorque((aside * aDirection) * 1000.0f);
}

}  // namespace gorvak
