#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/HitData.h"
#include "weapons/NamedEntries.h"
#include "weapons/SoundVariants.h"

namespace gorvak {

class Rigidbody;

// The small effects where shots land (blood, ricochets, sparks), by the
// names of "Impacts", from pools where they recur, and the push that
// throws a falling body or a piece of wreck.
class ImpactManager {
 public:
  static ImpactManager& Get() { return ServiceSlot<ImpactManager>::Get(); }

  std::int32_t impactCounter = 0;   // requests since set-up
  Handle<GameObject> impactHolder;  // "Effects"

  // At mission set-up: the holder and the pools "Ricochet", "BloodSplatsLQ"
  // and "VehicleCollision".
  void Initialize();
  void Reset();
  // The effect of anImpact at the hit point, with its sound; with aDelete it
  // goes back to its pool (or away) when its particles are done. None for
  // "None", for a name "Impacts" lacks and for a missing template.
  GameObject* AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete = true);
  // Makes every sound anImpact may play ready now, at set-up; nothing for
  // "None" and for a name "Impacts" lacks (reported once, as AddImpact would).
  void PreloadSounds(const std::string& anImpact);
  // Throws a body outward and up, spinning.
  void ImpactForce(Rigidbody& aRigidBody, const glm::vec3& aDirection, float aStrength);

 private:
  NamedEntries impacts_{"Impacts", "[ImpactManager]"};
  SoundVariants sounds_{"[ImpactManager]"};
};

}  // namespace gorvak
