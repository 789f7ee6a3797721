/*
 * Ties the names of a gunship's settings to the members that hold them, in one table shared by all
 * callers.
 */
#include "vehicles/HelicopterData.h"

namespace gorvak {

// The part handles and currentRof are not in the table, as they belong to the running game. A new
// setting needs its own line here as well as its member. The table is built on the first call and
// lives on, so the returned reference stays valid.
const RecordFields<HelicopterData>& HelicopterData::DataFields() {
  static const RecordFields<HelicopterData> table = RecordFields<HelicopterData>()
                                                        .Add("baseHeight", &HelicopterData::baseHeight)
                                                        .Add("rotorSpeed", &HelicopterData::rotorSpeed)
                                                        .Add("idleToAimRange", &HelicopterData::idleToAimRange)
                                                        .Add("aimSpeed", &HelicopterData::aimSpeed)
                                                        .Add("aimToFireAngle", &HelicopterData::aimToFireAngle)
                                                        .Add("rof", &HelicopterData::rof)
                                                        .Add("projectile", &HelicopterData::projectile)
                                                        .Add("muzzleFlash", &HelicopterData::muzzleFlash)
                                                        .Add("sound", &HelicopterData::sound);
  return table;
}

}  // namespace gorvak
