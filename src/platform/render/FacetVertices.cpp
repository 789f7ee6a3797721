#include "platform/render/FacetVertices.h"

#include <glm/geometric.hpp>

namespace gorvak {

namespace {

// Faces closer to one direction than this share their corners.
constexpr float kSameDirection = 0.9999f;

glm::vec3 FaceNormal(const std::vector<glm::vec3>& corners, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 n = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
  const float length = glm::length(n);
  return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

class Writer {
 public:
  explicit Writer(const Mesh& mesh) : mesh_(mesh), first_(mesh.vertexCount(), kNone) {
    out_.data.reserve(mesh.vertexCount() * FacetVertices::kFloatsPerVertex);
    out_.indices.reserve(mesh.triangles().size());
    next_.reserve(mesh.vertexCount());
  }

  // The index of the corner written with this face normal, written now if
  // it was not yet.
  std::uint32_t Corner(std::uint32_t vertex, const glm::vec3& normal) {
    std::uint32_t last = kNone;
    for (std::uint32_t i = first_[vertex]; i != kNone; last = i, i = next_[i]) {
      if (glm::dot(NormalOf(i), normal) >= kSameDirection) return i;
    }
    const auto index = static_cast<std::uint32_t>(next_.size());
    const glm::vec3& p = mesh_.vertices()[vertex];
    const glm::vec2 uv = mesh_.uv().empty() ? glm::vec2(0.0f) : mesh_.uv()[vertex];
    const Color c = mesh_.colors().empty() ? Color(1.0f) : mesh_.colors()[vertex];
    out_.data.insert(out_.data.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, normal.x, normal.y, normal.z});
    next_.push_back(kNone);
    (last == kNone ? first_[vertex] : next_[last]) = index;
    return index;
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 normal = FaceNormal(mesh_.vertices(), a, b, c);
    out_.indices.insert(out_.indices.end(), {Corner(a, normal), Corner(b, normal), Corner(c, normal)});
  }

  FacetVertices Finish() { return std::move(out_); }

 private:
  static constexpr std::uint32_t kNone = ~0u;

  glm::vec3 NormalOf(std::uint32_t written) const {
    const float* n = &out_.data[written * FacetVertices::kFloatsPerVertex + 9];
    return {n[0], n[1], n[2]};
  }

  const Mesh& mesh_;
  std::vector<std::uint32_t> first_;  // per vertex of the mesh: its first corner written
  std::vector<std::uint32_t> next_;   // per corner written: the next one of the same vertex
  FacetVertices out_;
};

}  // namespace

FacetVertices FacetVertices::Build(const Mesh& mesh) {
  Writer writer(mesh);
  const std::vector<std::uint32_t>& triangles = mesh.triangles();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    writer.Triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
  return writer.Finish();
}

}  // namespace gorvak
