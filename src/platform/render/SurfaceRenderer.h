#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace gorvak {

template <class T>
class FieldTable;

// What every drawn surface shares: its materials, its shadow switches and
// its place in the world. Switching the component off hides it.
class SurfaceRenderer : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<SurfaceRenderer>& Fields();

  SurfaceRenderer() = default;
  SurfaceRenderer(const SurfaceRenderer& other);

  // The shared first material, and all of them.
  MaterialPtr sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // The first material as this renderer's own copy, made on first use, so a
  // change shows on this object only.
  Material& material();

  bool castShadows = true;
  bool receiveShadows = true;

  // The mesh to draw this frame and where (none: nothing to draw).
  virtual const Mesh* DrawnMesh() = 0;
  virtual glm::mat4 DrawnMatrix() const = 0;
  // The drawn surface's box in the world.
  Bounds bounds();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<MaterialPtr> materials_;
  bool ownsFirstMaterial_ = false;
};

}  // namespace gorvak
