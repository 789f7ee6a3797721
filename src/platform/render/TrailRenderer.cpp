#include "platform/render/TrailRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Component(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      blendMode(other.blendMode),
      texture(other.texture) {}

void TrailRenderer::Record(double now) {
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (points_.empty()) headIsLive_ = false;
  if (!emitting) return;
  const glm::vec3 here = transform().position();
  // The newest point follows the object until it is far enough from the last
  // kept one to stay behind.
  if (headIsLive_ && !points_.empty()) points_.pop_back();
  headIsLive_ = false;
  const float moved = points_.empty() ? minVertexDistance : glm::distance(points_.back().position, here);
  // Standing still adds nothing: the trail shrinks back to the object.
  if (!points_.empty() && moved < 1e-4f) return;
  points_.push_back(Point{here, now});
  headIsLive_ = moved < minVertexDistance;
}

void TrailRenderer::OnEnable() { RenderScene::Join(RenderScene::trails(), this); }
void TrailRenderer::OnDisable() { RenderScene::Leave(RenderScene::trails(), this); }

}  // namespace gorvak
