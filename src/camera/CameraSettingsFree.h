#pragma once

namespace gorvak {

// Settings of a freely flown camera. No camera uses it yet.
struct CameraSettingsFree {};

}  // namespace gorvak
