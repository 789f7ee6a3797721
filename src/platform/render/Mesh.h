#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/Color.h"

namespace gorvak {

// Up to four bones move a vertex of a skinned mesh, by weights that add to 1.
struct BoneWeight {
  std::array<int, 4> bones{0, 0, 0, 0};
  std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Triangles to draw: positions with optional normals, tangents, texture
// coordinates and colours, and index triples. Meshes are shared between
// renderers; a mesh changed at run time (skid marks) is uploaded again the
// next time it is drawn. Front faces wind clockwise seen from outside.
class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy is a mesh of its own to the renderer, with the same contents.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Changes whenever the contents change; the renderer uploads again then.
  std::uint64_t version() const { return version_; }
  std::uint64_t id() const { return id_; }

  void Clear();
  void SetVertices(std::vector<glm::vec3> vertices);
  void SetNormals(std::vector<glm::vec3> normals);
  void SetTangents(std::vector<glm::vec4> tangents);
  void SetUv(std::vector<glm::vec2> uv);
  void SetColors(std::vector<Color> colors);
  void SetTriangles(std::vector<std::uint32_t> triangles);
  void SetBoneWeights(std::vector<BoneWeight> weights);
  void SetBindposes(std::vector<glm::mat4> bindposes);

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec4>& tangents() const { return tangents_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  const std::vector<glm::mat4>& bindposes() const { return bindposes_; }

  std::size_t vertexCount() const { return vertices_.size(); }
  std::size_t triangleCount() const { return triangles_.size() / 3; }
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Face normals spread over each triangle's corners.
  void RecalculateNormals();

  // A mesh made only of boxes along its axes (a building and the smaller box
  // on its roof) can say so: the matrix that makes each box of the 1 x 1 x 1
  // box round the origin. It is then drawn as copies of that one shared
  // box, so any number of such meshes of one look take one call. Any change
  // of the corners or triangles forgets it.
  const std::vector<glm::mat4>& boxParts() const { return boxParts_; }
  void SetBoxParts(std::vector<glm::mat4> parts) { boxParts_ = std::move(parts); }

  // Empty when the mesh can be drawn; otherwise what is wrong with it (an
  // index past the vertices, a count that is not a multiple of three, a
  // per-vertex list of the wrong length).
  std::string Problem() const;

 private:
  void Changed() { ++version_; }

  std::string name_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec4> tangents_;
  std::vector<glm::vec2> uv_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> triangles_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<glm::mat4> bindposes_;
  std::vector<glm::mat4> boxParts_;
  Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace gorvak
