#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

class Canvas;

// The rectangle of an interface element, laid out inside its parent's
// rectangle: the anchors mark a part of the parent (a point when they are
// equal), the size adds to that part, the anchored position moves the pivot
// away from the anchors. The object's local scale and rotation about z apply
// around the pivot. A canvas object's rectangle is the whole canvas.
class RectTransform : public Component {
 public:
  static const FieldTable<RectTransform>& Fields();

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // Anchors, pivot, position and size in one call, for building layouts in code.
  void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
             const glm::vec2& aPivot = glm::vec2(0.5f));
  void Stretch(const glm::vec2& insetMin = glm::vec2(0.0f), const glm::vec2& insetMax = glm::vec2(0.0f));

  // The rectangle in its own space (the pivot at the origin).
  UiRect localRect() const;
  // The laid-out width and height.
  glm::vec2 size() const { return localRect().size(); }
  void SetSize(const glm::vec2& size);

  // From this element's space to its canvas's space.
  glm::mat3 LocalToCanvas() const;
  // The four corners on the canvas, counter-clockwise from the bottom left.
  std::array<glm::vec2, 4> CanvasCorners() const;
  // Whether a canvas point falls inside the (possibly scaled or turned) rectangle.
  bool ContainsCanvasPoint(const glm::vec2& point) const;

  // The canvas above this element, if any.
  Canvas* canvas() const;

 private:
  const RectTransform* parentRect() const;
  UiRect parentLocalRect() const;
};

}  // namespace gorvak
