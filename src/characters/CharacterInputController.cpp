/*
 * Supplies the defaults controllers share: a zero shot direction, and a clearing of axes and
 * buttons that leaves aim and vehicle choice alone.
 */
#include "characters/CharacterInputController.h"

namespace gorvak {

glm::vec3 CharacterInputController::GetBulletDirection(const glm::vec3&) { return glm::vec3(0.0f); }

void CharacterInputController::ClearAxesAndButtons() {
  verAxis = 0.0f;
  horAxis = 0.0f;
  primaryFire = false;
  secondaryFire = false;
  powerOn = false;
  use = false;
  jump = false;
  dive = false;
  bulletTime = false;
  nextPrimary = false;
  previousPrimary = false;
}

}  // namespace gorvak
