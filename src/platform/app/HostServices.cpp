#include "platform/app/HostServices.h"

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"

namespace gorvak {

// Each host service adds itself here, in frame order: input first, then
// physics, audio, rendering.
void AddHostServices(Engine& engine) {
  engine.AddSystem(InputSystem::Create(engine));
}

void RegisterHostClasses() {}

}  // namespace gorvak
