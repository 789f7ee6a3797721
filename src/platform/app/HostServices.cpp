#include "platform/app/HostServices.h"

#include "platform/animation/Animator.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/app/Engine.h"
#include "platform/app/StatsOverlay.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/SceneNavigation.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderClasses.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/ContentFiles.h"
#include "platform/ui/UiClasses.h"
#include "platform/ui/UiSystem.h"

namespace gorvak {

// Each host service adds itself here, in frame order: input first, then
// physics, audio, rendering.
void AddHostServices(Engine& engine) {
  WindowBackend* window = engine.window();
  InputSystem& input = engine.AddSystem(InputSystem::Create(window), FrameSystem::Input);
  engine.AddSystem(std::make_unique<PhysicsWorld>(), FrameSystem::Physics);
  // The navigation mesh of each scene, built when the scene is.
  engine.AddSystem(std::make_unique<SceneNavigation>());
  // A headless run mixes its sound frame by frame and plays it nowhere.
  engine.AddSystem(std::make_unique<AudioSystem>(engine.headless() ? AudioOutput::Loopback : AudioOutput::Speakers),
                   FrameSystem::Audio);
  engine.AddSystem(std::make_unique<Renderer>(window), FrameSystem::Drawing);
  // The interface draws last, over the 3D picture.
  UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(window), FrameSystem::Interface);
  ConnectScriptedInput(input, ui);
  // The frame statistics (F3) over everything, in a window only.
  if (window) engine.AddSystem(std::make_unique<StatsOverlay>(engine.frameStats(), window));
  // Screenshots are taken of the finished frame, interface included.
  engine.AddSystem(std::make_unique<ScreenCapture>(window));
}

void ConnectScriptedInput(InputSystem& input, UiSystem& ui) {
  input.AddScriptedEventListener([&ui](const SDL_Event& event) { ui.Queue(event); });
  input.SetPointerTargets(&ui);
}

void RegisterHostClasses() {
  RegisterPhysicsClasses();
  RegisterUiClasses();
  RegisterRenderClasses();
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  ComponentRegistry::Register<Animator>("Animator");
  ContentFiles::SetFigureLoader(&LoadFigureTemplate);
}

}  // namespace gorvak
