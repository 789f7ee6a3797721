/*
 * Lists, by name, the settings a data entry may fill in a TurretData. The parts and currentRof are
 * left out because the turret sets them itself. The table is built on the first call and shared by
 * all later ones.
 */
#include "vehicles/TurretData.h"

namespace gorvak {

const RecordFields<TurretData>& TurretData::DataFields() {
  static const RecordFields<TurretData> table = RecordFields<TurretData>()
                                                    .Add("idleToAimRange", &TurretData::idleToAimRange)
                                                    .Add("aimSpeed", &TurretData::aimSpeed)
                                                    .Add("aimToFireAngle", &TurretData::aimToFireAngle)
                                                    .Add("rof", &TurretData::rof)
                                                    .Add("projectile", &TurretData::projectile)
                                                    .Add("muzzleFlash", &TurretData::muzzleFlash)
                                                    .Add("sound", &TurretData::sound);
  return table;
}

}  // namespace gorvak
