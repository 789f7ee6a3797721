#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace gorvak {

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  // Blending in log space keeps a window twice as wide and half as tall at scale 1.
  const float byWidth = std::log2(std::max(screenSize_.x, 1.0f) / referenceResolution.x);
  const float byHeight = std::log2(std::max(screenSize_.y, 1.0f) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiRect Canvas::rect() const { return UiRect{glm::vec2(0.0f), screenSize_ / scaleFactor()}; }

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& pixel) const {
  return glm::vec2(pixel.x, screenSize_.y - pixel.y) / scaleFactor();
}

}  // namespace gorvak
