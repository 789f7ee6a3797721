#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "resources/PoolData.h"
#include "resources/PoolVisualizer.h"

namespace gorvak {

// Named pools of ready copies of the effects and projectiles that come and
// go many times a second. Set up with the mission and reset at its end.
//
// The usual pattern: if DoesPoolExist(name), GetObjectFromPool(name);
// otherwise load a fresh copy with Loader::LoadGameObject(path + name +
// "_Prefab"); when done, ReturnObjectToPool(name, object), which destroys
// copies that came from no pool.
class PoolManager {
 public:
  static PoolManager& Get() { return ServiceSlot<PoolManager>::Get(); }


  // The object "Pools" under which every pool holder lives.
  Handle<GameObject> poolHolder;
  // By pool name, in the order the pools were first created.
  std::vector<std::pair<std::string, PoolDataPtr>> availablePools;
  Handle<PoolVisualizer> poolVisualizer;
  // When set, the fallback lines are logged.
  bool debug = false;

  // Uses the scene object "Pools" (made when missing) with a new visualizer,
  // and starts with no pools.
  void Initialize();
  // A pool of anAmount copies of aPath + aPrefab + "_Prefab", replacing a
  // pool of that name. When the template does not load: an error is logged,
  // no pool is made and the result is none.
  PoolDataPtr CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount);
  bool DoesPoolExist(std::string_view aPrefab);
  PoolDataPtr FindPool(std::string_view aPrefab);
  // An active copy, or none (no such pool, or the pool is dry).
  GameObject* GetObjectFromPool(std::string_view aPrefab);
  // Back into its pool; destroyed when there is no pool of that name.
  void ReturnObjectToPool(std::string_view aPrefab, GameObject* anObject);
  // Every pool, newest first: in-use copies back, then the holder destroyed
  // with all copies. No pools afterwards.
  void Reset();
};

}  // namespace gorvak
