#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// One pool of ready, inactive copies of a template. A copy is either free
// (inactive, under the holder) or in use (active, at the top of the scene),
// never both.
class PoolData {
 public:
  // The pool's name: the template name without its path and "_Prefab".
  std::string prefab;
  // Inactive parent of every free copy, named prefab + "_Pool".
  Handle<GameObject> holder;
  // Oldest first.
  std::vector<Handle<GameObject>> freeObjects;
  // In the order they were handed out.
  std::vector<Handle<GameObject>> inUseObjects;
  // When the pool is empty: make a new copy; else, with forceReturn, take
  // back the copy out longest.
  bool allowNew = false;
  bool forceReturn = true;
  // The first copy, loaded from resources: one of the pool's objects and the
  // model of the others.
  Handle<GameObject> source;
  Handle<GameObject> lastClone;
  // Classes of the parts that always survive a return to the pool. Besides
  // these a copy keeps every part it had when it joined the pool; parts
  // added while it was out are removed when it comes back.
  std::vector<std::string> ignoreComponents = {"Transform", "MeshFilter", "MeshRenderer", "ParticleSystem"};

  // Loads the template at aPath + aPrefab + "_Prefab" and makes anAmount
  // copies (the loaded one included) under a new holder below aParent.
  // False, creating nothing, when the template does not load.
  bool Initialize(const std::string& aPath, const std::string& aPrefab, int anAmount, GameObject* aParent);
  // One more free copy of the model.
  void CreateObject(const GameObject& aModel);
  // An active copy at the top of the scene, or none.
  GameObject* GetObject();
  // Back under the holder, inactive, without the parts added while it was
  // out. An object that is free already is left alone.
  void ReturnObject(GameObject* anObject);
  // Every in-use copy back, the one handed out last first.
  void ReturnAll();
  // Destroys the holder with every free copy.
  void Destroy();

 private:
  void Place(GameObject& anObject);
  void RememberParts(const GameObject& anObject);
  void RemoveAddedParts(GameObject& anObject);
  bool IsFree(const GameObject* anObject) const;
  // Takes back the copy out longest; false when none is out.
  bool ForceReturnOldest();

  // Per copy, the parts it had when it joined the pool.
  std::map<std::uint64_t, std::vector<std::uint64_t>> partsOf_;
};

using PoolDataPtr = std::shared_ptr<PoolData>;

}  // namespace gorvak
