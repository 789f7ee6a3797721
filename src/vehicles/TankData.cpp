/*
 * Lists which tank settings are read from data, pairing each key with its field.
 */
#include "vehicles/TankData.h"

namespace gorvak {

const RecordFields<TankData>& TankData::DataFields() {
  // Built on the first call and shared by all tanks. A new setting needs its own Add line here;
  // the parts and currentRof are left out because the tank fills them.
  static const RecordFields<TankData> table = RecordFields<TankData>()
                                                  .Add("idleToAimRange", &TankData::idleToAimRange)
                                                  .Add("aimSpeed", &TankData::aimSpeed)
                                                  .Add("aimToFireAngle", &TankData::aimToFireAngle)
                                                  .Add("rof", &TankData::rof)
                                                  .Add("projectile", &TankData::projectile)
                                                  .Add("muzzleFlash", &TankData::muzzleFlash)
                                                  .Add("sound", &TankData::sound);
  return table;
}

}  // namespace gorvak
