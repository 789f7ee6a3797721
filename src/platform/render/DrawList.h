#pragma once

#include <cstdint>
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
  const Material* material = nullptr;  // the look shared by the group
  std::vector<InstanceData> instances;
  float distance = 0.0f;  // from the eye, for drawing glass back to front
};

// The surfaces one view draws this frame, culled and grouped: opaque ones by
// mesh and look, transparent ones one by one from far to near.
class DrawList {
 public:
  struct View {
    glm::mat4 viewProj{1.0f};
    glm::vec3 eye{0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    const Camera* camera = nullptr;  // per-layer distances; none for the sun's view
    float drawDistance = 0.0f;       // 0 for no limit
    bool shadowCastersOnly = false;
  };

  void Build(const View& view);

  const std::vector<DrawGroup>& opaque() const { return opaque_; }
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

  void Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float distance);

  std::vector<DrawGroup> opaque_;
  std::vector<DrawGroup> transparent_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  int visible_ = 0;
};

}  // namespace gorvak
