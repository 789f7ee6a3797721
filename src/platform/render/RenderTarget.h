#pragma once

#include <epoxy/gl.h>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"

namespace gorvak {

// An off-screen picture with depth that cameras draw into: the frame before
// it goes to the window, or a camera's target texture. With samples it
// smooths edges and resolves into a plain texture when read.
class RenderTarget {
 public:
  RenderTarget(int width, int height, int samples);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  GLuint framebuffer() const { return framebuffer_; }
  // The picture as a texture (resolved first when multisampled).
  GLuint colorTexture();
  // The framebuffer whose picture is read or copied from: the resolved one
  // when multisampled (resolved first).
  GLuint ReadFramebuffer();
  // Pixels of a rectangle (from the bottom left), top row first.
  Image Read(const PixelRect& rect);
  Image ReadAll() { return Read(PixelRect{0, 0, width_, height_}); }

 private:
  int width_;
  int height_;
  int samples_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;  // texture, or renderbuffer when multisampled
  GLuint depth_ = 0;
  GLuint resolveFramebuffer_ = 0;
  GLuint resolveTexture_ = 0;
};

}  // namespace gorvak
