/*
 * Turns an explosion's name into an effect in the scene with its sound and camera shake.
 * Initialize readies the lookups, the holder and the pools. AddExplosion then reads the entry,
 * takes an effect, places it, starts its sound, shakes the camera and hangs the effect under the
 * holder.
 */
#include "weapons/ExplosionManager.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "camera/CameraData.h"
#include "camera/CameraManager.h"
#include "data/GameData.h"
#include "resources/DestroyOnParticlesDone.h"
#include "resources/PoolManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ExplosionData.h"

namespace gorvak {

namespace {

struct ExplosionPoolSize {
  const char* prefab;
  int amount;
  bool desktopOnly;
};
constexpr ExplosionPoolSize kExplosionPools[] = {
    {"ExplosionSmall", 15, false}, {"ExplosionDefault", 20, false}, {"ExplosionDeluxe", 30, true}};

// Phones show the default blast in place of the big one.
constexpr const char* kDeluxe = "ExplosionDeluxe";
constexpr const char* kDeluxeOnPhones = "ExplosionDefault";

}  // namespace

void ExplosionManager::Initialize() {
  explosionCounter = 0;
  explosions_.Forget();
  sounds_.Forget();
  explosionHolder = EffectObjects::Holder();
  const bool mobile = GameData::Get().mobile;
  for (const ExplosionPoolSize& pool : kExplosionPools) {
    // On phones AddExplosion swaps this prefab for the default one, so its pool would go unused.
    if (pool.desktopOnly && mobile) continue;
    PoolManager::Get().CreatePool("Effects/", pool.prefab, pool.amount);
  }
}

void ExplosionManager::Reset() { explosionCounter = 0; }

GameObject* ExplosionManager::AddExplosion(const std::string& anExplosion, const glm::vec3& aPosition, bool aDelete) {
  if (anExplosion == NamedEntries::kNone) return nullptr;
  // Counted before the lookup, so a name that cannot be read still counts, while "None" does not.
  ++explosionCounter;
  ExplosionData explosion;
  if (!explosions_.Read(anExplosion, explosion)) return nullptr;
  // Swapped before the effect is taken, so the clean-up component below also gets the name of the
  // prefab really used.
  if (GameData::Get().mobile && explosion.prefab == kDeluxe) explosion.prefab = kDeluxeOnPhones;
  // An entry without an effect ends here, so its sound and shake are skipped too.
  if (explosion.prefab == NamedEntries::kNone) return nullptr;
  GameObject* effect = EffectObjects::Take("Effects/", explosion.prefab);
  if (!effect) return nullptr;
  effect->transform().SetPosition(aPosition);
  if (aDelete) effect->AddComponent<DestroyOnParticlesDone>()->Initialize(explosion.prefab);
  if (explosion.sound != NamedEntries::kNone) {
    // Find allows for there being no audio manager; the blast then still shows and shakes.
    if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
      audio->PlaySFX3D("Effects/" + sounds_.Pick(explosion.sound), effect, "Impact");
    }
  }
  Shake(explosion.shake, explosion.range, aPosition);
  if (!explosionHolder) explosionHolder = EffectObjects::Holder();
  effect->SetParent(explosionHolder.get(), true);
  return effect;
}

void ExplosionManager::PreloadSounds(const std::string& anExplosion) {
  if (anExplosion == NamedEntries::kNone) return;
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  ExplosionData explosion;
  // Audio is tested first, so without it no entry is read.
  if (!audio || !explosions_.Read(anExplosion, explosion) || explosion.sound == NamedEntries::kNone) return;
  // AddExplosion picks among the variants only when it plays, so all of them are made ready.
  for (const std::string& sound : SoundVariants::All(explosion.sound)) audio->PreloadSFX("Effects/" + sound);
}

void ExplosionManager::Shake(float aShake, float aRange, const glm::vec3& aPosition) const {
  // No range means no shake, not a division by nothing.
  if (aShake <= 0.0f || aRange <= 0.0f) return;
  CameraManager& cameras = CameraManager::Get();
  if (!cameras.activeCamera || !cameras.activeCameraData) return;
  const float distance = glm::distance(cameras.activeCamera->transform().position(), aPosition);
  // A later blast sets the shake, even a weaker one.
  cameras.activeCameraData->shakeIntensity = (1.0f - std::min(1.0f, distance / aRange)) * aShake;
}

}  // namespace gorvak
