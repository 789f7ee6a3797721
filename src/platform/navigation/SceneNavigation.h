#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/navigation/NavigationMesh.h"

namespace gorvak {

class World;

// What a scene's navigation mesh is made of: the static colliders on the
// walkable layers no thicker than groundThickness are ground, every other
// static collider an obstacle (see StaticSceneGeometry).
struct SceneNavigationRules {
  std::uint32_t walkableLayers = 1u;  // a bit set over layer numbers
  float groundThickness = 1.2f;
  NavigationSettings settings;
};

// The navigation mesh of the running scene, for whoever walks it (enemies,
// the player bot). A host service, added by AddHostServices: it builds the
// mesh once per load of a scene with rules, as soon as the scene has been
// built into the world (before any of its behaviours' Start), keeps it until
// the next scene load begins and answers queries on it. A scene with
// no rules, or whose static colliders hold no ground, has none.
//
// The mesh belongs to the scene: keep no pointer to it past the current
// call, ask again.
class SceneNavigation final : public EngineSystem {
 public:
  SceneNavigation();
  ~SceneNavigation() override;
  SceneNavigation(const SceneNavigation&) = delete;
  SceneNavigation& operator=(const SceneNavigation&) = delete;

  // Which scenes get a mesh, and from what; for the process, like the
  // scenes' builders. A scene without rules gets none.
  static void SetSceneRules(const std::string& sceneName, const SceneNavigationRules& rules);
  static void ClearSceneRules(const std::string& sceneName);
  // The scene's rules; none when it has none.
  static const SceneNavigationRules* RulesOf(const std::string& sceneName);
  // The scene's walkable ground and obstacles as its rules read them.
  static NavigationGeometry GeometryOf(const World& world, const SceneNavigationRules& rules);

  // The running service, or none.
  static SceneNavigation* Current();
  // The mesh of the world's scene; none when there is no service for that
  // world, the scene has no mesh or its load is still under way.
  static const NavigationMesh* Of(const World& world);

  // The queries of NavigationMesh on the running scene's mesh; without one
  // there is no path, no nearest point, and no line is walkable.
  static std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to);
  static std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float reach);
  static bool Walkable(const glm::vec3& from, const glm::vec3& to);

  // The current scene's mesh, or none.
  const NavigationMesh* mesh() const;
  // How many meshes this service has built, and how long the last build
  // took (milliseconds, the scene's colliders read included).
  int buildCount() const { return builds_; }
  double lastBuildMilliseconds() const { return lastBuildMilliseconds_; }

 private:
  void OnSceneBuilt(World& world, const std::string& sceneName);

  int listener_ = 0;
  const World* world_ = nullptr;  // whose scene the mesh is of
  std::unique_ptr<NavigationMesh> mesh_;
  std::uint64_t meshLoad_ = 0;  // the scene load the mesh was built for
  int builds_ = 0;
  double lastBuildMilliseconds_ = 0.0;
};

}  // namespace gorvak
