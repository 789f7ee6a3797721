#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/UiTypes.h"

namespace gorvak {

class Graphic;

// Draws the interface over the finished 3D picture: every shown graphic as
// textured triangles, in canvas order, with alpha blending. Needs a current
// OpenGL 3.3 context; it makes its GPU objects on first use.
class CanvasRenderer {
 public:
  CanvasRenderer() = default;
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Draws all canvases into the bound framebuffer of this pixel size.
  void Draw(int width, int height);
  // Draws triangles in window pixels (y up from the bottom left) over the
  // picture, with a texture (none: plain colour), outside every canvas: the
  // host's own overlays.
  void DrawTriangles(const std::vector<UiVertex>& triangles, const std::shared_ptr<UiTexture>& texture, int width,
                     int height);

 private:
  struct GpuTexture {
    unsigned id = 0;
    std::uint64_t version = 0;
  };

  void Prepare();
  // The blending state for drawing over the window's picture, and its end.
  void BeginPass(int width, int height);
  void EndPass();
  void Append(std::vector<float>& batch, const std::vector<UiVertex>& triangles) const;
  unsigned TextureFor(const std::shared_ptr<UiTexture>& texture);
  void Flush(std::vector<float>& vertices, unsigned texture);

  unsigned program_ = 0;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  unsigned white_ = 0;
  int screenLocation_ = -1;
  std::map<const UiTexture*, GpuTexture> textures_;
  // Keeps textures alive while they have GPU copies, so addresses stay unique.
  std::map<const UiTexture*, std::shared_ptr<UiTexture>> owners_;
};

}  // namespace gorvak
