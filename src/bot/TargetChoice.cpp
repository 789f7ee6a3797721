#include "bot/TargetChoice.h"

#include <glm/geometric.hpp>

namespace gorvak {

std::optional<float> TargetChoice::Weight(const glm::vec3& hero, const SeenCharacter& figure, bool isCurrent) {
  const float distance = glm::distance(hero, figure.position);
  // A threat being fought stays one a little further out, so the choice
  // does not swing at the edge of the range.
  const float threatRange = isCurrent ? kThreatRange * kKeepThreatStretch : kThreatRange;
  if (!figure.counts && distance > threatRange) return std::nullopt;
  float weight = figure.counts ? distance * kCountedShare : distance;
  if (isCurrent) weight *= kKeepShare;
  return weight;
}

std::optional<std::size_t> TargetChoice::Choose(const glm::vec3& hero, const std::vector<SeenCharacter>& characters,
                                                const GameObject* current) {
  std::optional<std::size_t> best;
  float bestWeight = 0.0f;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const SeenCharacter& figure = characters[i];
    const std::optional<float> weight = Weight(hero, figure, current && figure.object.get() == current);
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
