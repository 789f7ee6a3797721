/*
 * Holds one program-wide list for each kind of render object. Each list is created on first call
 * and returned by reference, so callers change the shared list itself; its raw pointers own
 * nothing.
 */
#include "platform/render/RenderScene.h"

namespace gorvak {

std::vector<Camera*>& RenderScene::cameras() {
  static std::vector<Camera*> list;
  return list;
}
std::vector<Light*>& RenderScene::lights() {
  static std::vector<Light*> list;
  return list;
}
std::vector<SurfaceRenderer*>& RenderScene::renderers() {
  static std::vector<SurfaceRenderer*> list;
  return list;
}
std::vector<ParticleSystem*>& RenderScene::particleSystems() {
  static std::vector<ParticleSystem*> list;
  return list;
}
std::vector<TrailRenderer*>& RenderScene::trails() {
  static std::vector<TrailRenderer*> list;
  return list;
}

}  // namespace gorvak
