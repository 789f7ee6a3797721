/*
 * Ties the data keys of a "Destructibles" entry to the members of its record, in one table shared
 * by all callers.
 */
#include "vehicles/DestructibleData.h"

namespace gorvak {

const RecordFields<DestructibleData>& DestructibleData::DataFields() {
  // Built on the first call and kept, so the reference stays valid afterwards. A member that data
  // should set needs a line here; reParent has none, because set-up fills it in from the branch's
  // request.
  static const RecordFields<DestructibleData> table = RecordFields<DestructibleData>()
                                                          .Add("type", &DestructibleData::type)
                                                          .Add("destroyed", &DestructibleData::destroyed)
                                                          .Add("health", &DestructibleData::health)
                                                          .Add("score", &DestructibleData::score)
                                                          .Add("dynamic", &DestructibleData::dynamic)
                                                          .Add("mass", &DestructibleData::mass)
                                                          .Add("impact", &DestructibleData::impact)
                                                          .Add("explosion", &DestructibleData::explosion)
                                                          .Add("lifetime", &DestructibleData::lifetime)
                                                          .Add("spawners", &DestructibleData::spawners)
                                                          .Add("pickUps", &DestructibleData::pickUps);
  return table;
}

}  // namespace gorvak
