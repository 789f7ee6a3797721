#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace gorvak {

class Camera;

// One drawn copy of a mesh: where it is and its material's per-object values.
struct InstanceData {
  glm::mat4 model{1.0f};
  Color color{1.0f};
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // offset xy, scale zw
};

// Copies of one mesh that look alike apart from colour and texture offset:
// drawn together in one call.
struct DrawGroup {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;   // the look shared by the group
  std::vector<InstanceData> instances;  // nearest first
  float distance = 0.0f;                // from the eye: the nearest copy's, or the glass pane's
  bool alphaTest = false;               // a copy is coloured almost fully transparent
};

// The surfaces one view draws this frame, culled and grouped: opaque ones by
// mesh and look, transparent ones one by one from far to near. Opaque groups
// come nearest first and so do the copies in each, so the depth test rejects
// what they hide before it is shaded. The lists keep their memory from
// frame to frame.
class DrawList {
 public:
  struct View {
    glm::mat4 viewProj{1.0f};
    glm::vec3 eye{0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    const Camera* camera = nullptr;  // per-layer distances; none for the sun's view
    float drawDistance = 0.0f;       // 0 for no limit
    bool shadowCastersOnly = false;
    // Pixels on screen per metre of size at one metre from the eye; a
    // surface that would cover less than a pixel is left out. 0 for no
    // such culling (the sun's view, orthographic cameras).
    float pixelsPerMetre = 0.0f;
    // The camera that judges how big a copy looks, for drawing a round
    // shape with fewer segments when it is small on screen (the sun's view
    // takes its camera's); 0 pixels a metre for full detail everywhere.
    glm::vec3 detailEye{0.0f};
    float detailPixelsPerMetre = 0.0f;
  };

  void Build(const View& view);

  std::span<const DrawGroup> opaque() const { return {opaque_.data(), opaqueCount_}; }
  const std::vector<DrawGroup>& transparent() const { return transparent_; }
  int visibleCount() const { return visible_; }

 private:
  struct Key {
    std::uint64_t mesh;
    const void* texture;
    int look;
    bool operator==(const Key& other) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  struct Near {
    float distance;
    std::uint32_t index;
  };

  void Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float distance);
  void SortNearestFirst();

  std::vector<DrawGroup> opaque_;  // past opaqueCount_ only kept for their memory
  std::size_t opaqueCount_ = 0;
  std::vector<std::vector<float>> distances_;  // of each opaque group's copies
  std::vector<Near> order_;
  std::vector<InstanceData> sorted_;
  std::vector<DrawGroup> transparent_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  int visible_ = 0;
};

}  // namespace gorvak
