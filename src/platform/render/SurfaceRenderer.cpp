#include "platform/render/SurfaceRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

// Copies share the materials; each makes its own copy only when asked.
SurfaceRenderer::SurfaceRenderer(const SurfaceRenderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_) {}

MaterialPtr SurfaceRenderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void SurfaceRenderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  ownsFirstMaterial_ = false;
}

void SurfaceRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  ownsFirstMaterial_ = false;
}

Material& SurfaceRenderer::material() {
  if (!ownsFirstMaterial_) {
    const MaterialPtr shared = sharedMaterial();
    SetSharedMaterial(shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>());
    ownsFirstMaterial_ = true;
  }
  return *materials_.front();
}

Bounds SurfaceRenderer::bounds() {
  const Mesh* mesh = DrawnMesh();
  if (!mesh) return Bounds{transform().position(), glm::vec3(0.0f)};
  return mesh->bounds().Transformed(DrawnMatrix());
}

void SurfaceRenderer::OnEnable() { RenderScene::Join(RenderScene::renderers(), this); }
void SurfaceRenderer::OnDisable() { RenderScene::Leave(RenderScene::renderers(), this); }

}  // namespace gorvak
