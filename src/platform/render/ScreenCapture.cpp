/*
 * Reads the finished picture back from the window and saves it as PNG or keeps it in memory.
 * Requests only leave a path, a frame number or a flag behind; Draw acts on them later, when the
 * back buffer holds the whole frame. One read serves all requests due in the same frame. Without a
 * window nothing is ever read, and a request for a file leaves an error text instead.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>
#include <ctime>

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Screenshots.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

ScreenCapture::ScreenCapture(WindowBackend* window) : window_(window) {
  if (!window_) return;
  window_->AddEventHandler([this](const SDL_Event& event) {
    // Holding the key down sends repeated events; only the first press counts, so one press gives
    // one picture.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F12 && !event.key.repeat) {
      SaveNextFrameToPictures();
    }
  });
}

void ScreenCapture::RequestScreenshot(std::string path, std::uint64_t atFrame) {
  if (!window_) {
    screenshotError_ = "no screenshot without a screen: the game runs headless";
    return;
  }
  // There is one slot: a second request before the first is written replaces its path and frame.
  screenshotPath_ = std::move(path);
  screenshotFrame_ = atFrame;
  screenshotError_.clear();
}

void ScreenCapture::Draw() {
  if (!window_) return;
  // Reaching or passing the frame is enough, so a request for a frame already gone is met at the
  // next draw.
  const bool screenshotDue = !screenshotPath_.empty() && Time::frameCount() >= screenshotFrame_;
  // Reading pixels back makes the program wait for the card, so frames nobody asked for skip it.
  if (!keepFrames_ && !screenshotDue && !picturesShotAsked_) return;
  lastFrame_ = ReadWindow();
  if (screenshotDue) {
    if (SavePng(lastFrame_, screenshotPath_, screenshotError_)) {
      Log::Info("[ScreenCapture] Screenshot written to " + screenshotPath_);
    } else {
      Log::Error("[ScreenCapture] " + screenshotError_);
    }
    // Cleared after a failure too, so a path that cannot be written is tried once and not on every
    // frame.
    screenshotPath_.clear();
  }
  if (picturesShotAsked_) {
    picturesShotAsked_ = false;
    SaveToPictures(lastFrame_);
  }
}

Image ScreenCapture::ReadWindow() const {
  int width = 0;
  int height = 0;
  window_->drawableSize(width, height);
  // A window without an area still gives a 1x1 image, so the buffers are never empty.
  Image image(std::max(width, 1), std::max(height, 1));
  std::vector<std::uint8_t> rows(image.rgba.size());
  // The frame is complete in the back buffer until the window shows it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // The card's rows run from the bottom up, so they are copied in reverse order.
    std::copy_n(rows.data() + (image.height - 1 - y) * stride, stride, image.rgba.data() + y * stride);
  }
  // The window keeps no opacity; a picture of it is opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

void ScreenCapture::SaveToPictures(const Image& frame) const {
  const std::string path = ScreenshotDirectory() + "/" + ScreenshotFileName(std::time(nullptr));
  std::string error;
  if (SavePng(frame, path, error)) {
    Log::Info("[ScreenCapture] Screenshot written to " + path);
  } else {
    Log::Warning("[ScreenCapture] " + error);
  }
}

}  // namespace gorvak
