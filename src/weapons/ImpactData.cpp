/*
 * Ties the keys "prefab" and "sound" to an impact's fields, in one table built on first use.
 */
#include "weapons/ImpactData.h"

namespace gorvak {

const RecordFields<ImpactData>& ImpactData::DataFields() {
  static const RecordFields<ImpactData> table =
      RecordFields<ImpactData>().Add("prefab", &ImpactData::prefab).Add("sound", &ImpactData::sound);
  return table;
}

}  // namespace gorvak
