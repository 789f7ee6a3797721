/*
 * Turns a sprite's pixel rectangle into texture coordinates, giving the whole 0 to 1 range when
 * there is no texture or it has no area.
 */
#include "platform/ui/Sprite.h"

namespace gorvak {

glm::vec2 Sprite::uvMin() const {
  if (!texture || texture->width == 0 || texture->height == 0) return glm::vec2(0.0f);
  return glm::vec2(float(x) / float(texture->width), float(y) / float(texture->height));
}

glm::vec2 Sprite::uvMax() const {
  if (!texture || texture->width == 0 || texture->height == 0) return glm::vec2(1.0f);
  return glm::vec2(float(x + width) / float(texture->width), float(y + height) / float(texture->height));
}

}  // namespace gorvak
