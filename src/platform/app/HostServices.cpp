#include "platform/app/HostServices.h"

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiClasses.h"
#include "platform/ui/UiSystem.h"

namespace gorvak {

// Each host service adds itself here, in frame order: input first, then
// physics, audio, rendering.
void AddHostServices(Engine& engine) {
  engine.AddSystem(InputSystem::Create(engine));
  // The interface draws last, over the 3D picture.
  engine.AddSystem(std::make_unique<UiSystem>(engine));
}

void RegisterHostClasses() { RegisterUiClasses(); }

}  // namespace gorvak
