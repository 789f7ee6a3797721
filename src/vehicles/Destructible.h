#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "vehicles/DestructibleData.h"
#include "weapons/Damageable.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// A prop of the level that shots and blasts can break: once its health is
// gone it becomes loose debris, thrown up and spinning, explodes, hurts what
// is near, is charred, may drop pickups and start spawners, counts as a
// destroyed target and goes after its lifetime. The debris keeps this
// behaviour: later hits lower its health but never destroy it again.
class Destructible : public Behaviour, public Damageable {
 public:
  static const FieldTable<Destructible>& Fields();

  std::string destructible;  // the record's type
  DestructibleData destructibleData;

  // Takes the record, puts the object on the destructibles' layer and gives
  // it a body (dynamic) or hangs it under what it stands on (reParent).
  void Initialize(const DestructibleData& aDestructibleData);

  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  std::string GetImpactType(float aDamage) const override;
  // Destroyed by something that is no shot (a building collapsing round it).
  virtual void Kill();
  virtual void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);

 protected:
  virtual void InitializeSpecific() {}

 private:
  void Reparent();
  void Throw();
  void SetOff();
  void Char();
  float PickUpRadius() const;
};

}  // namespace gorvak
