#pragma once

namespace gorvak {

// Registers the camera area's behaviours by name and its templates.
void RegisterCameraClasses();

}  // namespace gorvak
