/*
 * Binds the helicopter's setting names to the members of ApacheData that receive them, so a
 * generic record reader can fill the struct by name. Part handles and the running values
 * currentRof and currentRof2 are left out, because they belong to a live vehicle and not to its
 * settings.
 */
#include "vehicles/ApacheData.h"

namespace gorvak {

const RecordFields<ApacheData>& ApacheData::DataFields() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const RecordFields<ApacheData> table = RecordFields<ApacheData>()
                                                    .Add("projectile2", &ApacheData::projectile2)
                                                    .Add("baseHeight", &ApacheData::baseHeight)
                                                    .Add("rotorSpeed", &ApacheData::rotorSpeed)
                                                    .Add("idleToAimRange", &ApacheData::idleToAimRange)
                                                    .Add("aimSpeed", &ApacheData::aimSpeed)
                                                    .Add("aimToFireAngle", &ApacheData::aimToFireAngle)
                                                    .Add("rof", &ApacheData::rof)
                                                    .Add("rof2", &ApacheData::rof2)
                                                    .Add("projectile", &ApacheData::projectile)
                                                    .Add("muzzleFlash", &ApacheData::muzzleFlash);
  return table;
}

}  // namespace gorvak
