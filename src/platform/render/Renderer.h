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
class ScreenCapture;

// The rendering service. After the frame's logic it moves particles and
// trails on (headless too, so effects run out on time and can be counted);
// at the frame's draw it draws every working camera, lowest depth first,
// and puts the picture in the window for the interface to draw over.
// Headless it draws nothing.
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

  // Pictures of whole frames, taken by the engine's ScreenCapture service
  // (added after everything else that draws, when there is none yet).
  ScreenCapture& capture();
  void RequestScreenshot(std::string path, std::uint64_t atFrame);
  bool screenshotPending();
  const std::string& screenshotError();

  // A camera's target texture as drawn; empty headless.
  Image ReadTexture(const RenderTexture& texture);
  // The texture's name on the graphics card, for the interface; 0 headless.
  unsigned TextureName(const RenderTexture& texture);

 private:
  Engine& engine_;
  std::unique_ptr<GpuRenderer> gpu_;
  RenderStats stats_;
};

}  // namespace gorvak
