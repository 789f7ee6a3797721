#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// Colours are linear floats, red, green, blue and opacity in [0, 1].
using Color = glm::vec4;

// A rectangle on the canvas: x grows to the right, y grows upward.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec2& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// One corner of an interface triangle, in canvas units.
struct UiVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color{1.0f};
};

// 8-bit RGBA pixels, the top row first: sprite sheets, glyph atlases and
// textures shown by raw images. The version changes whenever the pixels do,
// so the drawing side knows when to upload them again.
struct UiTexture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t version = 1;

  UiTexture() = default;
  UiTexture(int aWidth, int aHeight) : width(aWidth), height(aHeight), rgba(std::size_t(aWidth) * aHeight * 4, 0) {}
  std::uint8_t* Pixel(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
  const std::uint8_t* Pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

}  // namespace gorvak
