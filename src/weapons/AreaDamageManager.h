#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/HitData.h"
#include "weapons/NamedEntries.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Damage in a growing sphere around a blast, by the names of "AreaDamage":
// each request is one AreaDamage object under "Effects".
class AreaDamageManager {
 public:
  static AreaDamageManager& Get() { return ServiceSlot<AreaDamageManager>::Get(); }

  std::int32_t areaDamageCounter = 0;   // requests since set-up; also numbers the objects
  Handle<GameObject> areaDamageHolder;  // "Effects"

  // At mission set-up.
  void Initialize();
  void Reset();
  // An area damage of aSet at aPosition; a vehicle that sends it is spared
  // (aSender). Nothing for "None" (no lookup) and for a set "AreaDamage"
  // lacks.
  GameObject* AddAreaDamage(const std::string& aSet, const glm::vec3& aPosition, GameObject* aSender = nullptr);
  // The damage of one object inside an area damage, by its layer.
  void AreaDamage(ProjectileData& aProjectileData, HitData& aHitData);

 private:
  NamedEntries sets_{"AreaDamage", "[AreaDamageManager]"};
};

}  // namespace gorvak
