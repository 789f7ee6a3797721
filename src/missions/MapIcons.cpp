#include "missions/MapIcons.h"

#include <string>

#include "platform/core/GameObject.h"
#include "startup/Scripts.h"

namespace gorvak {

void MapIcons::Create(const GameObject& object, std::string_view type) {
  if (Behaviour* map = Scripts::Get().map.get())
    map->CallOperation("CreateMapIcon", object.Path() + " " + std::string(type));
}

}  // namespace gorvak
