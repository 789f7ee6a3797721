/*
 * Ignores the button and reports off on every frame.
 */
#include "characters/PowerNone.h"

namespace gorvak {

bool PowerNone::Update(bool) { return false; }

}  // namespace gorvak
