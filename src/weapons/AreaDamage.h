#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/AreaDamageData.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// An invisible sphere that grows for a moment around a blast: it hurts each
// object inside it once, with a damage falling to nothing over its life,
// and throws loose bodies outward and up from a point below its centre.
class AreaDamage : public Behaviour {
 public:
  AreaDamageData areaDamageData;
  std::vector<Handle<GameObject>> damagedList;  // hurt and pushed already
  ProjectileData projectileData;                // the shot that carries the damage
  HitData hitData;
  std::uint32_t layerMask = kProjectileLayerMask;

  void Initialize(const AreaDamageData& anAreaDamageData, GameObject* aSender);

 protected:
  void Update() override;

 private:
  bool Damaged(const GameObject& anObject) const;
  void Hit(GameObject& anObject);
  void Push(GameObject& anObject) const;
  void Age();
};

}  // namespace gorvak
