#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SurfaceRenderer.h"

namespace gorvak {

namespace {

using Planes = std::array<glm::vec4, 6>;

// The six planes of the view volume, pointing inward.
Planes FrustumPlanes(const glm::mat4& m) {
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Planes planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

bool SphereInside(const Planes& planes, const glm::vec3& center, float radius) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
  }
  return true;
}

// Below this alpha the surface shader drops a pixel; a solid group with such
// a copy keeps the test.
constexpr float kAlphaTestLimit = 0.002f;

// A surface whose bounding sphere covers less than a pixel across on screen
// is not drawn: its vertices would cost more than the speck it adds.
constexpr float kSmallestScreenRadius = 0.5f;

// A round shape whose bounding sphere is smaller than this on screen (in
// pixels across its radius) is drawn with half its segments: its outline
// moves by at most about a pixel and a half.
constexpr float kCoarseScreenRadius = 24.0f;

int LookBits(const Material& m) {
  return static_cast<int>(m.blendMode) | (m.lit ? 4 : 0) | (m.receiveFog ? 8 : 0) | (m.twoSided ? 16 : 0);
}

const Material& DefaultMaterial() {
  static const Material material("Default");
  return material;
}

}  // namespace

std::size_t DrawList::KeyHash::operator()(const Key& k) const {
  return std::hash<std::uint64_t>()(k.mesh) ^ (std::hash<const void*>()(k.texture) << 1) ^
         (static_cast<std::size_t>(k.look) << 7);
}

void DrawList::Build(const View& view) {
  for (std::size_t i = 0; i < opaqueCount_; ++i) {
    opaque_[i].instances.clear();
    distances_[i].clear();
  }
  opaqueCount_ = 0;
  transparent_.clear();
  index_.clear();
  visible_ = 0;
  const Planes planes = FrustumPlanes(view.viewProj);
  for (SurfaceRenderer* renderer : RenderScene::renderers()) {
    if (view.shadowCastersOnly && !renderer->castShadows) continue;
    const int layer = renderer->gameObject().layer();
    if (layer < 0 || layer >= Layers::kCount || !(view.cullingMask & Layers::Bit(layer))) continue;
    const Mesh* mesh = renderer->DrawnMesh();
    if (!mesh || mesh->triangles().empty()) continue;
    const glm::mat4 model = renderer->DrawnMatrix();
    const Bounds box = mesh->bounds().Transformed(model);
    const float radius = glm::length(box.extents);
    if (view.camera && !view.camera->Draws(layer, box.center)) continue;
    const float distance = glm::distance(view.eye, box.center);
    if (view.drawDistance > 0.0f && distance - radius > view.drawDistance) continue;
    if (!SphereInside(planes, box.center, radius)) continue;
    if (view.pixelsPerMetre > 0.0f && radius * view.pixelsPerMetre < kSmallestScreenRadius * distance) continue;
    const MaterialPtr shared = renderer->sharedMaterial();
    const Material& material = shared ? *shared : DefaultMaterial();
    if (view.shadowCastersOnly && (!material.castShadows || material.transparent())) continue;
    if (view.detailPixelsPerMetre > 0.0f &&
        radius * view.detailPixelsPerMetre < kCoarseScreenRadius * glm::distance(view.detailEye, box.center)) {
      if (const Mesh* coarse = Primitives::Coarser(*mesh)) mesh = coarse;
    }
    if (!mesh->boxParts().empty() && mesh->uv().empty() && !material.mainTexture) {
      // Made of boxes: drawn as copies of the one box every such mesh shares.
      const Mesh& box = *Primitives::Get(PrimitiveType::Box);
      for (const glm::mat4& part : mesh->boxParts()) Add(box, material, model * part, distance);
    } else {
      Add(*mesh, material, model, distance);
    }
    ++visible_;
  }
  std::sort(transparent_.begin(), transparent_.end(),
            [](const DrawGroup& a, const DrawGroup& b) { return a.distance > b.distance; });
  SortNearestFirst();
}

void DrawList::SortNearestFirst() {
  for (std::size_t g = 0; g < opaqueCount_; ++g) {
    DrawGroup& group = opaque_[g];
    const std::vector<float>& distances = distances_[g];
    order_.clear();
    for (std::uint32_t i = 0; i < distances.size(); ++i) order_.push_back({distances[i], i});
    std::sort(order_.begin(), order_.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    sorted_.clear();
    for (const Near& near : order_) sorted_.push_back(group.instances[near.index]);
    group.instances.swap(sorted_);
    group.distance = order_.empty() ? 0.0f : order_.front().distance;
  }
  // Groups swap places with their memory; the index is rebuilt next frame.
  std::sort(opaque_.begin(), opaque_.begin() + static_cast<std::ptrdiff_t>(opaqueCount_),
            [](const DrawGroup& a, const DrawGroup& b) { return a.distance < b.distance; });
}

void DrawList::Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float distance) {
  const InstanceData instance{model, material.color, glm::vec4(material.mainTextureOffset, material.mainTextureScale)};
  if (material.transparent()) {
    transparent_.push_back(DrawGroup{&mesh, &material, {instance}, distance});
    return;
  }
  const Key key{mesh.id(), material.mainTexture.get(), LookBits(material)};
  const auto [found, added] = index_.try_emplace(key, opaqueCount_);
  if (added) {
    if (opaqueCount_ == opaque_.size()) {
      opaque_.emplace_back();
      distances_.emplace_back();
    }
    DrawGroup& group = opaque_[opaqueCount_++];
    group.mesh = &mesh;
    group.material = &material;
    group.alphaTest = false;
  }
  DrawGroup& group = opaque_[found->second];
  group.instances.push_back(instance);
  group.alphaTest = group.alphaTest || material.color.a <= kAlphaTestLimit;
  distances_[found->second].push_back(distance);
}

}  // namespace gorvak
