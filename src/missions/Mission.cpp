#include "missions/Mission.h"

#include <cmath>

#include "missions/MissionManager.h"
#include "platform/core/Time.h"

namespace gorvak {

const std::vector<MissionDataPtr>& Mission::missionProgress() const { return MissionManager::Get().missionProgress; }

void Mission::AddTime(double seconds) {
  if (!missionData) return;
  fraction_ += seconds * 1000.0;
  // A step of 1/60 s is 16.666… ms in float; the small lift keeps 600 such
  // steps from counting 9999.
  const double whole = std::floor(fraction_ + 1e-6);
  missionData->time += static_cast<std::int32_t>(whole);
  fraction_ -= whole;
}

void Mission::Update() {
  if (MissionManager::Get().missionInProgress) AddTime(Time::deltaTime());
}

}  // namespace gorvak
