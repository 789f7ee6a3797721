#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

class btStridingMeshInterface;

namespace gorvak {

template <class T>
class FieldTable;

// A collider made from a mesh. Convex: the mesh's convex hull, usable on
// moving bodies (vehicles, debris). Not convex: the triangles themselves,
// for static level geometry and kinematic bodies; a ray from behind a
// triangle does not hit it. A non-convex mesh on a dynamic body is treated
// as convex (and a warning logged). Front faces wind clockwise seen from
// outside, as the renderer's meshes do.
class MeshCollider : public Collider {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<MeshCollider>& Fields();

  MeshCollider();
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;
  bool ShapeContainsPoint(const btVector3& localPoint) const override;

 private:
  std::unique_ptr<btCollisionShape> CreateHull(const glm::vec3& scale);
  std::unique_ptr<btCollisionShape> CreateTriangles(const glm::vec3& scale);

  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;

  // Bullet state of the current shape.
  std::vector<float> scaledVertices_;
  std::vector<int> indices_;
  std::unique_ptr<btStridingMeshInterface> meshInterface_;
  // The hull in use (shared with the mesh), for ContainsPoint.
  const CollisionMesh::Hull* hull_ = nullptr;
};

}  // namespace gorvak
