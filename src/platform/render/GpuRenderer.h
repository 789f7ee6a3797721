#pragma once

#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/DrawList.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuCache.h"
#include "platform/render/PostProcessor.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ShadowMap.h"

namespace gorvak {

class Camera;
struct Particle;
class Light;

// The drawing itself, on the OpenGL context of the window. A frame: the
// cameras draw one by one into the frame target (or their own target
// textures), then the frame target is copied to the window.
class GpuRenderer {
 public:
  GpuRenderer();
  ~GpuRenderer();
  GpuRenderer(const GpuRenderer&) = delete;
  GpuRenderer& operator=(const GpuRenderer&) = delete;

  void BeginFrame(int width, int height, std::uint64_t frame, RenderStats& stats);
  void DrawCamera(Camera& camera);
  // Copies the frame to the window's back buffer.
  void EndFrame();

  // The frame as drawn so far (top row first).
  Image ReadFrame();
  Image ReadTexture(const RenderTexture& texture);
  GLuint TextureName(const RenderTexture& texture);

 private:
  struct View;

  void EnsureTargets(int width, int height);
  void SetSurfaceUniforms(const View& view);
  void RenderShadows(const Camera& camera, View& view);
  void Clear(const Camera& camera, const View& view);
  void DrawSky(const View& view);
  void DrawGroups(const std::vector<DrawGroup>& groups, GlProgram& program, bool shadowPass);
  void DrawEffects(const Camera& camera, const View& view);
  void DrawStream(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices,
                  BlendMode blend, const Texture* texture);
  void SetBlend(BlendMode blend);
  PostEffectSet EffectsOf(const Camera& camera) const;

  GLuint instanceBuffer_ = 0;
  GLuint emptyArray_ = 0;
  GLuint streamArray_ = 0;
  GLuint streamVertices_ = 0;
  GLuint streamIndices_ = 0;
  std::unique_ptr<GpuCache> cache_;
  std::unique_ptr<GlProgram> surface_;
  std::unique_ptr<GlProgram> depth_;
  std::unique_ptr<GlProgram> sky_;
  std::unique_ptr<PostProcessor> post_;
  std::unique_ptr<RenderTarget> frame_;
  std::unique_ptr<ShadowMap> shadows_;
  DrawList list_;
  DrawList shadowList_;
  RenderStats* stats_ = nullptr;
  std::uint64_t frameNumber_ = 0;
  unsigned qualitySeen_ = ~0u;
  int fogMode_ = -1;
  bool reportedGlError_ = false;
  std::vector<const Particle*> order_;  // for this camera's surfaces; -1 without fog
};

}  // namespace gorvak
