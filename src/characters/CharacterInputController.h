#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "weapons/HitData.h"

namespace gorvak {

// What steers a character: the player's input or an AI fills these fields
// and the character reads them. A disabled controller stops updating them.
class CharacterInputController : public Behaviour {
 public:
  float verAxis = 0.0f;        // forward/back, -1 to 1
  float horAxis = 0.0f;        // right/left, -1 to 1
  bool primaryFire = false;    // held
  bool secondaryFire = false;  // held: throw the explosive
  bool powerOn = false;        // held: use the power
  bool use = false;            // pressed this frame: enter or leave a vehicle
  bool jump = false;           // pressed this frame
  bool dive = false;
  bool bulletTime = false;           // held
  bool nextPrimary = false;          // pressed this frame
  bool previousPrimary = false;      // pressed this frame
  HitData hitData;                   // the controller's own aim
  bool targetInSight = true;         // AI: the target is visible
  bool verticallyInRange = false;    // AI: the target is within vertical reach
  std::int32_t selectedVehicle = 0;  // player: generator slot chosen, -1 for none
  bool buildVehicle = false;         // player: build the selected vehicle now

  // Once, by the character that takes it on.
  void Initialize() { InitializeSpecific(); }
  virtual void InitializeSpecific() {}
  // Where a shot fired from aPosition should travel; the AI aims, others
  // give zero.
  virtual glm::vec3 GetBulletDirection(const glm::vec3& aPosition);
  // Input switched off or a vehicle entered: axes and buttons go back to rest.
  virtual void Reset() {}

  // The axes and the nine buttons back to zero and false.
  void ClearAxesAndButtons();
};

}  // namespace gorvak
