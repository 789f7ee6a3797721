#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/NamedEntries.h"
#include "weapons/SoundVariants.h"

namespace gorvak {

// Explosions by the names of "Explosions": the effect from its pool, its
// sound, and a shake of the camera that fades with distance.
class ExplosionManager {
 public:
  static ExplosionManager& Get() { return ServiceSlot<ExplosionManager>::Get(); }

  std::int32_t explosionCounter = 0;   // requests since set-up
  Handle<GameObject> explosionHolder;  // "Effects"

  // At mission set-up: the holder and the pools "ExplosionSmall",
  // "ExplosionDefault" and, except on phones, "ExplosionDeluxe".
  void Initialize();
  void Reset();
  // The explosion anExplosion at aPosition; with aDelete its effect goes
  // back to its pool (or away) when its particles are done. None for "None"
  // (no lookup), for a name "Explosions" lacks and for a missing template.
  GameObject* AddExplosion(const std::string& anExplosion, const glm::vec3& aPosition, bool aDelete = true);
  // Makes every sound anExplosion may play ready now, at set-up; nothing for
  // "None" and for a name "Explosions" lacks (reported once, as AddExplosion
  // would).
  void PreloadSounds(const std::string& anExplosion);

 private:
  void Shake(float aShake, float aRange, const glm::vec3& aPosition) const;

  NamedEntries explosions_{"Explosions", "[ExplosionManager]"};
  SoundVariants sounds_{"[ExplosionManager]"};
};

}  // namespace gorvak
