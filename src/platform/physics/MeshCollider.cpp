/*
 * Turns a shared triangle mesh into the Bullet shape of one collider: a convex hull, a tree of
 * triangles, or an empty shape when there is nothing to collide with. Changing the mesh or the
 * convex flag stores the new value and asks for a rebuild; the kind of shape is chosen later, in
 * CreateShape, from the flag and the attached body. Hulls are kept on the mesh by scale and
 * shared, while the triangle form points into arrays held by this collider. The field table lets
 * data files make the same changes by name, vertices before triangles.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>
#include <memory>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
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
  // The hull is owned by the old mesh, and the line above may have dropped the last reference to
  // it. The pointer is cleared before the rebuild, so that a point test cannot follow it.
  hull_ = nullptr;
  Rebuild();
}

void MeshCollider::SetConvex(bool convex) {
  // Setting the same value again costs no rebuild.
  if (convex == convex_) return;
  convex_ = convex;
  Rebuild();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) {
  // CreateHull sets this again when it succeeds. For triangles and empty shapes it stays null, and
  // ShapeContainsPoint then answers false.
  hull_ = nullptr;
  if (!mesh_ || mesh_->vertices.empty()) return std::make_unique<btEmptyShape>();
  if (convex_) return CreateHull(scale);
  Rigidbody* body = attachedRigidbody();
  // The world binds the collider to its body before it asks for the shape, since this choice reads
  // the body. With no body, or a kinematic one, the triangles are used as they are.
  if (body && !body->isKinematic()) {
    Log::Warning("[MeshCollider] " + gameObject().name() +
                 ": a non-convex mesh on a dynamic body is treated as convex");
    return CreateHull(scale);
  }
  return CreateTriangles(scale);
}

namespace {

CollisionMesh::Hull MakeHull(const CollisionMesh& mesh, const glm::vec3& scale) {
  CollisionMesh::Hull made;
  made.scale = scale;
  std::vector<float> points;
  points.reserve(mesh.vertices.size() * 3);
  for (const glm::vec3& v : mesh.vertices) {
    // The scale is baked into the points, which is why a hull is good for one scale: (1, 2, 3) at
    // scale (2, 1, 1) becomes (2, 2, 3).
    const glm::vec3 s = v * scale;
    points.insert(points.end(), {s.x, s.y, s.z});
  }
  btConvexHullComputer hull;
  hull.compute(points.data(), static_cast<int>(sizeof(float) * 3), static_cast<int>(mesh.vertices.size()), 0.0f,
               0.0f);
  // The mean of the corners lies within the hull, so it can tell below which side of a face plane
  // is the inner one.
  btVector3 middle(0, 0, 0);
  for (int i = 0; i < hull.vertices.size(); ++i) {
    made.points.push_back(ToGlm(hull.vertices[i]));
    middle += hull.vertices[i];
  }
  if (hull.vertices.size() > 0) middle /= static_cast<btScalar>(hull.vertices.size());
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btConvexHullComputer::Edge* second = first->getNextEdgeOfFace();
    const btVector3& a = hull.vertices[first->getSourceVertex()];
    const btVector3& b = hull.vertices[second->getSourceVertex()];
    const btVector3& c = hull.vertices[second->getTargetVertex()];
    // Two successive edges of the face span its plane. When the three corners lie on one line the
    // product is almost zero and has no usable direction, so the face is left out.
    btVector3 normal = (b - a).cross(c - b);
    if (normal.length2() < 1e-12f) continue;
    normal.normalize();
    // Makes normal·p + offset zero on the plane. With normal (0, 1, 0) and a corner at y = 2 the
    // offset is -2, and a point at y = 1 gives -1, which is inside.
    float offset = -normal.dot(a);
    // Inside is below every plane.
    if (normal.dot(middle) + offset > 0.0f) {
      normal = -normal;
      offset = -offset;
    }
    made.planes.push_back(glm::vec4(ToGlm(normal), offset));
  }
  return made;
}

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::CreateHull(const glm::vec3& scale) {
  const CollisionMesh::Hull* hull = nullptr;
  for (const CollisionMesh::Hull& h : mesh_->hulls) {
    // Scales are compared exactly: a tiny difference makes a further hull, kept as long as the
    // mesh.
    if (h.scale == scale) hull = &h;
  }
  if (!hull) {
    // Adding at the end of a deque leaves its other elements where they are, so the hull_ pointers
    // of other colliders stay valid. A vector could move them.
    mesh_->hulls.push_back(MakeHull(*mesh_, scale));
    hull = &mesh_->hulls.back();
  }
  if (hull->points.empty()) return std::make_unique<btEmptyShape>();
  hull_ = hull;
  auto shape = std::make_unique<btConvexHullShape>(&hull->points[0].x, static_cast<int>(hull->points.size()),
                                                   static_cast<int>(sizeof(glm::vec3)));
  shape->setMargin(0.01f);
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
  // An incomplete triple at the end is ignored: seven indices make two triangles.
  for (std::size_t i = 0; i + 2 < mesh_->triangles.size(); i += 3) {
    const std::uint32_t a = mesh_->triangles[i], b = mesh_->triangles[i + 1], c = mesh_->triangles[i + 2];
    // One corner out of range drops the whole triangle, as Bullet would otherwise read past the
    // vertex array.
    if (a >= count || b >= count || c >= count) continue;
    // Front faces wind clockwise seen from outside (as the renderer's meshes);
    // Bullet's wind the other way.
    indices_.insert(indices_.end(), {static_cast<int>(a), static_cast<int>(c), static_cast<int>(b)});
  }
  if (indices_.empty()) return std::make_unique<btEmptyShape>();
  // Bullet keeps pointers into indices_ and scaledVertices_ instead of copying them. The arrays
  // and the interface have to stay unchanged for as long as the shape is in use.
  meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(count), scaledVertices_.data(), static_cast<int>(3 * sizeof(float)));
  return std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
}

bool MeshCollider::ShapeContainsPoint(const btVector3& localPoint) const {
  if (!hull_ || hull_->planes.empty()) return false;
  const glm::vec3 p = ToGlm(localPoint);
  for (const glm::vec4& plane : hull_->planes) {
    // A point exactly on a face gives zero and counts as inside; being above a single plane is
    // enough to be outside.
    if (glm::dot(glm::vec3(plane), p) + plane.w > 0.0f) return false;
  }
  return true;
}

namespace {

// A collision mesh written in a file: its corners first (enough for a convex
// collider), then the triangles over them. A new mesh each time: the old one
// may be a template's, shared with its copies.
void SetColliderVertices(MeshCollider& collider, const FieldValue& value) {
  collider.SetMesh(CollisionMesh::Make(Corners(value), {}));
}

void SetColliderTriangles(MeshCollider& collider, const FieldValue& value) {
  const std::shared_ptr<const CollisionMesh>& mesh = collider.mesh();
  if (!mesh || mesh->vertices.empty()) throw FieldError("set vertices before triangles");
  collider.SetMesh(CollisionMesh::Make(mesh->vertices, CornerNumbers(value, mesh->vertices.size())));
}

}  // namespace

const FieldTable<MeshCollider>& MeshCollider::Fields() {
  // Built on the first call and kept. Vertices and triangles are given a setter alone, while
  // convex can be read back as well.
  static const FieldTable<MeshCollider> table =
      FieldTable<MeshCollider>()
          .Inherit(Collider::Fields())
          .Add(
              "convex", ValueKind::Bool, [](const MeshCollider& c) { return FieldValue::Bool(c.convex()); },
              [](MeshCollider& c, const FieldValue& v) { c.SetConvex(v.AsBool()); })
          .Add("vertices", ValueKind::List, SetColliderVertices)
          .Add("triangles", ValueKind::List, SetColliderTriangles);
  return table;
}

}  // namespace gorvak
