#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

// The root of an interface tree. Layouts are written for the reference
// resolution; the canvas scales them to the window, leaning toward the
// window's width or height by matchWidthOrHeight (0 width, 1 height), so one
// layout reads well from small windows to large ones.
class Canvas : public Component {
 public:
  static const FieldTable<Canvas>& Fields();

  // Every canvas is on the CanvasList from its making to its end.
  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order draw later, on top.
  int sortOrder = 0;

  // The window size in pixels; the interface service keeps it current.
  glm::vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(const glm::vec2& pixels) { screenSize_ = pixels; }

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // The whole canvas in canvas units, from (0, 0).
  UiRect rect() const;
  // A window pixel (y from the top, as the window reports it) in canvas units.
  glm::vec2 ScreenToCanvas(const glm::vec2& pixel) const;

 private:
  glm::vec2 screenSize_{1280.0f, 720.0f};
};

}  // namespace gorvak
