/*
 * Builds an off-screen framebuffer in one of two layouts, chosen by the sample count when it is
 * made. Without samples the cameras draw straight into a texture, which is handed out as it is.
 * With samples they draw into multisampled renderbuffers, which cannot be sampled as a 2D texture,
 * so each read first copies the averaged picture into a second framebuffer. Creating, resolving
 * and reading rebind framebuffers, so a caller has to bind its own target again before drawing.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gorvak {

namespace {

// Allocates storage without pixels. The filters need no mipmaps, which matters because only level
// 0 exists, and clamping keeps samples at the border from blending in the opposite edge. The
// texture stays bound to the active unit.
GLuint NewColorTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Tests whichever framebuffer is bound at the moment, so it has to run before the binding changes.
// A failure is thrown with the size and the status in decimal.
void CheckComplete(int width, int height) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                             " render target (status " + std::to_string(status) + ")");
  }
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  if (samples_ > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    // Depth must have the same sample count as the colour attachment, or the framebuffer is
    // incomplete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    // This checks the multisampled framebuffer while it is still bound; the call after the
    // branches then checks the resolve one.
    CheckComplete(width, height);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    resolveTexture_ = NewColorTexture(width, height);
    // The resolve side has no depth, since only colour is ever copied into it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture_, 0);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    color_ = NewColorTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  }
  CheckComplete(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  // color_ names a renderbuffer with samples and a texture without. The two kinds have separate
  // name spaces, so the branch must match the one in the constructor.
  if (samples_ > 0) {
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteTextures(1, &resolveTexture_);
  } else {
    glDeleteTextures(1, &color_);
  }
}

// Resolves anew on each call when multisampled, so the result holds what was drawn up to now; a
// later draw needs another call before it shows up in the texture.
GLuint RenderTarget::colorTexture() {
  if (samples_ == 0) return color_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  // Source and destination rectangles are identical because a multisampled blit may not scale.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return resolveTexture_;
}

GLuint RenderTarget::ReadFramebuffer() {
  if (samples_ == 0) return framebuffer_;
  // Called for its copy alone; the texture name it returns is not needed here.
  colorTexture();
  return resolveFramebuffer_;
}

Image RenderTarget::Read(const PixelRect& rect) {
  if (samples_ > 0) colorTexture();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_ > 0 ? resolveFramebuffer_ : framebuffer_);
  Image image(rect.width, rect.height);
  std::vector<std::uint8_t> rows(image.rgba.size());
  // Rows are packed without padding, which matches the stride used for the flip below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The card gives the bottom row first; pictures start at the top.
  const std::size_t stride = static_cast<std::size_t>(rect.width) * 4;
  for (int y = 0; y < rect.height; ++y) {
    // With height 3, row 0 of the image comes from row 2 of the card's data, row 1 from row 1 and
    // row 2 from row 0.
    std::copy_n(rows.data() + (rect.height - 1 - y) * stride, stride, image.rgba.data() + y * stride);
  }
  return image;
}

}  // namespace gorvak
