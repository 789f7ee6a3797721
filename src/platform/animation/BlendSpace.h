#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// How much each clip placed in a plane of two parameters counts at a point
// of that plane; the weights add up to 1. Each clip's influence fades out
// along the way toward every other clip, so a walk at (0, 0.5) and a run at
// (0, 1) share the stretch between them and nothing else joins in.
std::vector<float> BlendWeights(const std::vector<glm::vec2>& places, glm::vec2 point);

}  // namespace gorvak
