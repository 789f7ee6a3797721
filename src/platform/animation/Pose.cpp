/*
 * Blends bone placements slot by slot, positions in a straight line and rotations along the arc.
 */
#include "platform/animation/Pose.h"

namespace gorvak {

BonePlacement Mix(const BonePlacement& a, const BonePlacement& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
}

void MixInto(Pose& a, const Pose& b, float t, const std::vector<bool>& mask) {
  if (t <= 0.0f) return;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // A mask that is not empty needs an entry for every slot both poses have.
    if (mask.empty() || mask[i]) a[i] = t >= 1.0f ? b[i] : Mix(a[i], b[i], t);
  }
}

}  // namespace gorvak
