/*
 * Fixes a blast's starting values when it is made, and lists the fields that data may fill.
 */
#include "weapons/AreaDamageData.h"

namespace gorvak {

// Call it after the entry is read and before any ageing: damage and lifeTime shrink later, and
// their copies are what ageing scales from. It overwrites any radius and size from data; start 3
// and end 15 give size 12.
void AreaDamageData::Begin(const glm::vec3& aPosition) {
  position = aPosition;
  sourceDamage_ = damage;
  radius = start;
  size = end - start;
  sourceLifeTime_ = lifeTime;
}

// lifePercentage is listed and Begin leaves it alone, so an entry can change the strength of the
// first frame's push.
const RecordFields<AreaDamageData>& AreaDamageData::DataFields() {
  static const RecordFields<AreaDamageData> table = RecordFields<AreaDamageData>()
                                                        .Add("position", &AreaDamageData::position)
                                                        .Add("damage", &AreaDamageData::damage)
                                                        .Add("strength", &AreaDamageData::strength)
                                                        .Add("start", &AreaDamageData::start)
                                                        .Add("end", &AreaDamageData::end)
                                                        .Add("radius", &AreaDamageData::radius)
                                                        .Add("size", &AreaDamageData::size)
                                                        .Add("lifeTime", &AreaDamageData::lifeTime)
                                                        .Add("lifePercentage", &AreaDamageData::lifePercentage);
  return table;
}

}  // namespace gorvak
