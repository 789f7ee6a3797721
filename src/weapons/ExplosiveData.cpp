/*
 * Binds the data keys of an explosive's entry to the fields they fill, in one table that is built
 * on the first call and shared by later ones.
 */
#include "weapons/ExplosiveData.h"

namespace gorvak {

const RecordFields<ExplosiveData>& ExplosiveData::DataFields() {
  static const RecordFields<ExplosiveData> table = [] {
    RecordFields<ExplosiveData> fields;
    fields.Add("type", &ExplosiveData::type);
    fields.Add("rof", &ExplosiveData::rof);
    fields.Add("ammo", &ExplosiveData::ammo);
    fields.Add("unlimitedAmmo", &ExplosiveData::unlimitedAmmo);
    fields.Add("sound", &ExplosiveData::sound);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
