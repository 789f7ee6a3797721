#include "platform/render/SurfaceRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderScene.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/ResourceStore.h"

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

namespace {

// One shared material per colour, so every building of a colour shares a
// material and the renderer can draw same-looking objects together.
MaterialPtr MaterialOfColour(const glm::vec4& colour) {
  static std::map<std::tuple<float, float, float, float>, MaterialPtr> materials;
  MaterialPtr& material = materials[{colour.r, colour.g, colour.b, colour.a}];
  if (!material) {
    material = std::make_shared<Material>("Colour");
    material->color = colour;
    if (colour.a < 1.0f) material->blendMode = BlendMode::Transparent;
  }
  return material;
}

// A surface look by resource path ("Materials/Vehicles/TankTrack_Material").
MaterialPtr MaterialAt(const std::string& path) {
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  MaterialPtr material;
  try {
    material = MaterialFiles::Load(path);
  } catch (const ContentError& e) {
    throw FieldError("the material " + path + " is broken: " + e.what());
  }
  if (!material) throw FieldError("no material at \"" + path + "\"");
  return material;
}

}  // namespace

// Shared by every renderer of a surface (a class without a table of its own
// takes this one): a colour or a material file, and the shadow switches.
const FieldTable<SurfaceRenderer>& SurfaceRenderer::Fields() {
  static const FieldTable<SurfaceRenderer> table =
      FieldTable<SurfaceRenderer>()
          .Add("color", ValueKind::Colour,
               [](SurfaceRenderer& r, const FieldValue& v) { r.SetSharedMaterial(MaterialOfColour(v.AsColour())); })
          .Add("material", ValueKind::String,
               [](SurfaceRenderer& r, const FieldValue& v) { r.SetSharedMaterial(MaterialAt(v.AsString())); })
          .Add("castShadows", &SurfaceRenderer::castShadows)
          .Add("receiveShadows", &SurfaceRenderer::receiveShadows);
  return table;
}

}  // namespace gorvak
