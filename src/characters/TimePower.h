#pragma once

#include "characters/Power.h"

namespace gorvak {

// A power that works the game's time scale every frame: one factor while
// the button is held, another while it is not, then a clamp to its range.
// It leaves the time scale alone while its owner takes no input (mission
// start and end, cinematic shots).
class TimePower : public Power {
 public:
  struct Tuning {
    float heldFactor;
    float releasedFactor;
    float minimum;
    float maximum;
  };

  bool Update(bool aPowerOn) override;

 protected:
  explicit TimePower(const Tuning& tuning) : tuning_(tuning) {}

 private:
  Tuning tuning_;
};

}  // namespace gorvak
