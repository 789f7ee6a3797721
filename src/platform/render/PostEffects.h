#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace gorvak {

// The picture effects a camera object can carry. They show only at a
// quality level that allows post-processing, and only while switched on;
// the camera manager switches them all together.
class PostEffect : public Component {
 public:
  PostEffect() = default;
  PostEffect(const PostEffect&) = default;
};

// Bright parts of the picture bleed light into their surroundings.
class Bloom : public PostEffect {
 public:
  float threshold = 0.75f;  // brightness from which light bleeds
  float intensity = 0.7f;
};

// The picture darkens toward its corners.
class Vignette : public PostEffect {
 public:
  float intensity = 0.35f;
  float smoothness = 0.45f;
};

// The picture's colours as a whole: exposure, contrast, saturation, tint.
class ColorGrading : public PostEffect {
 public:
  float exposure = 1.0f;
  float contrast = 1.08f;
  float saturation = 1.12f;
  Color tint{1.0f, 0.98f, 0.95f, 1.0f};
};

}  // namespace gorvak
