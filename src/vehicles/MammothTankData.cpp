/*
 * Ties the names of the heavy tank's gun settings to their members, for the parser that
 * MammothTank runs during its set-up.
 */
#include "vehicles/MammothTankData.h"

namespace gorvak {

// Only fields listed here can be filled from the settings. The parts and the two running reload
// counts are left out; the tank sets them itself, the counts from rof and rof2 once those are
// read. The table is built on the first call and then reused.
const RecordFields<MammothTankData>& MammothTankData::DataFields() {
  static const RecordFields<MammothTankData> table = RecordFields<MammothTankData>()
                                                         .Add("idleToAimRange", &MammothTankData::idleToAimRange)
                                                         .Add("aimSpeed", &MammothTankData::aimSpeed)
                                                         .Add("aimToFireAngle", &MammothTankData::aimToFireAngle)
                                                         .Add("rof", &MammothTankData::rof)
                                                         .Add("projectile", &MammothTankData::projectile)
                                                         .Add("muzzleFlash", &MammothTankData::muzzleFlash)
                                                         .Add("sound", &MammothTankData::sound)
                                                         .Add("rof2", &MammothTankData::rof2)
                                                         .Add("projectile2", &MammothTankData::projectile2)
                                                         .Add("muzzleFlashImage2", &MammothTankData::muzzleFlashImage2)
                                                         .Add("sound2", &MammothTankData::sound2);
  return table;
}

}  // namespace gorvak
