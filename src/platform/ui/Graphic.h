#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

class RectTransform;

// Something the canvas draws inside its element's rectangle: an image, a raw
// image, a text. The colour is the element's own; the tint is set by the
// button that drives it and multiplies the colour.
class Graphic : public Component {
 public:
  static const FieldTable<Graphic>& Fields();

  // The kind name the tweens report ("Image", "RawImage", "Text").
  virtual const char* kind() const = 0;

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const Color& tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  Color drawColor() const { return color_ * tint_; }

  // Whether pointer events stop at this graphic.
  bool raycastTarget = true;

  // Drawn at all: on, on an active object, and not fully transparent.
  bool IsShown() const;

  // The triangles to draw, on the canvas, after the mesh effects ran.
  std::vector<UiVertex> BuildMesh() const;
  // The picture the triangles sample; none for plain colour.
  virtual std::shared_ptr<UiTexture> texture() const { return nullptr; }
  // A picture that lives only on the graphics card (a camera's target);
  // 0 when the graphic samples texture() instead.
  virtual unsigned gpuTexture() const { return 0; }

  RectTransform* rectTransform() const;

 protected:
  // The graphic's own triangles, before effects.
  virtual void PopulateMesh(std::vector<UiVertex>& triangles) const = 0;

  // Two triangles covering a local rectangle, placed on the canvas.
  void AddQuad(std::vector<UiVertex>& triangles, const UiRect& local, const glm::vec2& uvMin,
               const glm::vec2& uvMax, const Color& color) const;

 private:
  Color color_{1.0f};
  Color tint_{1.0f};
};

}  // namespace gorvak
