#pragma once

#include <memory>
#include <string>

#include "platform/core/FieldTable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace gorvak {

// An interface picture: a sprite (or plain colour without one), drawn whole
// or filled part way for bars and timers.
class UiImage : public Graphic {
 public:
  static const FieldTable<UiImage>& Fields();

  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
  // 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  const char* kind() const override { return "Image"; }

  std::shared_ptr<Sprite> sprite;
  // The resource path a layout file named the sprite by.
  std::string spritePath;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Sizes the element to the sprite's pixels.
  void SetNativeSize();

  std::shared_ptr<UiTexture> texture() const override { return sprite ? sprite->texture : nullptr; }

 protected:
  void PopulateMesh(std::vector<UiVertex>& triangles) const override;

 private:
  void AddLinearFill(std::vector<UiVertex>& triangles) const;
  void AddRadialFill(std::vector<UiVertex>& triangles) const;

  float fillAmount_ = 1.0f;
};

}  // namespace gorvak
