#pragma once

#include <optional>

#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/Turret.h"
#include "vehicles/VehicleInputController.h"
#include "weapons/HitData.h"

namespace gorvak {

// The hero at a gun turret: the look axis turns the whole turret, the fire
// button fires the guns in turn at the point under the screen's centre, and
// "Use" gets him off.
class TurretUserController : public VehicleInputController {
 public:
  int currentBarrel = 0;
  bool continuesX = true;  // the mouse turns it; a phone's drag swings it about storedY
  float storedY = 0.0f;
  float maxAngle = 35.0f;   // degrees a full drag swings either side
  float lerpFactor = 0.7f;  // share of the swing per frame
  float deltaTime = 0.0f;
  HitData hitData;  // the latest aim ray's hit

  void Initialize() override;
  // Stops the turning loop and gives the phone's controls back.
  void Destroy() override;

 protected:
  void Update() override;
  // The aim ray starts this far along the view, clear of the gun.
  virtual float RayLead() const { return 5.0f; }
  virtual void Shoot(GameObject& anAnchor, GameObject* aFlash);

  TurretData& data() const { return *turret_->turretData; }
  Handle<Turret> turret_;
  // This frame's aim ray met something (the world origin counts as nothing).
  bool aimHit_ = false;

 private:
  void Fire();
  void Aim();
};

}  // namespace gorvak
