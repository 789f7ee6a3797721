#pragma once

#include <string_view>

#include "vehicles/Turret.h"

namespace gorvak {

// The missile emplacement: the gun turret's body and head with two missile
// pods that fire in turn.
class MissileTurret : public Turret {
 protected:
  std::string_view LayoutKey() const override { return "MissileTurret"; }
};

}  // namespace gorvak
