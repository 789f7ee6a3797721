#pragma once

#include "characters/TimePower.h"

namespace gorvak {

// Speeds the game up while held and eases it back to normal speed after;
// the game never runs slower than normal with it.
class PowerFastMo : public TimePower {
 public:
  PowerFastMo();

 protected:
  std::string_view ClassName() const override { return "PowerFastMo"; }
};

}  // namespace gorvak
