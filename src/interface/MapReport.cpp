/*
 * Counts the radar's icons by kind from the children of the map's icon parent and writes the
 * totals, with the edge pointers, into the report.
 */
#include "interface/MapReport.h"

#include <map>
#include <string>

#include "interface/Map.h"
#include "interface/MapIcon.h"
#include "interface/Minimap.h"
#include "startup/Scripts.h"

namespace gorvak {

void AddMapCounts(nlohmann::ordered_json& hud) {
  const auto* map = dynamic_cast<const Map*>(Scripts::Get().map.get());
  nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
  int icons = 0;
  if (map && map->mapIconsTransform) {
    // Sorted by kind, so two runs read alike.
    std::map<std::string, int> counted;
    for (const auto& child : map->mapIconsTransform->children()) {
      const MapIcon* icon = child->GetComponent<MapIcon>();
      // Children without a MapIcon, or on the way out, count in neither number, so the kinds add
      // up to the total.
      if (!icon || !icon->following()) continue;
      ++icons;
      ++counted[icon->kind];
    }
    for (const auto& [kind, count] : counted) kinds[kind] = count;
  }
  const Minimap* minimap = map ? map->minimap.get() : nullptr;
  // Written without a map too, so the three keys do not come and go.
  hud["mapIcons"] = icons;
  hud["mapIconKinds"] = kinds;
  hud["minimapPointers"] = minimap ? minimap->ShownPointerCount() : 0;
}

}  // namespace gorvak
