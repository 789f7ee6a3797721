/*
 * Hands TimePower the four tuning numbers of the fast kind.
 */
#include "characters/PowerFastMo.h"

namespace gorvak {

PowerFastMo::PowerFastMo() : TimePower(Tuning{1.1f, 0.9f, 1.0f, 3.0f}) {}

}  // namespace gorvak
