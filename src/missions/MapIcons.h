#pragma once

#include <string_view>

namespace gorvak {

class GameObject;

// Map icons for things the game places: the scene's map (Scripts::map)
// makes the icon its "MapIcons" data asks for. While the level has no map
// the icon is skipped.
namespace MapIcons {

void Create(GameObject& object, std::string_view type);

}  // namespace MapIcons

}  // namespace gorvak
