/*
 * Pairs the eight settings keys of the jet with the F22Data members they fill.
 */
#include "vehicles/F22Data.h"

namespace gorvak {

const RecordFields<F22Data>& F22Data::DataFields() {
  // Built on the first call and shared by later ones. Members not listed, such as the part
  // handles, liftOffTarget and currentRof, are run-time state and get no value through this table.
  static const RecordFields<F22Data> table = RecordFields<F22Data>()
                                                 .Add("baseHeight", &F22Data::baseHeight)
                                                 .Add("idleToAimRange", &F22Data::idleToAimRange)
                                                 .Add("rof", &F22Data::rof)
                                                 .Add("projectile", &F22Data::projectile)
                                                 .Add("muzzleFlash", &F22Data::muzzleFlash)
                                                 .Add("sound", &F22Data::sound)
                                                 .Add("projectile2", &F22Data::projectile2)
                                                 .Add("sound2", &F22Data::sound2);
  return table;
}

}  // namespace gorvak
