#pragma once

namespace gorvak {

// The consent dialog, the intro scene and the rating panel, by name for
// scene and template files.
void RegisterAdsClasses();

}  // namespace gorvak
