/*
 * Ties the data keys of a pickup entry to the members of its record, in one table built on the
 * first call and reused after. A new member needs its own Add here to be filled.
 */
#include "missions/PickUpData.h"

namespace gorvak {

const RecordFields<PickUpData>& PickUpData::DataFields() {
  static const RecordFields<PickUpData> table = RecordFields<PickUpData>()
                                                    .Add("prefab", &PickUpData::prefab)
                                                    .Add("value", &PickUpData::value)
                                                    .Add("lifeTime", &PickUpData::lifeTime)
                                                    .Add("sound", &PickUpData::sound)
                                                    .Add("effect", &PickUpData::effect);
  return table;
}

}  // namespace gorvak
