#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// How much each clip placed in a plane of two parameters counts at a point
// of that plane; the weights add up to 1. Each clip's influence fades out
// along the way toward every other clip, so a walk at (0, 0.5) and a run at
// (0, 1) share the stretch between them and nothing else joins in. The way
// is measured by direction and length, not straight across the plane: a
// point on the ring of the runs, between two of them, takes those two
// alone, as a moving figure covers the ground of a run in any direction.
std::vector<float> BlendWeights(const std::vector<glm::vec2>& places, glm::vec2 point);

}  // namespace gorvak
