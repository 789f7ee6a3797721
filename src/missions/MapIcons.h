#pragma once

#include <string_view>

namespace gorvak {

class GameObject;

// Map icons for things the game places. The map registers itself as
// Scripts::map; its "CreateMapIcon" operation takes "PATH TYPE", the
// object's path in the scene and the icon type. While the level has no map
// the icon is skipped.
namespace MapIcons {

void Create(const GameObject& object, std::string_view type);

}  // namespace MapIcons

}  // namespace gorvak
