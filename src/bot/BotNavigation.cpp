#include "bot/BotNavigation.h"

#include <string>

#include "data/GameLayers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/SceneGeometry.h"

namespace gorvak {

namespace {

// Streets, parks and pavements lie on the default layer; a box thicker than
// this is a wall.
constexpr float kGroundThickness = 1.2f;
// The city inside its walls.
constexpr float kCityHalfSize = 352.0f;

}  // namespace

const NavigationMesh* BotNavigation::Mesh() {
  if (tried_ || !World::HasCurrent()) return mesh_.get();
  tried_ = true;
  NavigationSettings settings;
  settings.areaLow = {-kCityHalfSize, -kCityHalfSize};
  settings.areaHigh = {kCityHalfSize, kCityHalfSize};
  const NavigationGeometry geometry = StaticSceneGeometry(
      World::Current(), [](int layer) { return layer == GameLayers::kDefault; }, kGroundThickness);
  std::string error;
  mesh_ = NavigationMesh::Build(geometry, settings, error);
  if (!mesh_) Log::Warning("[PlayerBot] No navigation mesh (" + error + "): walking straight at things");
  return mesh_.get();
}

std::vector<glm::vec3> BotNavigation::FindPath(const glm::vec3& from, const glm::vec3& to) {
  const NavigationMesh* mesh = Mesh();
  return mesh ? mesh->FindPath(from, to) : std::vector<glm::vec3>();
}

std::optional<glm::vec3> BotNavigation::NearestPoint(const glm::vec3& point, float reach) {
  const NavigationMesh* mesh = Mesh();
  return mesh ? mesh->NearestPoint(point, reach) : std::nullopt;
}

bool BotNavigation::Walkable(const glm::vec3& from, const glm::vec3& to) {
  const NavigationMesh* mesh = Mesh();
  return mesh && mesh->Walkable(from, to);
}

}  // namespace gorvak
