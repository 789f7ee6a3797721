#pragma once

#include <memory>
#include <vector>

#include "platform/animation/SkinnedMeshData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The skin of a figure: its mesh and the bones that carry it, found by name
// among the figure's objects. Sits on the body object (the hero's
// "Gorvak"), whose parent is the figure.
class SkinnedFigure : public Component {
 public:
  SkinnedFigure() = default;
  explicit SkinnedFigure(std::shared_ptr<const SkinnedMeshData> mesh) : mesh_(std::move(mesh)) {}
  SkinnedFigure(const SkinnedFigure& other) : Component(other), mesh_(other.mesh_) {}

  const SkinnedMeshData* mesh() const { return mesh_.get(); }
  // Each bone's matrix from its own space into this object's space; what
  // a skinned renderer needs each frame.
  std::vector<glm::mat4> BoneToMesh();
  // The skinned vertices in the world, for tests and tools.
  std::vector<glm::vec3> WorldPositions();

 private:
  void FindBones();

  std::shared_ptr<const SkinnedMeshData> mesh_;
  std::vector<Handle<GameObject>> bones_;
};

}  // namespace gorvak
