/*
 * Turns the meshes of level branches into destructibles at set-up and keeps the list that Counts
 * goes through. Initialize has to come first, since it clears that list and the cached records and
 * loads ahead what a break needs. AddDestructiblesFromChildren collects the meshes and passes them
 * to AddDestructible, which chooses an entry, fetches its record through the cache and attaches
 * the behaviour. A bad entry or a failed set-up is logged and leaves the object as scenery, so the
 * rest of the level is still set up.
 */
#include "vehicles/DestructibleManager.h"

#include <exception>

#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "missions/MapIcons.h"
#include "missions/PickUpManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ResourceStore.h"
#include "resources/Loader.h"
#include "resources/PoolManager.h"
#include "vehicles/Destructible.h"
#include "vehicles/DestructibleBuilding.h"
#include "vehicles/DestructibleEntry.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"

namespace gorvak {

namespace {

constexpr const char* kDebrisHolder = "Debris";
constexpr const char* kDebrisMaterial = "Effects/Debris_Material";
constexpr const char* kBuildingDustEmitter = "Effects/BuildingDestructionEmitter_Prefab";
constexpr const char* kBuildingBehaviour = "DestructibleBuilding";
constexpr const char* kDefaultEntryName = "Default";

struct DestructiblePoolSize {
  const char* prefab;
  int amount;
};
// The effects of breaking props ("Explosions" PropBreak and GlassBreak).
constexpr DestructiblePoolSize kBreakPools[] = {{"DebrisBurst", 30}, {"GlassBurst", 30}};

const DataDictionary* DestructiblesSet() {
  const auto& shared = Data::Get().Shared;
  const DicEntry* set = shared ? shared->Find("Destructibles") : nullptr;
  // A missing set and one that is no dictionary both give null, which the callers treat as having
  // no entries.
  return set && set->type == EntryType::DICT ? &set->d() : nullptr;
}

// The objects below aParent that show a mesh, parents before children.
void CollectMeshes(const GameObject& aParent, std::vector<Handle<GameObject>>& found) {
  for (const auto& child : aParent.children()) {
    // Added before going deeper: IsPlainPartOfProp looks for a Destructible on the ancestors, so
    // these must be set up before their parts.
    if (child->GetComponent<MeshRenderer>()) found.emplace_back(child.get());
    CollectMeshes(*child, found);
  }
}

}  // namespace

void DestructibleManager::Initialize() {
  World& world = World::Current();
  GameObject* holder = world.Find(kDebrisHolder);
  debrisHolder = holder ? holder : world.CreateObject(kDebrisHolder);
  destructibles.clear();
  records_.clear();
  reported_.clear();
  collapsed_ = 0;
  for (const DestructiblePoolSize& pool : kBreakPools) PoolManager::Get().CreatePool("Effects/", pool.prefab, pool.amount);
  // Read now, not in the frame of the first collapse: the dust's template
  // with its 4 s rumble, and the debris' look.
  ResourceStore::LoadTemplate(std::string(Loader::kPrefabs) + kBuildingDustEmitter);
  // Called for its effect: it fills debrisMaterial_, which later calls return without loading.
  DebrisMaterial();
  PreloadBreakResources();
}

void DestructibleManager::PreloadBreakResources() const {
  std::set<std::string> impacts;
  // The wall blast is named in code and not in an entry, so it is put in by hand. The sets make a
  // name shared by many entries load once.
  std::set<std::string> explosions{DestructibleBuilding::kWallExplosion};
  std::vector<std::string> pickUps;
  if (const DataDictionary* set = DestructiblesSet()) {
    for (const auto& [name, entry] : *set) {
      // An entry that does not map is reported when an object uses it.
      if (!entry || entry->type != EntryType::DICT) continue;
      if (!CheckPresentFields(DestructibleData::DataFields(), entry->d()).empty()) continue;
      DestructibleData data;
      GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
      impacts.insert(data.impact);
      explosions.insert(data.explosion);
      pickUps.insert(pickUps.end(), data.pickUps.begin(), data.pickUps.end());
    }
  }
  PickUpManager::Get().PreloadTemplates(pickUps);
  for (const std::string& impact : impacts) ImpactManager::Get().PreloadSounds(impact);
  for (const std::string& explosion : explosions) ExplosionManager::Get().PreloadSounds(explosion);
}

void DestructibleManager::AddDestructiblesFromChildren(GameObject& aParent, const DestructibleRequest& aRequest) {
  if (!GameData::Get().createDestructibles) return;
  // Re-parented props move as they are set up: the walk goes over a list
  // taken first.
  std::vector<Handle<GameObject>> meshes;
  CollectMeshes(aParent, meshes);
  for (const Handle<GameObject>& mesh : meshes) {
    // Asked here and not while collecting, because the answer depends on which ancestors have
    // become props by now. A handle may have gone empty if an earlier set-up removed its object.
    if (mesh && !IsPlainPartOfProp(*mesh, aParent, aRequest)) AddDestructible(*mesh, aRequest);
  }
}

// A part of a prop (a barrel's band) with no entry of its own and no other
// type from its branch stays a part of that prop and breaks away with it.
bool DestructibleManager::IsPlainPartOfProp(const GameObject& aMesh, const GameObject& aBranch,
                                            const DestructibleRequest& aRequest) const {
  bool insideProp = false;
  // The walk stops below the branch, so a destructible further up does not make these meshes its
  // parts.
  for (const GameObject* up = aMesh.parent(); up && up != &aBranch; up = up->parent()) {
    if (up->GetComponent<Destructible>()) insideProp = true;
  }
  if (!insideProp) return false;
  const auto choice = ChooseDestructible(aMesh.name(), aRequest, [this](const std::string& e) { return HasEntry(e); });
  // No choice at all counts as plain too: the object would have stayed scenery anyway.
  return !choice || choice->entry == kDefaultEntryName;
}

Destructible* DestructibleManager::AddDestructible(GameObject& aDestructible, const DestructibleRequest& aRequest) {
  if (!GameData::Get().createDestructibles) return nullptr;
  // Handed twice (a set-up run again over the same scene): it is one already.
  if (Destructible* existing = aDestructible.GetComponent<Destructible>()) return existing;
  const auto choice =
      ChooseDestructible(aDestructible.name(), aRequest, [this](const std::string& entry) { return HasEntry(entry); });
  if (!choice) {
    // A wildcard match also ends up here and is no error, hence the test for "Default". insert
    // gives true the first time alone, so the message comes once until Initialize clears
    // reported_.
    if (!HasEntry(kDefaultEntryName) && reported_.insert(kDefaultEntryName).second) {
      Log::Error(
          "[DestructibleManager] Destructibles has no entry Default: only objects with an entry of their own "
          "become destructible");
    }
    return nullptr;
  }
  const DestructibleData* record = Record(choice->entry, aDestructible);
  if (!record) return nullptr;
  // A copy for this object: its health and destroyed flag change in play, while the cached record
  // must keep the starting values for the next one.
  DestructibleData data = *record;
  data.reParent = aRequest.reparent;
  Destructible* behaviour = nullptr;
  if (choice->behaviour == kBuildingBehaviour) {
    behaviour = aDestructible.AddComponent<DestructibleBuilding>();
  } else {
    behaviour = aDestructible.AddComponent<Destructible>();
  }
  try {
    behaviour->Initialize(data);
  } catch (const std::exception& error) {
    Log::Error("[DestructibleManager] " + aDestructible.Path() + ": the set-up as " + choice->entry + " failed (" +
               error.what() + "); it stays scenery");
    // Takes off the half set-up behaviour and leaves the object standing. It is not in the list
    // yet, as it is added after a successful Initialize.
    World::Current().Destroy(behaviour);
    return nullptr;
  }
  destructibles.emplace_back(behaviour);
  // The map decides which kinds show; a map that fails leaves the prop as it is.
  try {
    MapIcons::Create(aDestructible, choice->key);
  } catch (const std::exception& error) {
    Log::Warning("[DestructibleManager] " + aDestructible.name() + ": no map icon (" + error.what() + ")");
  }
  return behaviour;
}

const DestructibleData* DestructibleManager::Record(const std::string& anEntry, const GameObject& aFirstObject) {
  if (const auto found = records_.find(anEntry); found != records_.end()) {
    // An empty record marks an entry that failed before: null again, without a second message.
    return found->second ? &*found->second : nullptr;
  }
  // The empty record goes into the map before the checks, so that each early return below leaves
  // the failure remembered.
  std::optional<DestructibleData>& record = records_[anEntry];
  const DataDictionary* set = DestructiblesSet();
  const DicEntry* entry = set ? set->Find(anEntry) : nullptr;
  const std::string where = "[DestructibleManager] Destructibles/" + anEntry;
  if (!entry || entry->type != EntryType::DICT) {
    Log::Error(where + " is not a dictionary; " + aFirstObject.Path() + " and the rest of its objects stay scenery");
    return nullptr;
  }
  const std::vector<FieldProblem> problems = CheckPresentFields(DestructibleData::DataFields(), entry->d());
  if (!problems.empty()) {
    Log::Error(where + ": " + problems.front().message + " (first object " + aFirstObject.Path() +
               "); its objects stay scenery");
    return nullptr;
  }
  DestructibleData data;
  // Set before parsing, so that a "type" in the entry itself wins over the entry's name.
  data.type = anEntry;
  GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
  record = data;
  return &*record;
}

bool DestructibleManager::HasEntry(const std::string& anEntry) const {
  const DataDictionary* set = DestructiblesSet();
  return set && set->Contains(anEntry);
}

GameObject* DestructibleManager::DebrisHolder() {
  // An object marked for destruction can still be reached through its handle; debris hung below it
  // now would go with it.
  if (!debrisHolder || debrisHolder->IsDestroying()) {
    World& world = World::Current();
    GameObject* holder = world.Find(kDebrisHolder);
    debrisHolder = holder && !holder->IsDestroying() ? holder : world.CreateObject(kDebrisHolder);
  }
  return debrisHolder.get();
}

MaterialPtr DestructibleManager::DebrisMaterial() {
  if (!debrisMaterialRead_) {
    // Set before loading, so a material that fails is neither tried nor warned about again.
    // Initialize does not reset it, and the result is kept from mission to mission.
    debrisMaterialRead_ = true;
    debrisMaterial_ = Loader::LoadMaterial(kDebrisMaterial);
    if (!debrisMaterial_) Log::Warning("[DestructibleManager] no material " + std::string(kDebrisMaterial));
  }
  return debrisMaterial_;
}

DestructibleCounts DestructibleManager::Counts() const {
  DestructibleCounts counts;
  // Taken from the counter, because a building that has gone can no longer be found through its
  // handle.
  counts.collapsed = collapsed_;
  for (const Handle<Destructible>& handle : destructibles) {
    const Destructible* destructible = handle.get();
    if (!destructible || destructible->IsDestroying() || destructible->gameObject().IsDestroying()) continue;
    // Asked first, since a building is a Destructible too and would otherwise be counted among the
    // props or the debris.
    if (const auto* building = dynamic_cast<const DestructibleBuilding*>(destructible)) {
      if (building->state == DestructibleBuilding::State::INACTIVE) ++counts.buildings;
      if (building->state == DestructibleBuilding::State::HIT_DESTROY ||
          building->state == DestructibleBuilding::State::DESTROY) {
        ++counts.collapsing;
      }
    } else if (destructible->destructibleData.destroyed) {
      ++counts.debris;
    } else {
      ++counts.props;
    }
  }
  return counts;
}

}  // namespace gorvak
