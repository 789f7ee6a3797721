/*
 * Keeps the strength and lifetime a shot starts with, and ties the data keys to the record's
 * fields. The handles target and sender have no key, so they can only be set in code.
 */
#include "weapons/ProjectileData.h"

namespace gorvak {

void ProjectileData::KeepSourceValues() {
  sourceStrength_ = strength;
  sourceLifeTime_ = lifetime;
}

const RecordFields<ProjectileData>& ProjectileData::DataFields() {
  static const RecordFields<ProjectileData> table = [] {
    RecordFields<ProjectileData> fields;
    fields.Add("prefab", &ProjectileData::prefab);
    fields.Add("startPosition", &ProjectileData::startPosition);
    fields.Add("endPosition", &ProjectileData::endPosition);
    fields.Add("position", &ProjectileData::position);
    fields.Add("speed", &ProjectileData::speed);
    fields.Add("direction", &ProjectileData::direction);
    fields.Add("damage", &ProjectileData::damage);
    fields.Add("strength", &ProjectileData::strength);
    fields.Add("lifetime", &ProjectileData::lifetime);
    fields.Add("lifePercentage", &ProjectileData::lifePercentage);
    fields.Add("sound", &ProjectileData::sound);
    fields.Add("trail", &ProjectileData::trail);
    fields.Add("explosion", &ProjectileData::explosion);
    fields.Add("areaDamage", &ProjectileData::areaDamage);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
