/*
 * Ties the field names of a "Vehicles" entry to the members of the tuning record. The vehicle
 * manager checks an entry against this table before it fills a record, so a name here has to match
 * the data's spelling exactly.
 */
#include "vehicles/VehicleData.h"

namespace gorvak {

// The table is built on the first call and shared by every later one. The handle
// vehicleDamageEffect has no row, being state of a running vehicle, while destroyed and
// damageEffect can also be given by an entry.
const RecordFields<VehicleData>& VehicleData::DataFields() {
  static const RecordFields<VehicleData> table = RecordFields<VehicleData>()
                                                     .Add("type", &VehicleData::type)
                                                     .Add("prefab", &VehicleData::prefab)
                                                     .Add("typeSetting", &VehicleData::typeSetting)
                                                     .Add("cameraSetting", &VehicleData::cameraSetting)
                                                     .Add("score", &VehicleData::score)
                                                     .Add("health", &VehicleData::health)
                                                     .Add("destroyed", &VehicleData::destroyed)
                                                     .Add("dynamic", &VehicleData::dynamic)
                                                     .Add("mass", &VehicleData::mass)
                                                     .Add("impact", &VehicleData::impact)
                                                     .Add("explosion", &VehicleData::explosion)
                                                     .Add("lifeTime", &VehicleData::lifeTime)
                                                     .Add("damageEffect", &VehicleData::damageEffect)
                                                     .Add("spawners", &VehicleData::spawners)
                                                     .Add("pickUps", &VehicleData::pickUps);
  return table;
}

}  // namespace gorvak
