#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// The triangles a mesh collider is made of, in the object's own space. Mesh
// colliders share one mesh (copies of a template do not copy it); the level
// loader fills it from the same data the renderer draws.
struct CollisionMesh {
  std::vector<glm::vec3> vertices;
  // Index triples into vertices.
  std::vector<std::uint32_t> triangles;

  // Convex hulls made from it, by scale: every convex collider on this mesh
  // (every copy of a vehicle) shares them. Filled on first use.
  struct Hull {
    glm::vec3 scale{1.0f};
    std::vector<glm::vec3> points;
    // Face planes (normal, offset); inside is below every plane.
    std::vector<glm::vec4> planes;
  };
  mutable std::deque<Hull> hulls;

  static std::shared_ptr<const CollisionMesh> Make(std::vector<glm::vec3> vertices,
                                                   std::vector<std::uint32_t> triangles) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    return mesh;
  }
};

}  // namespace gorvak
