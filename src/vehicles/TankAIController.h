#pragma once

#include <cstdint>
#include <string>

#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "vehicles/ArmourAIController.h"
#include "vehicles/Tank.h"

namespace gorvak {

// An enemy tank: it waits until its target (the hero, or the vehicle he
// drives) is within range, turns its turret and barrel to it, fires a salvo
// of five, then drives off and back while the turret swings home. It never
// chases.
class TankAIController : public ArmourAIController {
 public:
  enum class State : std::int32_t { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4 };

  State state = State::IDLE;
  float driveTimer = 5.0f;  // seconds of this cooldown's drive left
  int driveDirection = 1;   // forwards 1, backwards -1, turning at each drive
  int cooldown = 5;         // shots left in the salvo

  void Initialize() override;
  std::string StateName() const override;

  // Closer than this the turret cannot follow: back to waiting.
  static constexpr float kTooClose = 8.0f;

 protected:
  void Update() override;

 private:
  void Aim();
  void Fire();
  void CoolDown();
  TankData& data() const { return *tank_->tankData; }
  Handle<Tank> tank_;
};

}  // namespace gorvak
