#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/BotView.h"

namespace gorvak {

// Which figure to fight: the nearest one the mission counts, unless a figure
// it does not count is close enough to be shooting at the hero (a boss's
// guards), and the one already fought stays chosen until another is clearly
// nearer, so the bot does not swing between two.
class TargetChoice {
 public:
  // Figures the mission does not count are fought only this near.
  static constexpr float kThreatRange = 22.0f;
  static constexpr float kKeepThreatStretch = 1.3f;
  // Others must be this much nearer (as a share of the distance) to take
  // the current target's place.
  static constexpr float kKeepShare = 0.7f;
  // The mission's own targets count as this much nearer than they are.
  static constexpr float kCountedShare = 0.6f;
  // A figure away from where the hero looks counts as this many metres
  // further a degree: the one under the crosshair is shot first.
  static constexpr float kMetresPerDegree = 0.04f;

  // The index in characters of the figure to fight; none when there is
  // none worth walking to.
  // `looking` is the way the hero's view looks, across; zero: no view.
  static std::optional<std::size_t> Choose(const glm::vec3& hero, const std::vector<SeenCharacter>& characters,
                                           const GameObject* current, const glm::vec3& looking = glm::vec3(0.0f));

  // How near the figure counts for the choice (lower is better); none for
  // a figure not worth fighting.
  static std::optional<float> Weight(const glm::vec3& hero, const SeenCharacter& figure, bool isCurrent,
                                     const glm::vec3& looking = glm::vec3(0.0f));
};

}  // namespace gorvak
