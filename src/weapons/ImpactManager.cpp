/*
 * Shows the effect of a hit and pushes bodies about. AddImpact reads the named entry, takes an
 * effect object for it, places it, starts its sound and hangs it under a common holder. Initialize
 * prepares the holder and the pools, and PreloadSounds uses the same entries to ready the sounds
 * beforehand. ImpactForce stands apart and touches only the body it is given.
 */
#include "weapons/ImpactManager.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "resources/DestroyOnParticlesDone.h"
#include "resources/PoolManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactData.h"

namespace gorvak {

namespace {

struct ImpactPoolSize {
  const char* prefab;
  int amount;
};
constexpr ImpactPoolSize kImpactPools[] = {{"Ricochet", 15}, {"BloodSplatsLQ", 10}, {"VehicleCollision", 3}};

}  // namespace

void ImpactManager::Initialize() {
  impactCounter = 0;
  impacts_.Forget();
  sounds_.Forget();
  impactHolder = EffectObjects::Holder();
  for (const ImpactPoolSize& pool : kImpactPools) PoolManager::Get().CreatePool("Effects/", pool.prefab, pool.amount);
}

// Only the count restarts; the holder, the pools and the names already reported stay as they are.
void ImpactManager::Reset() { impactCounter = 0; }

GameObject* ImpactManager::AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete) {
  // Counted before the lookup, so requests that end in no effect are included.
  ++impactCounter;
  ImpactData impact;
  if (!impacts_.Read(anImpact, impact) || impact.prefab == NamedEntries::kNone) return nullptr;
  GameObject* effect = EffectObjects::Take("Effects/", impact.prefab);
  if (!effect) return nullptr;
  effect->transform().SetPosition(aHitData.position);
  // Without aDelete nothing here removes the effect later, so that falls to the caller.
  if (aDelete) effect->AddComponent<DestroyOnParticlesDone>()->Initialize(impact.prefab);
  if (impact.sound != NamedEntries::kNone) {
    if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
      audio->PlaySFX3D("Effects/" + sounds_.Pick(impact.sound), effect, "Impact");
    }
  }
  // Covers a holder that has gone since set-up, or a call made before Initialize.
  if (!impactHolder) impactHolder = EffectObjects::Holder();
  effect->SetParent(impactHolder.get(), true);
  return effect;
}

void ImpactManager::PreloadSounds(const std::string& anImpact) {
  if (anImpact == NamedEntries::kNone) return;
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  ImpactData impact;
  if (!audio || !impacts_.Read(anImpact, impact) || impact.sound == NamedEntries::kNone) return;
  // Pick settles on a sound only when the effect plays, so all the variants have to be ready.
  for (const std::string& sound : SoundVariants::All(impact.sound)) audio->PreloadSFX("Effects/" + sound);
}

void ImpactManager::ImpactForce(Rigidbody& aRigidBody, const glm::vec3& aDirection, float aStrength) {
  // The lift grows with mass so that heavy bodies rise too: a mass of 10 gives between 4.7 and
  // 11.7, against a direction of length 1 if that is a unit vector.
  const float lift = Random::Range(0.3f, 1.0f) * aRigidBody.mass() + 1.7f;
  aRigidBody.AddForce((aDirection + glm::vec3(0.0f, lift, 0.0f)) * (aStrength * 80.0f));
  const float turn = static_cast<float>(90 + Random::Range(-20, 21));
  // Turning the push by roughly 90 degrees about the vertical gives a sideways axis, so a body
  // pushed level tumbles along its path. The torque does not depend on aStrength.
  const glm::quat aside = glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f));
  aRigidBody.AddTorque((aside * aDirection) * 1000.0f);
}

}  // namespace gorvak
