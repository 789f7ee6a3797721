#include "platform/app/HostServices.h"

#include "platform/animation/Animator.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderClasses.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/UiClasses.h"
#include "platform/ui/UiSystem.h"

namespace gorvak {

// Each host service adds itself here, in frame order: input first, then
// physics, audio, rendering.
void AddHostServices(Engine& engine) {
  WindowBackend* window = engine.window();
  engine.AddSystem(InputSystem::Create(window));
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  // A headless run mixes its sound frame by frame and plays it nowhere.
  engine.AddSystem(std::make_unique<AudioSystem>(engine.headless() ? AudioOutput::Loopback : AudioOutput::Speakers));
  engine.AddSystem(std::make_unique<Renderer>(window));
  // The interface draws last, over the 3D picture.
  engine.AddSystem(std::make_unique<UiSystem>(window));
  // Screenshots are taken of the finished frame, interface included.
  engine.AddSystem(std::make_unique<ScreenCapture>(window));
}

void RegisterHostClasses() {
  RegisterPhysicsClasses();
  RegisterUiClasses();
  RegisterRenderClasses();
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace gorvak
