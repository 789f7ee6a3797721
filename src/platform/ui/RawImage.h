#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace gorvak {

// A whole texture on the interface (a camera's picture, a loaded image).
class RawImage : public Graphic {
 public:
  const char* kind() const override { return "RawImage"; }

  std::shared_ptr<UiTexture> image;
  // The part of the texture shown, in texture coordinates.
  UiRect uvRect{glm::vec2(0.0f), glm::vec2(1.0f)};

  std::shared_ptr<UiTexture> texture() const override { return image; }

 protected:
  void PopulateMesh(std::vector<UiVertex>& triangles) const override;
};

}  // namespace gorvak
