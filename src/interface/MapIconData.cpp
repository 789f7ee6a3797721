/*
 * Binds three entry keys to the struct's members by name; the table is built on the first call and
 * shared by later ones.
 */
#include "interface/MapIconData.h"

namespace gorvak {

const RecordFields<MapIconData>& MapIconData::DataFields() {
  static const RecordFields<MapIconData> table = RecordFields<MapIconData>()
                                                     .Add("prefab", &MapIconData::prefab)
                                                     .Add("scale", &MapIconData::scale)
                                                     .Add("minimapIcon", &MapIconData::minimapIcon);
  return table;
}

}  // namespace gorvak
