/*
 * Holds the geometry lists of a mesh and keeps its version, bounds and box parts in step as they
 * are replaced. Each list setter takes over a whole list and raises the version. The lists may
 * disagree with one another while a mesh is being built, so Problem() has to come back empty
 * before the indices are followed, as RecalculateNormals() makes sure.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace gorvak {

namespace {
// Unlike an address, the number of a destroyed mesh is not taken over by a later one.
std::uint64_t NextMeshId() {
  static std::uint64_t next = 1;
  return next++;
}

template <class T>
bool WrongLength(const std::vector<T>& list, std::size_t vertexCount) {
  // An empty list passes, because these lists are optional.
  return !list.empty() && list.size() != vertexCount;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}
Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextMeshId()) {}

// The version is not copied: it starts at 1 again, which cannot be confused with the source
// because the id is new.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      id_(NextMeshId()),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      uv_(other.uv_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      boneWeights_(other.boneWeights_),
      bindposes_(other.bindposes_),
      boxParts_(other.boxParts_),
      bounds_(other.bounds_) {}

// The name and id stay, so this is still the same mesh, with newer contents.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  boxParts_.clear();
  bounds_ = Bounds{};
  Changed();
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  vertices_ = std::move(vertices);
  // The box parts describe the old corners and would no longer match. The normals and other
  // per-vertex lists stay as they are, so a different vertex count means setting those again too.
  boxParts_.clear();
  RecalculateBounds();
  Changed();
}
void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  Changed();
}
void Mesh::SetTangents(std::vector<glm::vec4> tangents) {
  tangents_ = std::move(tangents);
  Changed();
}
void Mesh::SetUv(std::vector<glm::vec2> uv) {
  uv_ = std::move(uv);
  Changed();
}
void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}
void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
  triangles_ = std::move(triangles);
  // Because this and SetVertices() drop the box parts, SetBoxParts() must come after both.
  boxParts_.clear();
  Changed();
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  boneWeights_ = std::move(weights);
  Changed();
}
void Mesh::SetBindposes(std::vector<glm::mat4> bindposes) {
  bindposes_ = std::move(bindposes);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a vertex instead of zero keeps the origin out of the box: x values 5 and 7 give
  // 5 to 7, not 0 to 7.
  glm::vec3 low = vertices_.front();
  glm::vec3 high = low;
  for (const glm::vec3& v : vertices_) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0.0f));
  if (Problem().empty()) {
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
      const glm::vec3& a = vertices_[triangles_[t]];
      const glm::vec3& b = vertices_[triangles_[t + 1]];
      const glm::vec3& c = vertices_[triangles_[t + 2]];
      // Clockwise corners in a left-handed world: this cross points outward.
      const glm::vec3 face = glm::cross(b - a, c - a);
      // The cross product is left at its full length, twice the triangle's area, so larger
      // triangles weigh more in the normal of a shared corner.
      for (int k = 0; k < 3; ++k) normals[triangles_[t + k]] += face;
    }
  }
  for (glm::vec3& n : normals) {
    const float length = glm::length(n);
    // The sum is zero for a vertex that no triangle uses or whose triangles have no area. Dividing
    // would give NaN, so it points up instead.
    n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
  }
  normals_ = std::move(normals);
  Changed();
}

std::string Mesh::Problem() const {
  const std::string who = "mesh \"" + name_ + "\": ";
  if (triangles_.size() % 3 != 0) return who + "the index count is not a multiple of three";
  for (const std::uint32_t index : triangles_) {
    if (index >= vertices_.size()) {
      return who + "index " + std::to_string(index) + " is past the " + std::to_string(vertices_.size()) +
             " vertices";
    }
  }
  if (WrongLength(normals_, vertices_.size())) return who + "the normals do not match the vertices";
  if (WrongLength(uv_, vertices_.size())) return who + "the texture coordinates do not match the vertices";
  if (WrongLength(colors_, vertices_.size())) return who + "the colours do not match the vertices";
  if (WrongLength(boneWeights_, vertices_.size())) return who + "the bone weights do not match the vertices";
  return {};
}

}  // namespace gorvak
