/*
 * Forwards each query unchanged to the scene's static navigation service. The class holds no mesh
 * or state of its own, so instances are interchangeable and answers follow the service.
 */
#include "bot/BotNavigation.h"

#include "platform/navigation/SceneNavigation.h"

namespace gorvak {

std::vector<glm::vec3> BotNavigation::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  return SceneNavigation::FindPath(from, to);
}

std::optional<glm::vec3> BotNavigation::NearestPoint(const glm::vec3& point, float reach) const {
  return SceneNavigation::NearestPoint(point, reach);
}

bool BotNavigation::Walkable(const glm::vec3& from, const glm::vec3& to) const {
  return SceneNavigation::Walkable(from, to);
}

}  // namespace gorvak
