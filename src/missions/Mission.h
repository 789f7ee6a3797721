#pragma once

#include <vector>

#include "missions/MissionData.h"
#include "platform/core/Behaviour.h"

namespace gorvak {

// The mission clock, on the mission holder. While the mission is in
// progress each frame's game time is added to the record's time in whole
// milliseconds; the fraction left over is carried to the next frame, so the
// clock keeps time at any frame rate and in bullet time. A paused game (time
// scale 0) adds nothing.
class Mission : public Behaviour {
 public:
  // The running mission: the very record the mission manager holds.
  MissionDataPtr missionData;
  // The progress records (the mission manager's list).
  const std::vector<MissionDataPtr>& missionProgress() const;

  // Adds one step of seconds game time (the frame's step, in Update).
  void AddTime(double seconds);

 protected:
  void Update() override;

 private:
  double fraction_ = 0.0;  // milliseconds not yet counted
};

}  // namespace gorvak
