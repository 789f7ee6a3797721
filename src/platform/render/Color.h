#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// Colours are linear floats, red, green, blue and opacity in [0, 1].
using Color = glm::vec4;

// From the 8-bit components data and artists write (255, 249, 218, 255).
inline Color ColorFrom8Bit(int r, int g, int b, int a = 255) {
  return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

}  // namespace gorvak
