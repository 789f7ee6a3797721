/*
 * Initialize lists the particle systems and ends their looping so they can run out; Update then
 * checks them until none is alive and hands the object back.
 */
#include "resources/DestroyOnParticlesDone.h"

#include <algorithm>

#include "resources/PoolManager.h"

namespace gorvak {

void DestroyOnParticlesDone::Initialize(const std::string& aPrefab) {
  pPrefab = aPrefab;
  // Drops the systems of an earlier use before listing afresh.
  pSystems.clear();
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    system->looping = false;
    pSystems.emplace_back(system);
  }
}

bool DestroyOnParticlesDone::AnyAlive() const {
  return std::any_of(pSystems.begin(), pSystems.end(), [](const Handle<ParticleSystem>& system) {
    // An empty handle counts as finished.
    return system && (system->IsAlive() || system->particleCount() > 0);
  });
}

void DestroyOnParticlesDone::Update() {
  if (AnyAlive()) return;
  // The pool takes this behaviour off again with the object's other
  // borrowed parts.
  PoolManager::Get().ReturnObjectToPool(pPrefab, &gameObject());
}

}  // namespace gorvak
