#pragma once

#include <glm/glm.hpp>

#include "interface/KTweenTransform.h"

namespace gorvak {

class Camera;

// Moves a camera between two anchor objects like KTweenTransform, and blends
// its background colour, field of view and clip planes toward the anchors'
// cameras (an anchor without a camera keeps the tweened camera's values).
class KTweenTransformCamera : public KTweenTransform {
 public:
  struct Lens {
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fieldOfView = 60.0f;
    float farClipPlane = 1000.0f;
    float nearClipPlane = 0.3f;
  };

  Lens startLens;
  Lens endLens;
  Lens valueLens;

  void SetFromValues(const GameObject& anchor);
  void SetToValues(const GameObject& anchor);

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

 private:
  Camera* camera() const;
  Lens LensOf(const GameObject* anchor) const;
};

}  // namespace gorvak
