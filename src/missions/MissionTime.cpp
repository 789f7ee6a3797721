/*
 * Returns the clock to normal at once, or through the level script while the game is paused.
 */
#include "missions/MissionTime.h"

#include "data/Data.h"
#include "platform/core/Time.h"
#include "startup/Scripts.h"

namespace gorvak {

void MissionTime::RestoreNormalTime() {
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  // Setting the scale to 1 during a pause would start the game moving again.
  if (!Data::Get().pause) {
    Time::SetTimeScale(1.0f);
  } else if (Behaviour* level = Scripts::Get().levelScript.get()) {
    level->CallOperation("ResumeAtNormalSpeed");
  }
}

}  // namespace gorvak
