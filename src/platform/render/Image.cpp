/*
 * Builds 8-bit RGBA pictures in memory and reads or writes single pixels as float colours,
 * throwing for coordinates outside the picture.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <stdexcept>

namespace gorvak {

namespace {
// Clamping keeps the result within a byte, and the added 0.5 rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128.
std::uint8_t To8Bit(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int aWidth, int aHeight, const Color& fill)
    : width(aWidth), height(aHeight), rgba(static_cast<std::size_t>(aWidth) * aHeight * 4) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
  // Widened before multiplying so that a large picture does not overflow int. In a picture 4 wide,
  // (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return ColorFrom8Bit(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

void Image::Set(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  rgba[i] = To8Bit(color.r);
  rgba[i + 1] = To8Bit(color.g);
  rgba[i + 2] = To8Bit(color.b);
  rgba[i + 3] = To8Bit(color.a);
}

}  // namespace gorvak
