#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace gorvak {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

// A picture to put on surfaces. The pixels stay in memory; the renderer
// uploads them when first drawn and again after they change.
class Texture {
 public:
  explicit Texture(Image image, std::string name = {});
  // Throws std::runtime_error naming the file when it cannot be read.
  static std::shared_ptr<Texture> LoadFile(const std::string& path);

  const std::string& name() const { return name_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const Image& image() const { return image_; }
  void SetImage(Image image);
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Repeat;

 private:
  std::string name_;
  Image image_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// A picture a camera draws into (the radar view the interface shows). It
// lives on the graphics card; the renderer makes it on first use.
class RenderTexture {
 public:
  RenderTexture(int width, int height, std::string name = {});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::uint64_t id_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace gorvak
