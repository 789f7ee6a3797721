#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace gorvak {

// Walks a path of corners: which way to go from where the hero stands, when
// a corner is reached, and when the hero makes no headway (a kerb, a bin or
// a low wall in the way: time to jump; still none after that: time to find
// another way).
class PathFollower {
 public:
  // A corner is reached this near, across (heights do not count).
  static constexpr float kReach = 0.9f;
  // Headway is measured over this long, and is none below this distance.
  static constexpr float kHeadwayWindow = 0.75f;
  static constexpr float kLeastHeadway = 0.6f;
  // Windows without headway before the path is given up.
  static constexpr int kStuckWindowsToGiveUp = 4;
  // Paths whose goals lie this near lead to the same place.
  static constexpr float kSameGoal = 1.5f;

  // A path to a new goal starts its headway afresh; one to the same goal
  // (found again) goes on with it.
  void Follow(std::vector<glm::vec3> corners);
  void Clear();
  bool active() const { return next_ < corners_.size(); }
  // The last corner: where the path leads.
  std::optional<glm::vec3> goal() const;

  struct Step {
    glm::vec3 direction{0.0f};  // across, of unit length; zero at the end
    bool jump = false;          // no headway in the last window
    bool giveUp = false;        // no headway for long: find another way
  };
  // One frame's step from the hero's position, deltaTime seconds after the
  // last one.
  Step Advance(const glm::vec3& position, float deltaTime);

 private:
  std::vector<glm::vec3> corners_;
  std::size_t next_ = 0;
  glm::vec3 windowStart_{0.0f};
  bool windowStarted_ = false;
  float windowTime_ = 0.0f;
  int stuckWindows_ = 0;
};

}  // namespace gorvak
