/*
 * The factor multiplies the scale the last call left, so the change compounds per call, not per
 * second, until a bound holds it.
 */
#include "characters/TimePower.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace gorvak {

bool TimePower::Update(bool aPowerOn) {
  if (!OwnerAllowsInput()) return aPowerOn;
  const float factor = aPowerOn ? tuning_.heldFactor : tuning_.releasedFactor;
  Time::SetTimeScale(std::clamp(Time::timeScale() * factor, tuning_.minimum, tuning_.maximum));
  return aPowerOn;
}

}  // namespace gorvak
