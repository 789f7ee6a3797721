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
#include "platform/render/SurfacePrograms.h"

namespace gorvak {

class Camera;
struct Particle;
class Light;
struct RenderQuality;

// The drawing itself, on the OpenGL context of the window. A frame: the
// cameras draw one by one into the frame target (or their own target
// textures), then the frame target is copied to the window.
class GpuRenderer {
 public:
  GpuRenderer();
  ~GpuRenderer();
  GpuRenderer(const GpuRenderer&) = delete;
  GpuRenderer& operator=(const GpuRenderer&) = delete;

  // The window is width x height; the 3D view is drawn at scale of each
  // side (RenderScale) and stretched over it at EndFrame.
  void BeginFrame(int width, int height, float scale, std::uint64_t frame, RenderStats& stats);
  void DrawCamera(Camera& camera);
  // Copies the frame to the window's back buffer.
  void EndFrame();

  // The frame as drawn so far (top row first), at the scale drawn.
  Image ReadFrame();
  Image ReadTexture(const RenderTexture& texture);
  GLuint TextureName(const RenderTexture& texture);
  // Drawing on the processor (Mesa's llvmpipe and the like), not a card.
  bool software() const { return software_; }

 private:
  struct View;

  void EnsureTargets(int width, int height, float scale);
  // Texels along each side of the shadow map for a view drawn at scale.
  static int ShadowMapSize(const RenderQuality& quality, float scale);
  static constexpr int kSmallestShadowMap = 256;
  // The surface program for these features, in use with this camera's
  // uniforms.
  GlProgram& UseSurface(const SurfaceFeatures& features);
  void SetSurfaceUniforms(GlProgram& program);
  static int ShadowFeature(const View& view);
  void RenderShadows(const Camera& camera, View& view);
  void Clear(const Camera& camera, const View& view);
  void DrawSky(const View& view);
  void DrawGroups(std::span<const DrawGroup> groups, bool shadowPass);
  void DrawEffects(const Camera& camera, const View& view);
  void DrawStream(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices, BlendMode blend,
                  const Texture* texture);
  void SetBlend(BlendMode blend);
  PostEffectSet EffectsOf(const Camera& camera) const;

  GLuint instanceBuffer_ = 0;
  GLuint emptyArray_ = 0;
  GLuint streamArray_ = 0;
  GLuint streamVertexBuffer_ = 0;
  GLuint streamIndexBuffer_ = 0;
  std::unique_ptr<GpuCache> cache_;
  SurfacePrograms surfaces_;
  GlProgram* surface_ = nullptr;               // the one in use
  const View* surfaceView_ = nullptr;          // whose uniforms the programs take
  std::vector<const GlProgram*> surfacesSet_;  // programs given this camera's uniforms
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
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  bool reportedGlError_ = false;
  bool software_ = false;
  std::vector<const Particle*> order_;
  std::vector<float> streamVertices_;  // effects built this frame, memory kept
  std::vector<std::uint32_t> streamIndices_;
};

}  // namespace gorvak
