#pragma once

#include "vehicles/TurretUserController.h"

namespace gorvak {

// The hero at a missile turret: as at the gun turret, but the aim ray starts
// at the camera and a missile homes on what the view's centre rests on
// (never on a missile turret).
class MissileTurretUserController : public TurretUserController {
 protected:
  float RayLead() const override { return 0.0f; }
  void Shoot(GameObject& anAnchor, GameObject* aFlash) override;
};

}  // namespace gorvak
