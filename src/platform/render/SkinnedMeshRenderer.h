#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/SurfaceRenderer.h"

namespace gorvak {

// Draws a mesh bent by bones: each vertex follows up to four bone objects by
// its weights. The animation moves the bones; this only reads them.
//
// Bones are named by their paths below the renderer's parent (the character
// root), so a copied character finds its own bones.
class SkinnedMeshRenderer : public SurfaceRenderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh);

  // One path per bone, in the order of the mesh's bind poses.
  std::vector<std::string> bonePaths;
  // Bones given directly; their paths are stored as well, for copies.
  void SetBones(const std::vector<GameObject*>& bones);
  // The bone objects found (none for a missing one).
  std::vector<GameObject*> bones();

  const Mesh* DrawnMesh() override;
  // Skinned vertices are already in the world.
  glm::mat4 DrawnMatrix() const override { return glm::mat4(1.0f); }

 private:
  GameObject* Base() const;
  void ResolveBones();

  MeshPtr mesh_;
  std::vector<Handle<GameObject>> bones_;
  Mesh skinned_;
};

}  // namespace gorvak
