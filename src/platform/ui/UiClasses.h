#pragma once

namespace gorvak {

// Registers the interface component classes under their names.
void RegisterUiClasses();

}  // namespace gorvak
