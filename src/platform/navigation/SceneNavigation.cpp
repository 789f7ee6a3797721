/*
 * Keeps one navigation mesh for the scene in play and answers path queries on it. Each time a
 * scene has been built, the listener looks up that scene's rules in a process-wide table, gathers
 * the geometry and builds the mesh, so rules have to be set before the scene is built. The static
 * queries go through the current service to mesh(), which compares load numbers and so stops
 * handing out the mesh once another load begins.
 */
#include "platform/navigation/SceneNavigation.h"

#include <chrono>
#include <cstdio>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/SceneGeometry.h"

namespace gorvak {

namespace {

// The first service constructed takes this place. It is cleared when that service goes and is not
// passed on to another one still alive.
SceneNavigation* gCurrent = nullptr;

std::map<std::string, SceneNavigationRules, std::less<>>& TheRules() {
  static std::map<std::string, SceneNavigationRules, std::less<>> rules;
  return rules;
}

// The range check comes first because shifting a 32-bit value by a negative amount or by 32 and
// more is undefined. With layers 5 (bits 0 and 2), layer 2 is in and layer 1 is out.
bool OnLayers(std::uint32_t layers, int layer) { return layer >= 0 && layer < 32 && (layers >> layer) & 1u; }

}  // namespace

SceneNavigation::SceneNavigation() {
  if (!gCurrent) gCurrent = this;
  listener_ = SceneManager::AddBuiltListener(
      [this](World& world, const std::string& sceneName) { OnSceneBuilt(world, sceneName); });
}

SceneNavigation::~SceneNavigation() {
  SceneManager::RemoveBuiltListener(listener_);
  if (gCurrent == this) gCurrent = nullptr;
}

void SceneNavigation::SetSceneRules(const std::string& sceneName, const SceneNavigationRules& rules) {
  TheRules()[sceneName] = rules;
}

void SceneNavigation::ClearSceneRules(const std::string& sceneName) { TheRules().erase(sceneName); }

const SceneNavigationRules* SceneNavigation::RulesOf(const std::string& sceneName) {
  // The pointer returned leads into the map; adding other scenes does not move it, but
  // ClearSceneRules for this name ends it.
  const auto found = TheRules().find(sceneName);
  return found == TheRules().end() ? nullptr : &found->second;
}

NavigationGeometry SceneNavigation::GeometryOf(const World& world, const SceneNavigationRules& rules) {
  return StaticSceneGeometry(
      world, [&rules](int layer) { return OnLayers(rules.walkableLayers, layer); }, rules.groundThickness);
}

SceneNavigation* SceneNavigation::Current() { return gCurrent; }

const NavigationMesh* SceneNavigation::Of(const World& world) {
  if (!gCurrent || gCurrent->world_ != &world) return nullptr;
  return gCurrent->mesh();
}

const NavigationMesh* SceneNavigation::mesh() const {
  // Once the next load has begun the mesh is of a scene that is gone (or
  // of one still being built).
  return meshLoad_ == SceneManager::LoadCount() ? mesh_.get() : nullptr;
}

std::vector<glm::vec3> SceneNavigation::FindPath(const glm::vec3& from, const glm::vec3& to) {
  const NavigationMesh* found = gCurrent ? gCurrent->mesh() : nullptr;
  return found ? found->FindPath(from, to) : std::vector<glm::vec3>{};
}

std::optional<glm::vec3> SceneNavigation::NearestPoint(const glm::vec3& point, float reach) {
  const NavigationMesh* found = gCurrent ? gCurrent->mesh() : nullptr;
  return found ? found->NearestPoint(point, reach) : std::nullopt;
}

bool SceneNavigation::Walkable(const glm::vec3& from, const glm::vec3& to) {
  const NavigationMesh* found = gCurrent ? gCurrent->mesh() : nullptr;
  return found && found->Walkable(from, to);
}

void SceneNavigation::OnSceneBuilt(World& world, const std::string& sceneName) {
  // Dropped before the rules are looked up; otherwise a scene without rules would show the former
  // scene's mesh under the new load number.
  mesh_.reset();
  world_ = &world;
  meshLoad_ = SceneManager::LoadCount();
  const SceneNavigationRules* rules = RulesOf(sceneName);
  if (!rules) return;
  const auto started = std::chrono::steady_clock::now();
  const NavigationGeometry geometry = GeometryOf(world, *rules);
  std::string error;
  // With no ground the build is skipped and error stays empty, which the log message below turns
  // into "no ground".
  if (geometry.HasGround()) mesh_ = NavigationMesh::Build(geometry, rules->settings, error);
  lastBuildMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!mesh_) {
    Log::Info("[SceneNavigation] Scene " + sceneName +
              " has no navigation mesh: " + (error.empty() ? std::string("no ground") : error));
    return;
  }
  ++builds_;
  char line[160];
  // A long scene name is cut to fit the buffer, terminator included.
  std::snprintf(line, sizeof line, "[SceneNavigation] Scene %s: %d polygons built in %.1f ms", sceneName.c_str(),
                mesh_->polygonCount(), lastBuildMilliseconds_);
  Log::Info(line);
}

}  // namespace gorvak
