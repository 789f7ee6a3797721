#include "characters/PowerSuperJump.h"

#include <algorithm>

#include "platform/physics/CharacterMotor.h"

namespace gorvak {

void PowerSuperJump::InitializeSpecific(GameObject&) {}

bool PowerSuperJump::Update(bool aPowerOn) {
  GameObject* parent = Parent();
  if (parent == nullptr) return aPowerOn;
  jumpboost = aPowerOn ? jumpboost * 1.15f + 0.001f : jumpboost * 0.9f;
  jumpboost = std::clamp(jumpboost, kMinimumBoost, kMaximumBoost);
  CharacterMotor* motor = parent->GetComponent<CharacterMotor>();
  if (motor != nullptr && !aPowerOn && previousOn) motor->inputJump = true;
  previousOn = aPowerOn;
  return aPowerOn;
}

}  // namespace gorvak
