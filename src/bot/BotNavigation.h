#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/NavigationMesh.h"

namespace gorvak {

// The ways the bot walks: paths, the nearest walkable point and straight
// walks on the navigation mesh of the running scene. Without a mesh every
// answer is "none", and the bot walks straight at what it wants.
class BotNavigation {
 public:
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to);
  std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float reach);
  bool Walkable(const glm::vec3& from, const glm::vec3& to);

 private:
  const NavigationMesh* Mesh();

  std::unique_ptr<NavigationMesh> mesh_;
  bool tried_ = false;
};

}  // namespace gorvak
