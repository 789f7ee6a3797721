#include "bot/TargetChoice.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace gorvak {

std::optional<float> TargetChoice::Weight(const glm::vec3& hero, const SeenCharacter& figure, bool isCurrent,
                                          const glm::vec3& looking) {
  const float distance = glm::distance(hero, figure.position);
  // A threat being fought stays one a little further out, so the choice
  // does not swing at the edge of the range.
  const float threatRange = isCurrent ? kThreatRange * kKeepThreatStretch : kThreatRange;
  if (!figure.counts && distance > threatRange) return std::nullopt;
  float weight = figure.counts ? distance * kCountedShare : distance;
  const glm::vec3 across(figure.position.x - hero.x, 0.0f, figure.position.z - hero.z);
  if (glm::length(looking) > 1e-5f && glm::length(across) > 1e-5f) {
    const float cosine = glm::dot(glm::normalize(looking), glm::normalize(across));
    weight += glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) * kMetresPerDegree;
  }
  if (isCurrent) weight *= kKeepShare;
  return weight;
}

std::optional<std::size_t> TargetChoice::Choose(const glm::vec3& hero, const std::vector<SeenCharacter>& characters,
                                                const GameObject* current, const glm::vec3& looking) {
  std::optional<std::size_t> best;
  float bestWeight = 0.0f;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const SeenCharacter& figure = characters[i];
    const std::optional<float> weight = Weight(hero, figure, current && figure.object.get() == current, looking);
    if (!weight) continue;
    // Ties go to the earlier figure: the scene's order, the same every run.
    if (!best || *weight < bestWeight) {
      best = i;
      bestWeight = *weight;
    }
  }
  return best;
}

}  // namespace gorvak
