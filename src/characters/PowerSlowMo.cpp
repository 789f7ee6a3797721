/*
 * Hands TimePower the four tuning numbers of the slow kind.
 */
#include "characters/PowerSlowMo.h"

namespace gorvak {

PowerSlowMo::PowerSlowMo() : TimePower(Tuning{0.9f, 1.1f, 0.3f, 1.0f}) {}

}  // namespace gorvak
