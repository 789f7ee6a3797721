#pragma once

#include <memory>
#include <string>

#include "platform/ui/UiTypes.h"

namespace gorvak {

// A named picture: a rectangle of pixels on a shared sheet texture.
struct Sprite {
  std::string name;
  std::shared_ptr<UiTexture> texture;
  // In sheet pixels, from the top-left corner.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // Texture coordinates of the corners (v grows downward, as the rows do).
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
};

}  // namespace gorvak
