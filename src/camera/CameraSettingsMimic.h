#pragma once

namespace gorvak {

// Settings of a camera that copies another view. No camera uses it yet.
struct CameraSettingsMimic {};

}  // namespace gorvak
