#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <epoxy/gl.h>

#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace gorvak {

// Meshes, textures and render targets as the graphics card holds them,
// uploaded on first use and again after they change, and let go once they
// have not been drawn for a while.
class GpuCache {
 public:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };

  // Every mesh's vertex array reads its per-instance values from this buffer.
  explicit GpuCache(GLuint instanceBuffer);
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // None for a mesh that cannot be drawn (logged once per mesh).
  const GpuMesh* Mesh(const gorvak::Mesh& mesh, std::uint64_t frame);
  GLuint Texture(const gorvak::Texture& texture, std::uint64_t frame);
  RenderTarget& Target(const RenderTexture& texture, std::uint64_t frame);
  // Frees what was not used in the last few hundred frames.
  void Sweep(std::uint64_t frame);

  // The vertex inputs of the bound array: position, uv, colour and face
  // normal (FacetVertices) from the bound buffer.
  static void DescribeVertices();
  static constexpr GLuint kNormalLocation = 9;
  static void DescribeInstances(GLuint instanceBuffer);

 private:
  struct GpuTexture {
    GLuint name = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  struct GpuTarget {
    std::unique_ptr<RenderTarget> target;
    std::uint64_t lastUsed = 0;
  };

  GLuint instanceBuffer_;
  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  std::unordered_map<std::uint64_t, GpuTarget> targets_;
  std::unordered_set<std::uint64_t> reported_;
};

}  // namespace gorvak
