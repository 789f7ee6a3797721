#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

using namespace physics_detail;

MeshCollider::MeshCollider() = default;

// The copy shares the mesh and makes its own Bullet shape when enabled.
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), mesh_(other.mesh_), convex_(other.convex_) {}

MeshCollider::~MeshCollider() {
  // Leave physics while the triangles the shape points at still exist.
  if (inPhysicsWorld()) OnDisable();
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  Rebuild();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  Rebuild();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) {
  hullPlanes_.clear();
  if (!mesh_ || mesh_->vertices.empty()) return std::make_unique<btEmptyShape>();
  if (convex_) return CreateHull(scale);
  Rigidbody* body = attachedRigidbody();
  if (body && !body->isKinematic()) {
    Log::Warning("[MeshCollider] " + gameObject().name() +
                 ": a non-convex mesh on a dynamic body is treated as convex");
    return CreateHull(scale);
  }
  return CreateTriangles(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(const glm::vec3& scale) {
  std::vector<float> points;
  points.reserve(mesh_->vertices.size() * 3);
  for (const glm::vec3& v : mesh_->vertices) {
    const glm::vec3 s = v * scale;
    points.insert(points.end(), {s.x, s.y, s.z});
  }
  btConvexHullComputer hull;
  hull.compute(points.data(), static_cast<int>(sizeof(float) * 3), static_cast<int>(mesh_->vertices.size()),
               0.0f, 0.0f);
  if (hull.vertices.size() == 0) return std::make_unique<btEmptyShape>();

  auto shape = std::make_unique<btConvexHullShape>();
  btVector3 middle(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) {
    shape->addPoint(hull.vertices[i], false);
    middle += hull.vertices[i];
  }
  middle /= static_cast<btScalar>(hull.vertices.size());
  shape->recalcLocalAabb();
  shape->setMargin(0.01f);

  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btConvexHullComputer::Edge* second = first->getNextEdgeOfFace();
    const btVector3& a = hull.vertices[first->getSourceVertex()];
    const btVector3& b = hull.vertices[second->getSourceVertex()];
    const btVector3& c = hull.vertices[second->getTargetVertex()];
    btVector3 normal = (b - a).cross(c - b);
    if (normal.length2() < 1e-12f) continue;
    normal.normalize();
    float offset = -normal.dot(a);
    // Inside is below every plane.
    if (normal.dot(middle) + offset > 0.0f) {
      normal = -normal;
      offset = -offset;
    }
    hullPlanes_.push_back(glm::vec4(ToGlm(normal), offset));
  }
  return shape;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateTriangles(const glm::vec3& scale) {
  scaledVertices_.clear();
  indices_.clear();
  for (const glm::vec3& v : mesh_->vertices) {
    const glm::vec3 s = v * scale;
    scaledVertices_.insert(scaledVertices_.end(), {s.x, s.y, s.z});
  }
  const auto count = static_cast<std::uint32_t>(mesh_->vertices.size());
  for (std::size_t i = 0; i + 2 < mesh_->triangles.size(); i += 3) {
    const std::uint32_t a = mesh_->triangles[i], b = mesh_->triangles[i + 1], c = mesh_->triangles[i + 2];
    if (a >= count || b >= count || c >= count) continue;
    // Front faces wind clockwise seen from outside (as the renderer's meshes);
    // Bullet's wind the other way.
    indices_.insert(indices_.end(), {static_cast<int>(a), static_cast<int>(c), static_cast<int>(b)});
  }
  if (indices_.empty()) return std::make_unique<btEmptyShape>();
  meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(count), scaledVertices_.data(), static_cast<int>(3 * sizeof(float)));
  return std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
}

bool MeshCollider::ShapeContainsPoint(const btVector3& localPoint) const {
  if (hullPlanes_.empty()) return false;
  const glm::vec3 p = ToGlm(localPoint);
  for (const glm::vec4& plane : hullPlanes_) {
    if (glm::dot(glm::vec3(plane), p) + plane.w > 0.0f) return false;
  }
  return true;
}

}  // namespace gorvak
