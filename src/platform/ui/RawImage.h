#pragma once

#include <memory>

#include "platform/core/FieldTable.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace gorvak {

// A whole texture on the interface: a loaded picture, or what a camera
// draws into its target texture (the radar).
class RawImage : public Graphic {
 public:
  static const FieldTable<RawImage>& Fields();

  const char* kind() const override { return "RawImage"; }

  std::shared_ptr<UiTexture> image;
  // Shown instead of the image when set.
  RenderTexturePtr renderTexture;
  // The part of the texture shown, in texture coordinates.
  UiRect uvRect{glm::vec2(0.0f), glm::vec2(1.0f)};

  std::shared_ptr<UiTexture> texture() const override { return image; }
  unsigned gpuTexture() const override;

 protected:
  void PopulateMesh(std::vector<UiVertex>& triangles) const override;
};

}  // namespace gorvak
