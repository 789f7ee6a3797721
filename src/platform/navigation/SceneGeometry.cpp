#include "platform/navigation/SceneGeometry.h"

#include <array>

#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace gorvak {

namespace {

// The box's corners in the world: the base round, then the top.
std::array<glm::vec3, 8> Corners(const BoxCollider& box) {
  const glm::mat4& toWorld = box.gameObject().transform().localToWorldMatrix();
  const glm::vec3 h = box.size() * 0.5f;
  const glm::vec3 c = box.center();
  const glm::vec3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                              {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  std::array<glm::vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = glm::vec3(toWorld * glm::vec4(c + local[i], 1.0f));
  return corners;
}

float Thickness(const std::array<glm::vec3, 8>& corners) {
  float low = corners[0].y, high = corners[0].y;
  for (const glm::vec3& corner : corners) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  return high - low;
}

}  // namespace

NavigationGeometry StaticSceneGeometry(const World& world, const std::function<bool(int layer)>& walkableLayer,
                                       float groundThickness) {
  NavigationGeometry geometry;
  for (const BoxCollider* box : world.FindComponents<BoxCollider>()) {
    if (box->isTrigger() || box->attachedRigidbody() || !box->enabled()) continue;
    const std::array<glm::vec3, 8> corners = Corners(*box);
    const bool ground = walkableLayer(box->gameObject().layer()) && Thickness(corners) <= groundThickness;
    geometry.AddBox(corners, ground);
  }
  return geometry;
}

}  // namespace gorvak
