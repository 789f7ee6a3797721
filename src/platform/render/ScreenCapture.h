#pragma once

#include <cstdint>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/Image.h"

namespace gorvak {

class WindowBackend;

// Pictures of the finished frame, the 3D view and the interface over it:
// F12 in a window saves one to the pictures directory, the command line's
// --screenshot saves a chosen frame, tests keep every frame to look at its
// pixels. It draws nothing, so it comes after every service that does.
// Headless there is no picture to take.
class ScreenCapture final : public EngineSystem {
 public:
  explicit ScreenCapture(WindowBackend* window);

  void Draw() override;

  // The frame drawn at that frame number is written to the file as PNG.
  void RequestScreenshot(std::string path, std::uint64_t atFrame);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  // Empty after a screenshot was written; the reason when it failed.
  const std::string& screenshotError() const { return screenshotError_; }

  // What F12 does: the next frame drawn goes to the pictures directory.
  void SaveNextFrameToPictures() { picturesShotAsked_ = true; }

  // Keeps a copy of each drawn frame from now on.
  void SetKeepFrames(bool keep) { keepFrames_ = keep; }
  const Image& lastFrame() const { return lastFrame_; }

 private:
  Image ReadWindow() const;
  void SaveToPictures(const Image& frame) const;

  WindowBackend* window_;
  std::string screenshotPath_;
  std::uint64_t screenshotFrame_ = 0;
  std::string screenshotError_;
  bool picturesShotAsked_ = false;
  bool keepFrames_ = false;
  Image lastFrame_;
};

}  // namespace gorvak
