#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "vehicles/ArmourAIController.h"
#include "vehicles/Turret.h"

namespace gorvak {

// The gun turret's AI: it turns its head to the target once it is within
// range, fires bursts of pairs from its two guns, then swings back to face
// world +z and rests. The missile turret's AI differs only in its burst and
// its shot.
class TurretAIController : public ArmourAIController {
 public:
  enum class State : std::int32_t { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4 };

  TurretAIController();

  State state = State::IDLE;
  int currentBarrel = -1;   // turns between -1 and 1 at every shot
  int cooldown = 0;         // pairs of shots left in the burst
  float cooldownTimer = 0;  // seconds of rest left

  void Initialize() override;
  std::string StateName() const override;

 protected:
  void Update() override;
  // The burst: pairs of shots, then seconds of rest.
  virtual int BurstPairs() const { return 3; }
  virtual float RestSeconds() const { return 1.0f; }
  // Where the gun mount points: the target's chest.
  virtual glm::vec3 AimPoint() const;
  // One shot from a flash anchor.
  virtual void Shoot(GameObject& anAnchor, GameObject* aFlash);

  TurretData& data() const { return *turret_->turretData; }
  Handle<Turret> turret_;

 private:
  void Aim();
  void Fire();
  void Rest();
};

}  // namespace gorvak
