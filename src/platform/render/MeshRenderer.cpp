/*
 * Finds the object's MeshFilter when first needed, keeps the handle and draws its shared mesh;
 * without a filter there is no mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace gorvak {

const Mesh* MeshRenderer::DrawnMesh() {
  if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
  if (!filter_) return nullptr;
  return filter_->sharedMesh().get();
}

glm::mat4 MeshRenderer::DrawnMatrix() const { return transform().localToWorldMatrix(); }

}  // namespace gorvak
