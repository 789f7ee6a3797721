#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/ExplosiveData.h"
#include "weapons/HitData.h"

namespace gorvak {

// The hero's thrower of one explosive kind: its tuning from the shared
// "Explosives" entry, its own cadence and supply, and every throw handed to
// the projectile manager as a projectile of the same kind.
//
// One that was never set up throws nothing.
class Explosive {
 public:
  virtual ~Explosive();
  Explosive(const Explosive&) = delete;
  Explosive& operator=(const Explosive&) = delete;

  Handle<GameObject> parent;  // the thrower
  Handle<GameObject> camera;  // the active camera at set-up
  ExplosiveData explosiveData;

  // Owning it means the supply never falls.
  static constexpr const char* kUnlimitedShopItem = "ShopItem3";

  // Reads the kind's entry (the class name after "Explosive"). Throws a
  // DataError when the entry is missing or has a value of the wrong kind;
  // the explosive then stays unset.
  void Initialize(GameObject* aParent);
  // Once per frame with the button and the aim: true on the frame of a
  // throw. A press throws at once; held, it throws every rof seconds.
  bool Update(bool aFire, HitData* aHitData);
  void Destroy() {}
  // A pickup of this kind: one more load of the entry's "ammo".
  void Restock();

  bool initialized() const { return initialized_; }
  // The kind a class name stands for: "ExplosiveGrenade" gives "Grenade".
  static std::string KindOf(const std::string& aClassName);

 protected:
  explicit Explosive(std::string aClassName);

  virtual void InitializeSpecific() {}
  virtual void UpdateEffects() {}
  virtual void UseExplosive(HitData& aHitData);

 private:
  std::string className_;
  bool initialized_ = false;
};

}  // namespace gorvak
