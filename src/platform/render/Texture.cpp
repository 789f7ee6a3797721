/*
 * Holds image-backed textures and render targets, both numbered from one counter, so a new texture
 * and a new render texture never get the same id.
 */
#include "platform/render/Texture.h"

#include <filesystem>
#include <stdexcept>

namespace gorvak {

namespace {
std::uint64_t NextTextureId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Texture::Texture(Image image, std::string name) : name_(std::move(name)), image_(std::move(image)), id_(NextTextureId()) {
  // Tests the member, since the parameter has already been moved from.
  if (image_.empty()) throw std::invalid_argument("texture \"" + name_ + "\" has no pixels");
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
  return std::make_shared<Texture>(LoadImageFile(path), std::filesystem::path(path).stem().string());
}

void Texture::SetImage(Image image) {
  // Checked before the move, so a refused image leaves the old pixels and version in place.
  if (image.empty()) throw std::invalid_argument("texture \"" + name_ + "\" has no pixels");
  image_ = std::move(image);
  // The id stays the same; the higher version is what shows that the pixels changed.
  ++version_;
}

RenderTexture::RenderTexture(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height), id_(NextTextureId()) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("render texture \"" + name_ + "\" needs a positive size");
  }
}

}  // namespace gorvak
