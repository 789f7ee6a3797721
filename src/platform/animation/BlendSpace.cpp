#include "platform/animation/BlendSpace.h"

#include <algorithm>
#include <cmath>

namespace gorvak {
namespace {

// How far a turn counts against a change of length: a quarter turn weighs
// as much as doubling the length would.
constexpr float kTurnWeight = 2.0f;

float TurnBetween(glm::vec2 from, glm::vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

// The way from one place to another, and from it to the point, measured by
// change of length against their mean length and by turn. A place at the
// centre has no direction: from it only the length counts.
struct PolarSpan {
  glm::vec2 span;
  glm::vec2 toPoint;
};

PolarSpan Polar(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
  const float fromLength = glm::length(from), toLength = glm::length(to), pointLength = glm::length(point);
  const float mean = 0.5f * (fromLength + toLength);
  const bool centre = fromLength <= 0.0f || toLength <= 0.0f;
  const glm::vec2 facing = fromLength > 0.0f ? from : to;
  const float spanTurn = centre ? 0.0f : TurnBetween(from, to);
  const float pointTurn = pointLength > 0.0f ? TurnBetween(facing, point) : 0.0f;
  return {{(toLength - fromLength) / mean, kTurnWeight * spanTurn},
          {(pointLength - fromLength) / mean, kTurnWeight * pointTurn}};
}

}  // namespace

std::vector<float> BlendWeights(const std::vector<glm::vec2>& places, glm::vec2 point) {
  std::vector<float> weights(places.size(), 0.0f);
  float total = 0.0f;
  for (std::size_t i = 0; i < places.size(); ++i) {
    float weight = 1.0f;
    for (std::size_t j = 0; j < places.size() && weight > 0.0f; ++j) {
      if (j == i || places[j] == places[i]) continue;
      const PolarSpan way = Polar(places[i], places[j], point);
      weight = std::min(weight, std::clamp(1.0f - glm::dot(way.toPoint, way.span) / glm::dot(way.span, way.span), 0.0f, 1.0f));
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
