#pragma once

#include "data/ServiceSlot.h"

namespace gorvak {

// The weapons the hero can carry in this mission. For now there are none.
class WeaponManager {
 public:
  static WeaponManager& Get() { return ServiceSlot<WeaponManager>::Get(); }

  // Set by the rapid-fire gadget: the hero's weapons recover four times as fast.
  bool rapidFire = false;

  // At mission set-up: the weapons available (a bought shop item decides
  // between the two pistols).
  void Initialize();
};

}  // namespace gorvak
