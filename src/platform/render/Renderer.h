#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/Image.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"

namespace gorvak {

class Engine;
class GpuRenderer;

// The rendering service. After the frame's logic it moves particles and
// trails on (headless too, so effects run out on time and can be counted);
// at the frame's draw it draws every working camera, lowest depth first.
// Headless it draws nothing.
//
// Screenshots: F12 in a window saves the frame to the pictures directory;
// the command line's --screenshot saves a chosen frame.
class Renderer final : public EngineSystem {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // The renderer of the running engine; none when it has none.
  static Renderer* Current();

  void FrameEnd() override;
  void Draw() override;

  bool hasGpu() const { return gpu_ != nullptr; }
  const RenderStats& stats() const { return stats_; }

  // The frame drawn at that frame number is written to the file as PNG.
  void RequestScreenshot(std::string path, std::uint64_t atFrame);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  // Empty after a screenshot was written; the reason when it failed.
  const std::string& screenshotError() const { return screenshotError_; }

  // Keeps a copy of each drawn frame from now on (tests look at pixels).
  void SetKeepFrames(bool keep) { keepFrames_ = keep; }
  const Image& lastFrame() const { return lastFrame_; }
  // A camera's target texture as drawn; empty headless.
  Image ReadTexture(const RenderTexture& texture);
  // The texture's name on the graphics card, for the interface; 0 headless.
  unsigned TextureName(const RenderTexture& texture);

 private:
  void SavePicturesScreenshot(const Image& frame);
  void HandleCaptures();

  Engine& engine_;
  std::unique_ptr<GpuRenderer> gpu_;
  RenderStats stats_;
  std::string screenshotPath_;
  std::uint64_t screenshotFrame_ = 0;
  std::string screenshotError_;
  bool picturesShotAsked_ = false;
  bool keepFrames_ = false;
  Image lastFrame_;
};

}  // namespace gorvak
