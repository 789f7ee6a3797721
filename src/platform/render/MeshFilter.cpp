#include "platform/render/MeshFilter.h"

#include <memory>
#include <vector>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/render/Primitives.h"

namespace gorvak {

// A copy shares the mesh; it makes its own only when asked, like the original.
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  ownsMesh_ = false;
}

const MeshPtr& MeshFilter::mesh() {
  if (!ownsMesh_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    ownsMesh_ = true;
  }
  return mesh_;
}

namespace {

const Choices<PrimitiveType> kPrimitives = {{"Box", PrimitiveType::Box},         {"Sphere", PrimitiveType::Sphere},
                                            {"Cylinder", PrimitiveType::Cylinder}, {"Cone", PrimitiveType::Cone},
                                            {"Capsule", PrimitiveType::Capsule},   {"Plane", PrimitiveType::Plane}};

void SetMeshVertices(MeshFilter& filter, const FieldValue& value) {
  auto mesh = std::make_shared<Mesh>("FileMesh");
  mesh->SetVertices(Corners(value));
  filter.SetSharedMesh(mesh);
}

// The triangles over the corners, three indices each, clockwise seen from
// outside. Every triangle gets corners of its own, so each face lights flat;
// a copy that changes its mesh writes vertices and triangles again.
void SetMeshTriangles(MeshFilter& filter, const FieldValue& value) {
  const MeshPtr& mesh = filter.sharedMesh();
  if (!mesh || mesh->name() != "FileMesh" || mesh->vertexCount() == 0) {
    throw FieldError("set vertices before triangles");
  }
  const std::vector<glm::vec3> shared = mesh->vertices();
  std::vector<glm::vec3> corners;
  std::vector<std::uint32_t> triangles;
  for (const std::uint32_t index : CornerNumbers(value, shared.size())) {
    triangles.push_back(static_cast<std::uint32_t>(corners.size()));
    corners.push_back(shared[index]);
  }
  // A new mesh: the old one may be a template's, shared with its copies.
  auto made = std::make_shared<Mesh>("FileMesh");
  made->SetVertices(std::move(corners));
  made->SetTriangles(std::move(triangles));
  made->RecalculateNormals();
  made->RecalculateBounds();
  filter.SetSharedMesh(made);
}

}  // namespace

// A primitive by name, or a mesh written as corners and triangles.
const FieldTable<MeshFilter>& MeshFilter::Fields() {
  static const FieldTable<MeshFilter> table =
      FieldTable<MeshFilter>()
          .Add("mesh", ValueKind::String,
               [](MeshFilter& f, const FieldValue& v) { f.SetSharedMesh(Primitives::Get(Choose(v, kPrimitives))); })
          .Add("vertices", ValueKind::List, SetMeshVertices)
          .Add("triangles", ValueKind::List, SetMeshTriangles);
  return table;
}

}  // namespace gorvak
