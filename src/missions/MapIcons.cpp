/*
 * Hands icon requests to the registered map; an entry that isn't a Map drops them silently.
 */
#include "missions/MapIcons.h"

#include "interface/Map.h"
#include "startup/Scripts.h"

namespace gorvak {

void MapIcons::Create(GameObject& object, std::string_view type) {
  if (auto* map = dynamic_cast<Map*>(Scripts::Get().map.get())) map->CreateMapIcon(object, type);
}

}  // namespace gorvak
