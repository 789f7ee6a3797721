#pragma once

#include <cstdint>
#include <string>

#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "vehicles/ArmourAIController.h"
#include "vehicles/MammothTank.h"

namespace gorvak {

// An enemy heavy tank: once its target is within range it fires a salvo
// from its guns in turn, then one from its grenade tubes, then swings its
// turret home and rests 5 s. It never drives.
class MammothTankAIController : public ArmourAIController {
 public:
  enum class State : std::int32_t { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE1 = 3, FIRE2 = 4, COOLDOWN = 5 };

  State state = State::IDLE;
  int currentWeaponSide = -1;  // -1 or 1, turning at every shot
  float cooldownTimer = 5.0f;
  int cooldown = 6;  // pairs of shots left: down to 3 from the guns, then to 0 from the tubes

  void Initialize() override;
  std::string StateName() const override;

  // What its tubes lob, whatever the player's launcher fires.
  static constexpr const char* kGrenade = "GrenadeShell";
  static constexpr float kTooClose = 15.0f;

 protected:
  void Update() override;

 private:
  void Aim();
  void FireCannon();
  void FireLauncher();
  void CoolDown();
  void Fire1(GameObject& anAnchor, GameObject* aFlash);
  void Fire2(GameObject& anAnchor, GameObject* aFlash, GameObject* aTarget);
  MammothTankData& data() const { return *tank_->mammothTankData; }
  Handle<MammothTank> tank_;
};

}  // namespace gorvak
