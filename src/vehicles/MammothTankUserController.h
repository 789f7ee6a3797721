#pragma once

#include "platform/core/Handle.h"
#include "vehicles/MammothTank.h"
#include "vehicles/TrackedUserController.h"

namespace gorvak {

// The hero in the heavy tank: driven and turned as the tank; the first fire
// button fires the guns in turn, the second lobs grenades in turn at the
// point under the view's centre (the shared object
// "MammothTankGrenadeTarget" marks it), each at its own rate.
class MammothTankUserController : public TrackedUserController {
 public:
  float deltaTime = 0.0f;
  Handle<GameObject> grenadeTarget;
  int currentBarrel1 = 0;
  int currentBarrel2 = 0;

  void Initialize() override;
  // Leaves no motor or engine loop running in the parked tank.
  void Destroy() override;

  static constexpr const char* kGrenadeTargetName = "MammothTankGrenadeTarget";

 protected:
  void Update() override;

 private:
  // Returns false once the hero got out (this controller is gone).
  bool UserInput();
  void Aim();
  void Fire1(GameObject& anAnchor, GameObject* aFlash);
  void Fire2(GameObject& anAnchor, GameObject* aFlash, GameObject* aTarget);
  MammothTankData& data() const { return *tank_->mammothTankData; }
  Handle<MammothTank> tank_;
};

}  // namespace gorvak
