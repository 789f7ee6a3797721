// The picture reader and writer, compiled here for this file alone so they
// cannot clash with other parts of the host that use the same library.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <stdexcept>

#include "platform/render/Image.h"

namespace gorvak {

namespace {
// Screenshots are written while the game waits: the fastest deflate level
// costs a little size and saves most of the time of the default (8).
constexpr int kPngCompressionLevel = 1;
}  // namespace

Image LoadImageFile(const std::string& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw std::runtime_error(path + ": cannot read the picture: " + stbi_failure_reason());
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

bool SavePng(const Image& image, const std::string& path, std::string& error) {
  if (image.empty()) {
    error = path + ": nothing to write, the picture is empty";
    return false;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code code;
  if (!parent.empty()) std::filesystem::create_directories(parent, code);
  stbi_write_png_compression_level = kPngCompressionLevel;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = path + ": cannot write the picture";
    return false;
  }
  return true;
}

}  // namespace gorvak
