#pragma once

namespace gorvak {

// Registers the tweens, the gradient and the localizing behaviour by name.
void RegisterInterfaceClasses();

}  // namespace gorvak
