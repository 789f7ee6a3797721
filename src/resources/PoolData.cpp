/*
 * Moves the copies of one template between two lists: Initialize loads the first copy and clones
 * the rest into freeObjects, GetObject moves the front one to inUseObjects, and ReturnObject
 * strips it and puts it back at the end. partsOf_ links the steps: it records each copy's
 * component ids on joining, and the return compares against them. Handles can outlive their
 * objects, so dead entries are dropped before a copy is picked.
 */
#include "resources/PoolData.h"

#include <algorithm>

#include "data/SceneExtensions.h"
#include "platform/core/World.h"
#include "resources/Loader.h"

namespace gorvak {

namespace {

void DropDead(std::vector<Handle<GameObject>>& objects) {
  // An object being destroyed can still have a valid handle, so both tests are needed. The
  // survivors keep their order, on which taking the oldest from the front depends.
  objects.erase(std::remove_if(objects.begin(), objects.end(),
                               [](const Handle<GameObject>& o) { return !o || o->IsDestroying(); }),
                objects.end());
}

bool Holds(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool PoolData::Initialize(const std::string& aPath, const std::string& aPrefab, int anAmount, GameObject* aParent) {
  prefab = aPrefab;
  freeObjects.clear();
  inUseObjects.clear();
  partsOf_.clear();
  // Loading comes before the holder is made, so a failed load leaves no empty holder in the scene.
  GameObject* loaded = Loader::LoadGameObject(aPath + aPrefab + "_Prefab");
  if (!loaded) return false;
  World& world = World::Current();
  GameObject* made = world.CreateObject(aPrefab + "_Pool");
  TransformExtensions::ResetToParent(made->transform(), aParent);
  holder = made;
  source = loaded;
  Place(*loaded);
  RememberParts(*loaded);
  // The loaded object counts as the first copy: an amount of 5 clones 4 more, and 1 or less clones
  // none.
  for (int i = 1; i < anAmount; ++i) CreateObject(*loaded);
  made->SetActive(false);
  return true;
}

void PoolData::CreateObject(const GameObject& aModel) {
  GameObject* copy = World::Current().Instantiate(aModel);
  lastClone = copy;
  if (source) copy->SetName(source->name());
  Place(*copy);
  RememberParts(*copy);
}

void PoolData::Place(GameObject& anObject) {
  // A copy keeps its own size: a template sizes its model on its root (a
  // bullet's thin tracer), and a pool must not blow it up to one metre.
  const glm::vec3 scale = anObject.transform().localScale();
  TransformExtensions::ResetToParent(anObject.transform(), holder.get());
  anObject.transform().SetLocalScale(scale);
  freeObjects.emplace_back(&anObject);
}

void PoolData::RememberParts(const GameObject& anObject) {
  // Keyed by instance id, so a copy that is remembered again replaces its old list.
  std::vector<std::uint64_t>& ids = partsOf_[anObject.InstanceId()];
  ids.clear();
  for (const auto& component : anObject.components()) ids.push_back(component->InstanceId());
}

bool PoolData::IsFree(const GameObject* anObject) const {
  return std::any_of(freeObjects.begin(), freeObjects.end(),
                     [anObject](const Handle<GameObject>& o) { return o.get() == anObject; });
}

bool PoolData::ForceReturnOldest() {
  DropDead(inUseObjects);
  if (inUseObjects.empty()) return false;
  ReturnObject(inUseObjects.front().get());
  return true;
}

GameObject* PoolData::GetObject() {
  DropDead(freeObjects);
  // Each round gains a free copy or gives up. With allowNew off, forceReturn on and A, B, C out, A
  // is stripped, freed and handed out again, leaving B, C, A in use.
  while (freeObjects.empty()) {
    if (allowNew && source) {
      CreateObject(*source);
    } else if (!forceReturn || !ForceReturnOldest()) {
      return nullptr;
    }
    DropDead(freeObjects);
  }
  GameObject* taken = freeObjects.front().get();
  freeObjects.erase(freeObjects.begin());
  // Leave the inactive holder before switching on, or the copy would be activated under an
  // inactive parent.
  taken->SetParent(nullptr, true);
  taken->SetActive(true);
  inUseObjects.emplace_back(taken);
  return taken;
}

void PoolData::RemoveAddedParts(GameObject& anObject) {
  const auto known = partsOf_.find(anObject.InstanceId());
  for (const auto& component : anObject.components()) {
    if (component->IsDestroying()) continue;
    const std::string name = component->ClassName();
    if (std::find(ignoreComponents.begin(), ignoreComponents.end(), name) != ignoreComponents.end()) continue;
    // Ids are compared, not class names, so a second component of a class the copy already had
    // still counts as added.
    if (known != partsOf_.end() && Holds(known->second, component->InstanceId())) continue;
    World::Current().Destroy(component.get());
  }
  // A stranger (a copy loaded while the pool was empty) joins with what it
  // keeps now.
  if (known == partsOf_.end()) RememberParts(anObject);
}

void PoolData::ReturnObject(GameObject* anObject) {
  // Without the IsFree test a double return would list the copy twice, and two callers could be
  // given the same object.
  if (!anObject || IsFree(anObject)) return;
  inUseObjects.erase(std::remove_if(inUseObjects.begin(), inUseObjects.end(),
                                    [anObject](const Handle<GameObject>& o) { return !o || o.get() == anObject; }),
                     inUseObjects.end());
  RemoveAddedParts(*anObject);
  Place(*anObject);
  anObject->SetActive(false);
}

void PoolData::ReturnAll() {
  // Each ReturnObject call must shorten the list for the loop to end, which holds while no copy is
  // in both lists.
  DropDead(inUseObjects);
  while (!inUseObjects.empty()) ReturnObject(inUseObjects.back().get());
}

void PoolData::Destroy() {
  // Copies in use have no parent here and outlive the holder, so call ReturnAll first to destroy
  // them too.
  if (holder && World::HasCurrent()) World::Current().Destroy(holder.get());
  holder.reset();
  freeObjects.clear();
  inUseObjects.clear();
  partsOf_.clear();
}

}  // namespace gorvak
