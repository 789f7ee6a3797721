#include "platform/animation/BlendSpace.h"

#include <algorithm>

namespace gorvak {

std::vector<float> BlendWeights(const std::vector<glm::vec2>& places, glm::vec2 point) {
  std::vector<float> weights(places.size(), 0.0f);
  float total = 0.0f;
  for (std::size_t i = 0; i < places.size(); ++i) {
    float weight = 1.0f;
    for (std::size_t j = 0; j < places.size() && weight > 0.0f; ++j) {
      const glm::vec2 span = places[j] - places[i];
      const float spanSquared = glm::dot(span, span);
      if (j == i || spanSquared <= 0.0f) continue;
      weight = std::min(weight, std::clamp(1.0f - glm::dot(point - places[i], span) / spanSquared, 0.0f, 1.0f));
    }
    weights[i] = weight;
    total += weight;
  }
  if (total <= 0.0f) {
    // Outside every band: the nearest clip alone.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < places.size(); ++i) {
      if (glm::distance(places[i], point) < glm::distance(places[nearest], point)) nearest = i;
    }
    if (!weights.empty()) weights[nearest] = 1.0f;
    return weights;
  }
  for (float& w : weights) w /= total;
  return weights;
}

}  // namespace gorvak
