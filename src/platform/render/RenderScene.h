#pragma once

#include <algorithm>
#include <vector>

namespace gorvak {

class Camera;
class Light;
class ParticleSystem;
class SurfaceRenderer;
class TrailRenderer;

// What the renderer has to look at each frame: the working cameras, lights,
// renderers and effects. Components join in OnEnable and leave in
// OnDisable, so the renderer never walks the scene tree.
class RenderScene {
 public:
  static std::vector<Camera*>& cameras();
  static std::vector<Light*>& lights();
  static std::vector<SurfaceRenderer*>& renderers();
  static std::vector<ParticleSystem*>& particleSystems();
  static std::vector<TrailRenderer*>& trails();

  template <class T>
  static void Join(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Leave(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
  }
};

}  // namespace gorvak
