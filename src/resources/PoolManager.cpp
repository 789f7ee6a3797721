/*
 * Finds pools by template name and passes requests on to them, so callers need only the name and
 * the object. Initialize must run before CreatePool, because new holders go under poolHolder. A
 * name without a pool is an expected case: taking gives null and returning destroys the object.
 */
#include "resources/PoolManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gorvak {

void PoolManager::Initialize() {
  World& world = World::Current();
  GameObject* holder = world.Find("Pools");
  if (!holder) holder = world.CreateObject("Pools");
  poolHolder = holder;
  poolVisualizer = holder->AddComponent<PoolVisualizer>();
  availablePools.clear();
}

PoolDataPtr PoolManager::CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount) {
  auto pool = std::make_shared<PoolData>();
  if (!pool->Initialize(aPath, aPrefab, anAmount, poolHolder.get())) {
    Log::Error("[PoolManager] CreatePool: the template " + aPath + aPrefab + "_Prefab does not load; no pool " +
               aPrefab + " was made.");
    return nullptr;
  }
  bool replaced = false;
  // The new pool takes the old one's place in the list, keeping the creation order. Copies of the
  // old pool that are still out stay in the scene; returned under this name, they join the new
  // pool.
  for (auto& [name, existing] : availablePools) {
    if (name != aPrefab) continue;
    // Nobody reaches the old pool's free copies any more.
    existing->Destroy();
    existing = pool;
    replaced = true;
  }
  if (!replaced) availablePools.emplace_back(aPrefab, pool);
  // The visualizer shares ownership, so a replaced pool's PoolData stays in its list after leaving
  // availablePools.
  if (poolVisualizer) poolVisualizer->allPoolData.push_back(pool);
  return pool;
}

PoolDataPtr PoolManager::FindPool(std::string_view aPrefab) {
  for (const auto& [name, pool] : availablePools) {
    if (name == aPrefab) return pool;
  }
  return nullptr;
}

bool PoolManager::DoesPoolExist(std::string_view aPrefab) { return FindPool(aPrefab) != nullptr; }

GameObject* PoolManager::GetObjectFromPool(std::string_view aPrefab) {
  const PoolDataPtr pool = FindPool(aPrefab);
  if (!pool) {
    if (debug) {
      Log::Info("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: " +
                std::string(aPrefab));
    }
    return nullptr;
  }
  return pool->GetObject();
}

void PoolManager::ReturnObjectToPool(std::string_view aPrefab, GameObject* anObject) {
  const PoolDataPtr pool = FindPool(aPrefab);
  if (!pool) {
    if (debug) {
      Log::Info("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this name: " +
                std::string(aPrefab) + ". This object will be destroyed instead.");
    }
    // The world may already be gone when a late return arrives, so it is checked before use.
    if (anObject && World::HasCurrent()) World::Current().Destroy(anObject);
    return;
  }
  pool->ReturnObject(anObject);
}

void PoolManager::Reset() {
  for (auto it = availablePools.rbegin(); it != availablePools.rend(); ++it) {
    // ReturnAll must come first: it brings the copies in use under the holder, which Destroy then
    // removes with everything below it.
    it->second->ReturnAll();
    it->second->Destroy();
  }
  availablePools.clear();
}

}  // namespace gorvak
