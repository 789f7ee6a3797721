#include "platform/app/HostServices.h"

#include "platform/app/Engine.h"

namespace gorvak {

// Each host service adds itself here, in frame order: input first, then
// physics, audio, rendering.
void AddHostServices(Engine&) {}

void RegisterHostClasses() {}

}  // namespace gorvak
