#pragma once

#include <string_view>

namespace gorvak {

class GameObject;

// Scene objects that files name by path. A field of a component that points
// at another object holds the path as written and looks it up when it is
// used, so a copy of a template finds the objects of its own copy.

// Below `from` ("Panel/PlayButton"), or from the scene's top objects when
// the path starts with "/" ("/Interface/MenuPanel"). None when nothing is
// there.
GameObject* FindReferencedObject(const GameObject& from, std::string_view path);

// As FindReferencedObject, but a path without "/" in front is looked for
// below `from`, then below each of its ancestors, nearest first: a sibling
// or a cousin is found by its name ("RetryButton").
GameObject* FindNearbyObject(const GameObject& from, std::string_view path);

}  // namespace gorvak
