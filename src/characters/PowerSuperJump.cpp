/*
 * Turns the time the button is held into extra jump height, written to the hero's motor every
 * frame.
 */
#include "characters/PowerSuperJump.h"

#include <algorithm>

#include "characters/Gorvak.h"
#include "platform/physics/CharacterMotor.h"

namespace gorvak {

void PowerSuperJump::InitializeSpecific(GameObject& aParent) { parentScript = aParent.GetComponent<Gorvak>(); }

bool PowerSuperJump::Update(bool aPowerOn) {
  Gorvak* hero = parentScript.get();
  if (hero == nullptr || hero->IsDead()) return aPowerOn;
  // Held from zero, the boost runs 0.001, 0.00215, 0.00347. The release frame already fades it, so
  // a charge of 10 jumps with 9.
  jumpboost = aPowerOn ? jumpboost * 1.15f + 0.001f : jumpboost * 0.9f;
  jumpboost = std::clamp(jumpboost, kMinimumBoost, kMaximumBoost);
  CharacterMotor* motor = hero->characterMotor.get();
  if (motor == nullptr) return aPowerOn;
  // Released: the charged jump goes off.
  if (!aPowerOn && previousOn) motor->inputJump = true;
  previousOn = aPowerOn;
  motor->jumping.baseHeight = hero->characterData->jumpHeight + jumpboost;
  return aPowerOn;
}

}  // namespace gorvak
