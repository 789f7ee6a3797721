#pragma once

#include "characters/Power.h"

namespace gorvak {

// No power: the button does nothing and never counts as on.
class PowerNone : public Power {
 public:
  bool Update(bool aPowerOn) override;

 protected:
  std::string_view ClassName() const override { return "PowerNone"; }
};

}  // namespace gorvak
