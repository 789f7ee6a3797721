#pragma once

#include "vehicles/TurretAIController.h"

namespace gorvak {

// The missile turret's AI: bursts of four pairs and 2 s of rest; its
// missiles home on the target and leave no flash.
class MissileTurretAIController : public TurretAIController {
 protected:
  int BurstPairs() const override { return 4; }
  float RestSeconds() const override { return 2.0f; }
  glm::vec3 AimPoint() const override { return targetData.position; }
  void Shoot(GameObject& anAnchor, GameObject* aFlash) override;
};

}  // namespace gorvak
