#include "platform/render/MeshFilter.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>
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

// The boxes a mesh of the files is made of, when it is made only of boxes
// along its axes: eight corners each, in blocks of eight, and twelve
// triangles over each block, every one on a face of its box and facing out.
// None for any other mesh.
std::vector<glm::mat4> BoxPartsOf(const std::vector<glm::vec3>& corners, const std::vector<std::uint32_t>& indices) {
  constexpr std::size_t kCorners = 8;
  constexpr std::size_t kIndices = 36;
  const std::size_t boxes = corners.size() / kCorners;
  if (boxes == 0 || corners.size() != boxes * kCorners || indices.size() != boxes * kIndices) return {};
  std::vector<glm::mat4> parts;
  for (std::size_t b = 0; b < boxes; ++b) {
    glm::vec3 low = corners[b * kCorners];
    glm::vec3 high = low;
    for (std::size_t k = 0; k < kCorners; ++k) {
      low = glm::min(low, corners[b * kCorners + k]);
      high = glm::max(high, corners[b * kCorners + k]);
    }
    const glm::vec3 size = high - low;
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return {};
    // Every corner of the box once.
    unsigned seen = 0;
    for (std::size_t k = 0; k < kCorners; ++k) {
      const glm::vec3 c = corners[b * kCorners + k];
      unsigned bits = 0;
      for (int axis = 0; axis < 3; ++axis) {
        if (c[axis] == high[axis]) {
          bits |= 1u << axis;
        } else if (c[axis] != low[axis]) {
          return {};
        }
      }
      seen |= 1u << bits;
    }
    if (seen != 0xFFu) return {};
    const glm::vec3 middle = (low + high) * 0.5f;
    unsigned facesHit[6] = {};
    for (std::size_t t = 0; t < kIndices; t += 3) {
      glm::vec3 v[3];
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t index = indices[b * kIndices + t + static_cast<std::size_t>(k)];
        if (index < b * kCorners || index >= (b + 1) * kCorners) return {};
        v[k] = corners[index];
      }
      int face = -1;
      for (int axis = 0; axis < 3 && face < 0; ++axis) {
        for (int side = 0; side < 2; ++side) {
          const float plane = side ? high[axis] : low[axis];
          if (v[0][axis] == plane && v[1][axis] == plane && v[2][axis] == plane) face = axis * 2 + side;
        }
      }
      if (face < 0) return {};
      const glm::vec3 normal = glm::cross(v[1] - v[0], v[2] - v[0]);
      if (glm::dot(normal, (v[0] + v[1] + v[2]) / 3.0f - middle) <= 0.0f) return {};
      ++facesHit[face];
    }
    for (const unsigned hits : facesHit) {
      if (hits != 2) return {};
    }
    parts.push_back(glm::scale(glm::translate(glm::mat4(1.0f), middle), size));
  }
  return parts;
}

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
  std::vector<glm::mat4> boxes = BoxPartsOf(shared, CornerNumbers(value, shared.size()));
  auto made = std::make_shared<Mesh>("FileMesh");
  made->SetVertices(std::move(corners));
  made->SetTriangles(std::move(triangles));
  made->RecalculateNormals();
  made->RecalculateBounds();
  made->SetBoxParts(std::move(boxes));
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
