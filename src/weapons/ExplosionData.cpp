/*
 * Lists the four fields an explosion entry may fill.
 */
#include "weapons/ExplosionData.h"

namespace gorvak {

const RecordFields<ExplosionData>& ExplosionData::DataFields() {
  // A function-local static is built on the first call; later calls return a reference to the same
  // table.
  static const RecordFields<ExplosionData> table = RecordFields<ExplosionData>()
                                                       .Add("prefab", &ExplosionData::prefab)
                                                       .Add("sound", &ExplosionData::sound)
                                                       .Add("range", &ExplosionData::range)
                                                       .Add("shake", &ExplosionData::shake);
  return table;
}

}  // namespace gorvak
