#include "bot/PathFollower.h"
#include "bot/BotGeometry.h"

#include <glm/geometric.hpp>

namespace gorvak {

namespace {

using botgeometry::Across;

}  // namespace

void PathFollower::Follow(std::vector<glm::vec3> corners) {
  // A fresh path to the same goal goes on counting the windows without
  // headway: finding the same way again does not get the hero unstuck.
  const bool sameGoal =
      !corners_.empty() && !corners.empty() && glm::length(Across(corners.back() - corners_.back())) < kSameGoal;
  corners_ = std::move(corners);
  // The first corner is where the walk starts.
  next_ = corners_.size() > 1 ? 1 : corners_.size();
  if (sameGoal) return;
  windowTime_ = 0.0f;
  stuckWindows_ = 0;
  windowStarted_ = false;
}

void PathFollower::Clear() {
  corners_.clear();
  next_ = 0;
}

std::optional<glm::vec3> PathFollower::goal() const {
  if (corners_.empty()) return std::nullopt;
  return corners_.back();
}

PathFollower::Step PathFollower::Advance(const glm::vec3& position, float deltaTime) {
  Step step;
  while (next_ < corners_.size() && glm::length(Across(corners_[next_] - position)) < kReach) ++next_;
  if (!active()) return step;
  const glm::vec3 toCorner = Across(corners_[next_] - position);
  step.direction = toCorner / glm::length(toCorner);

  // Headway counts from where the hero stood when he set out.
  if (!windowStarted_) {
    windowStarted_ = true;
    windowStart_ = position;
  }
  windowTime_ += deltaTime;
  if (windowTime_ >= kHeadwayWindow) {
    const bool headway = glm::length(Across(position - windowStart_)) >= kLeastHeadway;
    stuckWindows_ = headway ? 0 : stuckWindows_ + 1;
    step.jump = !headway;
    step.giveUp = stuckWindows_ >= kStuckWindowsToGiveUp;
    windowStart_ = position;
    windowTime_ = 0.0f;
  }
  return step;
}

}  // namespace gorvak
