/*
 * Converts window pixels to the canvas units layouts are written in, and keeps each canvas on
 * CanvasList for its lifetime. rect and ScreenToCanvas both ask scaleFactor anew on each call, so
 * a resized window or a changed setting takes effect at once.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasList.h"

namespace gorvak {

Canvas::Canvas() { CanvasList::Add(*this); }

// The list holds addresses, so a copy must add itself; the original's entry does not cover it.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder),
      screenSize_(other.screenSize_) {
  CanvasList::Add(*this);
}

Canvas::~Canvas() { CanvasList::Remove(*this); }

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  // Blending in log space keeps a window twice as wide and half as tall at scale 1.
  const float byWidth = std::log2(std::max(screenSize_.x, 1.0f) / referenceResolution.x);
  const float byHeight = std::log2(std::max(screenSize_.y, 1.0f) / referenceResolution.y);
  // Code can set the public member without the field's range check, hence the clamp. A 2560 by 720
  // window on a 1280 by 720 reference gives logs 1 and 0; match 0.5 yields 2^0.5, a scale of about
  // 1.41.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiRect Canvas::rect() const { return UiRect{glm::vec2(0.0f), screenSize_ / scaleFactor()}; }

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& pixel) const {
  // Window y runs down and canvas y runs up, so y is flipped in pixels before scaling.
  return glm::vec2(pixel.x, screenSize_.y - pixel.y) / scaleFactor();
}

const FieldTable<Canvas>& Canvas::Fields() {
  static const FieldTable<Canvas> table =
      FieldTable<Canvas>()
          .Add(
              "referenceResolution", ValueKind::Vector2,
              [](const Canvas& c) { return FieldValue::Vector2(c.referenceResolution); },
              [](Canvas& c, const FieldValue& v) {
                // Throwing before the assignment leaves the old resolution in place.
                if (v.AsVector2().x <= 0.0f || v.AsVector2().y <= 0.0f)
                  throw FieldError("a canvas needs a width and a height above 0");
                c.referenceResolution = v.AsVector2();
              })
          .Add(
              "matchWidthOrHeight", ValueKind::Float,
              [](const Canvas& c) { return FieldValue::Float(c.matchWidthOrHeight); },
              [](Canvas& c, const FieldValue& v) {
                if (v.AsFloat() < 0.0f || v.AsFloat() > 1.0f)
                  throw FieldError("wants a number from 0 (width) to 1 (height)");
                c.matchWidthOrHeight = v.AsFloat();
              })
          .Add("sortOrder", &Canvas::sortOrder);
  return table;
}

}  // namespace gorvak
