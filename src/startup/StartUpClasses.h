#pragma once

namespace gorvak {

// Registers the start-up behaviour and its fields for the scene file.
void RegisterStartUpClasses();

}  // namespace gorvak
