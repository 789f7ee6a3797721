#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace gorvak {

// The ways the bot walks: paths, the nearest walkable point and straight
// walks on the navigation mesh of the running scene (the scene's navigation
// service, which the enemies share). Without a mesh every answer is "none",
// and the bot walks straight at what it wants.
class BotNavigation {
 public:
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to) const;
  std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float reach) const;
  bool Walkable(const glm::vec3& from, const glm::vec3& to) const;
};

}  // namespace gorvak
