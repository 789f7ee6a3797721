#include "platform/navigation/SceneGeometry.h"

#include <array>

#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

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

template <class Points>
float Thickness(const Points& corners) {
  if (corners.empty()) return 0.0f;
  float low = corners[0].y, high = corners[0].y;
  for (const glm::vec3& corner : corners) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  return high - low;
}

// A static collider is part of the scene's standing geometry: active, solid
// and on no body.
bool IsStatic(const Collider& collider) {
  return collider.enabled() && !collider.isTrigger() && !collider.attachedRigidbody();
}

std::vector<glm::vec3> WorldVertices(const MeshCollider& collider) {
  const glm::mat4& toWorld = collider.gameObject().transform().localToWorldMatrix();
  std::vector<glm::vec3> vertices;
  vertices.reserve(collider.mesh()->vertices.size());
  for (const glm::vec3& vertex : collider.mesh()->vertices)
    vertices.emplace_back(toWorld * glm::vec4(vertex + collider.center(), 1.0f));
  return vertices;
}

// A mesh on a walkable layer no thicker than the ground is ground where its
// faces are level enough; any other one blocks, and a convex one (a hull) is
// solid through.
void AddMesh(const MeshCollider& collider, bool walkableLayer, float groundThickness, NavigationGeometry& geometry) {
  const std::vector<glm::vec3> vertices = WorldVertices(collider);
  const std::vector<std::uint32_t>& triangles = collider.mesh()->triangles;
  const bool ground = walkableLayer && Thickness(vertices) <= groundThickness;
  if (collider.convex() && !ground) {
    geometry.AddSolid(vertices, std::vector<int>(triangles.begin(), triangles.end()));
    return;
  }
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    geometry.AddTriangle(vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]], ground);
  }
}

}  // namespace

NavigationGeometry StaticSceneGeometry(const World& world, const std::function<bool(int layer)>& walkableLayer,
                                       float groundThickness) {
  NavigationGeometry geometry;
  for (const BoxCollider* box : world.FindComponents<BoxCollider>()) {
    if (!IsStatic(*box)) continue;
    const std::array<glm::vec3, 8> corners = Corners(*box);
    const bool ground = walkableLayer(box->gameObject().layer()) && Thickness(corners) <= groundThickness;
    geometry.AddBox(corners, ground);
  }
  for (const MeshCollider* mesh : world.FindComponents<MeshCollider>()) {
    if (!IsStatic(*mesh) || !mesh->mesh()) continue;
    AddMesh(*mesh, walkableLayer(mesh->gameObject().layer()), groundThickness, geometry);
  }
  return geometry;
}

}  // namespace gorvak
