#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gorvak {

// Where one bone sits against its parent.
struct BonePlacement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The placement of every bone an animator moves, by bone slot.
using Pose = std::vector<BonePlacement>;

BonePlacement Mix(const BonePlacement& a, const BonePlacement& b, float t);
// Moves the chosen bones of a toward b by t (a mask of none chooses all).
void MixInto(Pose& a, const Pose& b, float t, const std::vector<bool>& mask);

}  // namespace gorvak
