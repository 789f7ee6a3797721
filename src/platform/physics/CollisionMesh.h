#pragma once

#include <cstdint>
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

  static std::shared_ptr<const CollisionMesh> Make(std::vector<glm::vec3> vertices,
                                                   std::vector<std::uint32_t> triangles) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    return mesh;
  }
};

}  // namespace gorvak
