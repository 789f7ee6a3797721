#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace gorvak {

// Pixels in memory, 8-bit RGBA, the top row first: what a texture is made
// from and what a screenshot or a read-back render target gives.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int aWidth, int aHeight, const Color& fill = Color(1.0f));

  bool empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the top.
  Color At(int x, int y) const;
  void Set(int x, int y, const Color& color);
};

// Reads a PNG (or any picture stb can read). Throws std::runtime_error naming
// the file when it cannot.
Image LoadImageFile(const std::string& path);
// Writes a PNG; false (and the reason in error) when it cannot.
bool SavePng(const Image& image, const std::string& path, std::string& error);

}  // namespace gorvak
