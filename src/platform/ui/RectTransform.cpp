/*
 * Computes the layout of interface rectangles from their anchors, pivot and size, and maps them
 * onto the canvas. Nothing is cached: localRect and LocalToCanvas climb through the parents on
 * each call, so a changed field takes effect at the next question. The climb ends at an object
 * with a canvas, whose rectangle is the canvas's own. Corners and hit tests build on these two
 * results.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace gorvak {

namespace {

glm::mat3 Translation(const glm::vec2& offset) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}

// Scales first and then turns; the columns are the images of the x and y axes. At 90 degrees the x
// axis becomes (0, scale.x).
glm::mat3 RotationScale(const Transform& transform) {
  const float angle = glm::radians(transform.localEulerAngles().z);
  const glm::vec3 scale = transform.localScale();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  return m;
}

}  // namespace

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
                          const glm::vec2& aPivot) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = aPivot;
}

// Insets of 10 on the left and 30 on the right give position -10 and size delta -40. In a parent
// 200 wide that leaves a width of 160, from 10 to 170.
void RectTransform::Stretch(const glm::vec2& insetMin, const glm::vec2& insetMax) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  pivot = glm::vec2(0.5f);
  anchoredPosition = (insetMin - insetMax) * 0.5f;
  sizeDelta = -(insetMin + insetMax);
}

const RectTransform* RectTransform::parentRect() const {
  if (!attached() || gameObject().GetComponent<Canvas>()) return nullptr;
  const GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  return attached() ? gameObject().GetComponentInParent<Canvas>() : nullptr;
}

UiRect RectTransform::parentLocalRect() const {
  if (const RectTransform* parent = parentRect()) return parent->localRect();
  // Without a parent rectangle the whole canvas is the area to lay out in.
  if (const Canvas* c = canvas()) return c->rect();
  return UiRect{};
}

UiRect RectTransform::localRect() const {
  if (attached()) {
    if (const Canvas* own = gameObject().GetComponent<Canvas>()) return own->rect();
  }
  const UiRect parent = parentLocalRect();
  // With a parent 200 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 100 + 20 =
  // 120; a pivot of 0.5 puts it from -60 to 60.
  const glm::vec2 spanned = parent.size() * (anchorMax - anchorMin);
  const glm::vec2 size = spanned + sizeDelta;
  return UiRect{-size * pivot, size * (glm::vec2(1.0f) - pivot)};
}

// Solves localRect's sum for the size delta, so the anchors stay as they are. A later change of
// the parent's size still resizes a stretched element.
void RectTransform::SetSize(const glm::vec2& size) {
  const UiRect parent = parentLocalRect();
  sizeDelta = size - parent.size() * (anchorMax - anchorMin);
}

glm::mat3 RectTransform::LocalToCanvas() const {
  if (!attached() || gameObject().GetComponent<Canvas>()) return glm::mat3(1.0f);
  const RectTransform* parent = parentRect();
  const glm::mat3 parentToCanvas = parent ? parent->LocalToCanvas() : glm::mat3(1.0f);
  const UiRect area = parentLocalRect();
  const glm::vec2 anchorLow = area.min + area.size() * anchorMin;
  const glm::vec2 anchorHigh = area.min + area.size() * anchorMax;
  const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  // Applied from right to left: turn and scale around the pivot, move the pivot to its place in
  // the parent, then follow the parent's own mapping.
  return parentToCanvas * Translation(pivotPoint) * RotationScale(transform());
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
  const UiRect r = localRect();
  const glm::mat3 m = LocalToCanvas();
  const auto map = [&m](float x, float y) { return glm::vec2(m * glm::vec3(x, y, 1.0f)); };
  return {map(r.min.x, r.min.y), map(r.max.x, r.min.y), map(r.max.x, r.max.y), map(r.min.x, r.max.y)};
}

bool RectTransform::ContainsCanvasPoint(const glm::vec2& point) const {
  const glm::mat3 m = LocalToCanvas();
  // A scale of zero flattens the rectangle and leaves no inverse, so no point counts as inside.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  const glm::vec2 local(glm::inverse(m) * glm::vec3(point, 1.0f));
  return localRect().Contains(local);
}

const FieldTable<RectTransform>& RectTransform::Fields() {
  static const FieldTable<RectTransform> table = FieldTable<RectTransform>()
                                                     .Add("anchorMin", &RectTransform::anchorMin)
                                                     .Add("anchorMax", &RectTransform::anchorMax)
                                                     .Add("pivot", &RectTransform::pivot)
                                                     .Add("anchoredPosition", &RectTransform::anchoredPosition)
                                                     .Add("sizeDelta", &RectTransform::sizeDelta);
  return table;
}

}  // namespace gorvak
