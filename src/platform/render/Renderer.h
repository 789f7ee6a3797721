#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/Image.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"

namespace gorvak {

class GpuRenderer;
class WindowBackend;

// The rendering service. After the frame's logic it moves particles and
// trails on (headless too, so effects run out on time and can be counted);
// at the frame's draw it draws every working camera, lowest depth first,
// and puts the picture in the window for the interface to draw over.
// Headless it draws nothing.
class Renderer final : public EngineSystem {
 public:
  // Headless (no window) it draws nothing.
  explicit Renderer(WindowBackend* window);
  ~Renderer() override;

  // The renderer of the running engine; none when it has none.
  static Renderer* Current();

  void FrameEnd() override;
  void Draw() override;

  bool hasGpu() const { return gpu_ != nullptr; }
  const RenderStats& stats() const { return stats_; }
  // The share of the window's sides the 3D view is drawn at this frame.
  float renderScale() const { return scale_.current(); }

  // A camera's target texture as drawn; empty headless.
  Image ReadTexture(const RenderTexture& texture);
  // The texture's name on the graphics card, for the interface; 0 headless.
  unsigned TextureName(const RenderTexture& texture);

 private:
  WindowBackend* window_;
  std::unique_ptr<GpuRenderer> gpu_;
  RenderStats stats_;
  RenderScale scale_;
};

}  // namespace gorvak
