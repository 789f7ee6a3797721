/*
 * Supplies effect objects from a pool or a template and takes them back, and keeps the shared
 * "Effects" holder. A caller passes the fromPool answer of Take on to Release, which decides
 * between returning and destroying.
 */
#include "weapons/EffectObjects.h"

#include "platform/core/World.h"
#include "resources/Loader.h"
#include "resources/PoolManager.h"

namespace gorvak {

GameObject* EffectObjects::Holder() {
  World& world = World::Current();
  if (GameObject* holder = world.Find("Effects")) return holder;
  return world.CreateObject("Effects");
}

GameObject* EffectObjects::Take(std::string_view aFolder, const std::string& aPrefab, bool* fromPool) {
  PoolManager& pools = PoolManager::Get();
  // Cleared first, so the answer is right on every way out.
  if (fromPool) *fromPool = false;
  // A pool that exists but hands out nothing falls through to loading a new copy.
  if (pools.DoesPoolExist(aPrefab)) {
    if (GameObject* pooled = pools.GetObjectFromPool(aPrefab)) {
      if (fromPool) *fromPool = true;
      return pooled;
    }
  }
  return Loader::LoadGameObject(std::string(aFolder) + aPrefab + "_Prefab");
}

void EffectObjects::Release(GameObject& anObject, const std::string& aPrefab, bool fromPool) {
  // The pool is looked up again: if it has gone since the take, the object is destroyed instead.
  if (fromPool && PoolManager::Get().DoesPoolExist(aPrefab)) {
    PoolManager::Get().ReturnObjectToPool(aPrefab, &anObject);
  } else if (!anObject.IsDestroying()) {
    World::Current().Destroy(&anObject);
  }
}

std::size_t EffectObjects::LiveCount() {
  if (!World::HasCurrent()) return 0;
  const GameObject* holder = World::Current().Find("Effects");
  if (!holder) return 0;
  std::size_t live = 0;
  for (const auto& child : holder->children()) {
    if (!child->IsDestroying() && child->activeSelf()) ++live;
  }
  return live;
}

}  // namespace gorvak
