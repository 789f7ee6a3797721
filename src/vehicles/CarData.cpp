/*
 * Pairs key strings with the members of CarData in one table, so that code holding a record can
 * reach a car's handling values by name. Keys and members are spelled alike, and the running
 * speeds are listed beside the tuning values; the sound handle has no key.
 */
#include "vehicles/CarData.h"

namespace gorvak {

// The table is a local static: the first call builds it and later calls return the same object. A
// member added to CarData is not in the table until it gets its own Add here.
const RecordFields<CarData>& CarData::DataFields() {
  static const RecordFields<CarData> table = RecordFields<CarData>()
                                                 .Add("maxSpeed", &CarData::maxSpeed)
                                                 .Add("maxSpeedInverse", &CarData::maxSpeedInverse)
                                                 .Add("accelerationGain", &CarData::accelerationGain)
                                                 .Add("decelerationGain", &CarData::decelerationGain)
                                                 .Add("turnGain", &CarData::turnGain)
                                                 .Add("drag", &CarData::drag)
                                                 .Add("angularDrag", &CarData::angularDrag)
                                                 .Add("grip", &CarData::grip)
                                                 .Add("driftGrip", &CarData::driftGrip)
                                                 .Add("strength", &CarData::strength)
                                                 .Add("damping", &CarData::damping)
                                                 .Add("hoverOffset", &CarData::hoverOffset)
                                                 .Add("mass", &CarData::mass)
                                                 .Add("maxWheelTurn", &CarData::maxWheelTurn)
                                                 .Add("currentSpeed", &CarData::currentSpeed)
                                                 .Add("currentSpeedPerc", &CarData::currentSpeedPerc)
                                                 .Add("soundSet", &CarData::soundSet);
  return table;
}

}  // namespace gorvak
