#pragma once

#include "platform/core/Handle.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SurfaceRenderer.h"

namespace gorvak {

// Draws the mesh of the object's MeshFilter with the renderer's material.
// Objects that share a mesh and a texture are drawn together in one call,
// however many there are.
class MeshRenderer : public SurfaceRenderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) : SurfaceRenderer(other) {}

  const Mesh* DrawnMesh() override;
  glm::mat4 DrawnMatrix() const override;

 private:
  Handle<MeshFilter> filter_;
};

}  // namespace gorvak
