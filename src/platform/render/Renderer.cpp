#include "platform/render/Renderer.h"

#include <ctime>

#include "platform/app/Engine.h"
#include "platform/app/WindowBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Screenshots.h"
#include "platform/render/TrailRenderer.h"

namespace gorvak {

namespace {
Renderer* gRenderer = nullptr;
}

Renderer::Renderer(Engine& engine) : engine_(engine) {
  if (auto* window = dynamic_cast<WindowBackend*>(&engine.backend())) {
    gpu_ = std::make_unique<GpuRenderer>();
    window->AddEventHandler([this](const SDL_Event& event) {
      if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F12 && !event.key.repeat) {
        picturesShotAsked_ = true;
      }
    });
  }
  gRenderer = this;
}

Renderer::~Renderer() {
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
  static_cast<WindowBackend&>(engine_.backend()).drawableSize(width, height);
  const int particles = stats_.particles;
  stats_ = RenderStats{};
  stats_.particles = particles;
  gpu_->BeginFrame(width, height, Time::frameCount(), stats_);
  for (Camera* camera : Camera::allCameras()) gpu_->DrawCamera(*camera);
  HandleCaptures();
  gpu_->EndFrame();
}

void Renderer::HandleCaptures() {
  const bool screenshotDue = !screenshotPath_.empty() && Time::frameCount() >= screenshotFrame_;
  if (!keepFrames_ && !screenshotDue && !picturesShotAsked_) return;
  lastFrame_ = gpu_->ReadFrame();
  if (screenshotDue) {
    screenshotError_.clear();
    if (SavePng(lastFrame_, screenshotPath_, screenshotError_)) {
      Log::Info("[Renderer] Screenshot written to " + screenshotPath_);
    } else {
      Log::Error("[Renderer] " + screenshotError_);
    }
    screenshotPath_.clear();
  }
  if (picturesShotAsked_) {
    picturesShotAsked_ = false;
    SavePicturesScreenshot(lastFrame_);
  }
}

void Renderer::SavePicturesScreenshot(const Image& frame) {
  const std::string path = ScreenshotDirectory() + "/" + ScreenshotFileName(std::time(nullptr));
  std::string error;
  if (SavePng(frame, path, error)) {
    Log::Info("[Renderer] Screenshot written to " + path);
  } else {
    Log::Warning("[Renderer] " + error);
  }
}

void Renderer::RequestScreenshot(std::string path, std::uint64_t atFrame) {
  screenshotPath_ = std::move(path);
  screenshotFrame_ = atFrame;
  screenshotError_ = gpu_ ? "" : "no screenshot without a screen: the game runs headless";
  if (!gpu_) screenshotPath_.clear();
}

Image Renderer::ReadTexture(const RenderTexture& texture) { return gpu_ ? gpu_->ReadTexture(texture) : Image(); }

unsigned Renderer::TextureName(const RenderTexture& texture) { return gpu_ ? gpu_->TextureName(texture) : 0u; }

}  // namespace gorvak
