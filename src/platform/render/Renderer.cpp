/*
 * Steps the effects once a frame and then drives the graphics side through GpuRenderer. FrameEnd
 * advances particles and trails and leaves the particle count in the shared statistics; Draw
 * clears the other figures, picks the resolution scale, draws each camera between BeginFrame and
 * EndFrame and reports the totals. Without a window there is no GpuRenderer, so Draw and the
 * texture queries return early while FrameEnd still runs.
 */
#include "platform/render/Renderer.h"

#include "platform/core/FrameStats.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderScene.h"
#include "platform/render/TrailRenderer.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {
Renderer* gRenderer = nullptr;
}

Renderer::Renderer(WindowBackend* window) : window_(window) {
  if (window_) gpu_ = std::make_unique<GpuRenderer>();
  // Lowering the resolution is allowed only when there is a GpuRenderer and it reports software
  // rendering.
  scale_.SetMayLower(gpu_ && gpu_->software());
  gRenderer = this;
}

Renderer::~Renderer() {
  // A newer Renderer may already have taken the place of this one, and then it must stay
  // registered.
  if (gRenderer == this) gRenderer = nullptr;
}

Renderer* Renderer::Current() { return gRenderer; }

void Renderer::FrameEnd() {
  const float step = Time::deltaTime();
  const float realStep = Time::unscaledDeltaTime();
  int particles = 0;
  // A copy: an effect may switch itself off while being stepped.
  const std::vector<ParticleSystem*> systems = RenderScene::particleSystems();
  for (ParticleSystem* system : systems) {
    // Systems on unscaled time keep moving when the game's time is slowed or stopped.
    system->Simulate(system->useUnscaledTime ? realStep : step);
    particles += system->particleCount();
  }
  stats_.particles = particles;
  const double now = Time::time();
  for (TrailRenderer* trail : RenderScene::trails()) trail->Record(now);
}

void Renderer::Draw() {
  if (!gpu_) return;
  int width = 0;
  int height = 0;
  window_->drawableSize(width, height);
  // The count comes from FrameEnd, so it is carried over the reset that clears the last frame's
  // drawing figures.
  const int particles = stats_.particles;
  stats_ = RenderStats{};
  stats_.particles = particles;
  // The setting is passed on only when it differs, so an unchanged one does not disturb the scale
  // between frames.
  if (scale_.setting() != QualitySettings::renderScale()) scale_.SetSetting(QualitySettings::renderScale());
  const float scale = scale_.Record(Time::unscaledDeltaTime());
  stats_.renderScale = scale;
  gpu_->BeginFrame(width, height, scale, Time::frameCount(), stats_);
  for (Camera* camera : Camera::allCameras()) gpu_->DrawCamera(*camera);
  gpu_->EndFrame();
  if (FrameStats* frameStats = FrameStats::Current()) frameStats->SetDrawn(stats_.drawCalls, stats_.triangles);
}

Image Renderer::ReadTexture(const RenderTexture& texture) { return gpu_ ? gpu_->ReadTexture(texture) : Image(); }

unsigned Renderer::TextureName(const RenderTexture& texture) { return gpu_ ? gpu_->TextureName(texture) : 0u; }

}  // namespace gorvak
