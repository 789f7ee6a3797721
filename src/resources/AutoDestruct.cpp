/*
 * Asks the world once, in Start, to destroy the object after the delay, so time must be set before
 * then to count.
 */
#include "resources/AutoDestruct.h"

#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gorvak {

void AutoDestruct::Start() {
  if (time == 0.0f) time = 2.0f;
  gameObject().world()->Destroy(&gameObject(), time);
}

const FieldTable<AutoDestruct>& AutoDestruct::Fields() {
  static const FieldTable<AutoDestruct> table = FieldTable<AutoDestruct>().Add("time", &AutoDestruct::time);
  return table;
}

}  // namespace gorvak
