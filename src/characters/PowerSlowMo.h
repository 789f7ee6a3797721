#pragma once

#include "characters/TimePower.h"

namespace gorvak {

// Slows the game down while held and eases it back to normal speed after;
// the game never runs faster than normal with it, nor slower than 0.3.
class PowerSlowMo : public TimePower {
 public:
  PowerSlowMo();

 protected:
  std::string_view ClassName() const override { return "PowerSlowMo"; }
};

}  // namespace gorvak
