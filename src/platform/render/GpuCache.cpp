/*
 * Keeps GL copies of meshes, textures and render targets in maps keyed by the source object's id.
 * A lookup stamps the entry with the frame number; for meshes and textures it also compares
 * versions and uploads again when they differ. Sweep drops entries whose stamp has grown too old,
 * so returned pointers, references and names hold only until a later Sweep. Lookups change GL
 * bindings when they upload.
 */
#include "platform/render/GpuCache.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FacetVertices.h"

namespace gorvak {

namespace {
constexpr std::uint64_t kKeepFrames = 600;
constexpr int kFloatsPerVertex = FacetVertices::kFloatsPerVertex;
}  // namespace

GpuCache::GpuCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}

// Render targets free themselves through their unique_ptr; the raw GL names here need a current
// context. Entries that failed before upload hold 0, which GL ignores.
GpuCache::~GpuCache() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vertexArray);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
}

// Offsets count floats: position at 0, uv at 3, colour at 5, normal at 9. They must match the
// order in which vertices are written.
void GpuCache::DescribeVertices() {
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glEnableVertexAttribArray(kNormalLocation);
  glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(9 * sizeof(float)));
}

void GpuCache::DescribeInstances(GLuint instanceBuffer) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei stride = sizeof(InstanceData);
  for (int k = 0; k < 6; ++k) {
    // Six vec4 inputs take locations 3 to 8, between the colour at 2 and the normal at 9.
    const GLuint location = 3 + k;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(k * sizeof(glm::vec4)));
    // A divisor of 1 steps these inputs once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

const GpuCache::GpuMesh* GpuCache::Mesh(const gorvak::Mesh& mesh, std::uint64_t frame) {
  GpuMesh& entry = meshes_[mesh.id()];
  entry.lastUsed = frame;
  // An unchanged mesh that failed or came out empty has an index count of 0 and gives null without
  // being checked again.
  if (entry.version == mesh.version()) return entry.indexCount > 0 ? &entry : nullptr;
  entry.version = mesh.version();
  const std::string problem = mesh.Problem();
  if (!problem.empty()) {
    // The set of reported ids outlives Sweep, so a broken mesh that is evicted and comes back is
    // not logged twice.
    if (reported_.insert(mesh.id()).second) Log::Error("[Renderer] Cannot draw " + problem);
    entry.indexCount = 0;
    return nullptr;
  }
  if (!entry.vertexArray) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertices);
    glGenBuffers(1, &entry.indices);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    DescribeVertices();
    DescribeInstances(instanceBuffer_);
    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound and lasts for later uploads and draws.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  }
  glBindVertexArray(entry.vertexArray);
  const FacetVertices facets = FacetVertices::Build(mesh);
  // The array buffer binding is not part of the vertex array, and DescribeInstances leaves the
  // instance buffer bound; without this line the vertices would overwrite instance data.
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(facets.data.size() * sizeof(float)), facets.data.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(facets.indices.size() * sizeof(std::uint32_t)),
               facets.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  entry.indexCount = static_cast<GLsizei>(facets.indices.size());
  return entry.indexCount > 0 ? &entry : nullptr;
}

GLuint GpuCache::Texture(const gorvak::Texture& texture, std::uint64_t frame) {
  GpuTexture& entry = textures_[texture.id()];
  entry.lastUsed = frame;
  // A hit returns the name without binding it, so callers bind it themselves.
  if (entry.version == texture.version()) return entry.name;
  if (!entry.name) glGenTextures(1, &entry.name);
  entry.version = texture.version();
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.image().rgba.data());
  const bool smooth = texture.filter == TextureFilter::Bilinear;
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  // GL's default minifying filter expects mipmaps; a texture without them must be given a plain
  // one or it counts as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return entry.name;
}

RenderTarget& GpuCache::Target(const RenderTexture& texture, std::uint64_t frame) {
  GpuTarget& entry = targets_[texture.id()];
  entry.lastUsed = frame;
  // The size is taken on first use and kept for as long as the entry lives.
  if (!entry.target) entry.target = std::make_unique<RenderTarget>(texture.width(), texture.height(), 0);
  return *entry.target;
}

void GpuCache::Sweep(std::uint64_t frame) {
  // The subtraction below is unsigned and would wrap in the first 600 frames.
  if (frame < kKeepFrames) return;
  const std::uint64_t oldest = frame - kKeepFrames;
  std::erase_if(meshes_, [oldest](auto& item) {
    const GpuMesh& m = item.second;
    // At frame 1200 the limit is 600: an entry last used in frame 600 stays, one from 599 goes.
    if (m.lastUsed >= oldest) return false;
    glDeleteVertexArrays(1, &m.vertexArray);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
    return true;
  });
  std::erase_if(textures_, [oldest](auto& item) {
    if (item.second.lastUsed >= oldest) return false;
    glDeleteTextures(1, &item.second.name);
    return true;
  });
  std::erase_if(targets_, [oldest](auto& item) { return item.second.lastUsed < oldest; });
}

}  // namespace gorvak
