#pragma once

#include <string>

#include "data/RecordFields.h"

namespace gorvak {

// A thrown explosive's tuning, filled by name from its "Explosives" entry,
// and its live cadence and supply.
struct ExplosiveData {
  std::string type = "Default";  // the kind, also the projectile thrown
  float rof = 0.1f;              // seconds until the next throw while held
  float sourceRof = 0.1f;        // rof as the data gave it
  int ammo = 30;                 // explosives left
  bool unlimitedAmmo = false;
  std::string sound = "Default";  // "Weapons/" + sound

  // The data keys: every field but sourceRof.
  static const RecordFields<ExplosiveData>& DataFields();
};

}  // namespace gorvak
