#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace gorvak {

// A ribbon left behind a moving object (rocket smoke, tracer streaks): the
// object's recent positions, each kept for `time` seconds, drawn as a strip
// facing the camera that narrows and fades toward its old end.
class TrailRenderer : public Component {
 public:
  struct Point {
    glm::vec3 position{0.0f};
    double born = 0.0;
  };

  TrailRenderer() = default;
  // A copy takes the settings and starts without points.
  TrailRenderer(const TrailRenderer& other);

  float time = 1.0f;
  float startWidth = 0.5f;
  float endWidth = 0.0f;
  Color startColor{1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  BlendMode blendMode = BlendMode::Additive;
  TexturePtr texture;

  void Clear() { points_.clear(); }
  // The kept points, oldest first, and the object's place now at the end.
  const std::deque<Point>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }

  // Keeps the object's position of this frame and drops expired points.
  void Record(double now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::deque<Point> points_;
  bool headIsLive_ = false;
};

}  // namespace gorvak
