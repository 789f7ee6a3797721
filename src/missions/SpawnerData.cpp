/*
 * Pairs setting names with the members of SpawnerData, so a record can be filled by name.
 */
#include "missions/SpawnerData.h"

namespace gorvak {

const RecordFields<SpawnerData>& SpawnerData::DataFields() {
  // Built on the first call and shared by all later ones.
  static const RecordFields<SpawnerData> table = [] {
    RecordFields<SpawnerData> fields;
    fields.Add("entry", &SpawnerData::entry);
    fields.Add("type", &SpawnerData::type);
    fields.Add("subType", &SpawnerData::subType);
    fields.Add("interval", &SpawnerData::interval);
    // A value read from a set does not last: Spawner::Start and SpawnerManager::AddSpawner
    // overwrite it with interval.
    fields.Add("intervalTimer", &SpawnerData::intervalTimer);
    fields.Add("amount", &SpawnerData::amount);
    fields.Add("unlimitedAmount", &SpawnerData::unlimitedAmount);
    fields.Add("inRange", &SpawnerData::inRange);
    fields.Add("range", &SpawnerData::range);
    fields.Add("minMaxOffset", &SpawnerData::minMaxOffset);
    fields.Add("rotation", &SpawnerData::rotation);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
