/*
 * Keeps the list of running spawners, makes new ones at run time and works out where each unit
 * goes. A spawner's Update calls Spawn when its interval is over; Spawn draws one offset, derives
 * position and rotation, and passes the result to the link for the unit's type. The
 * PlacementResult goes back to the spawner, which decides whether to count down, retry or stop.
 * Scene spawners enter the list from their own Start and run-time ones from AddSpawner, and both
 * leave it through Spawner::Destroy.
 */
#include "missions/SpawnerManager.h"

#include <algorithm>
#include <cmath>

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "missions/Spawner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

constexpr const char* kSpawnerHolderName = "Spawners";
constexpr const char* kRunTimeSpawnerName = "Spawner";
constexpr const char* kNone = "None";
constexpr const char* kRandom = "Random";

// Below this length an offset has no direction to face along.
constexpr float kShortestFacingOffset = 1e-4f;

// Null when the shared data, the section or the set is absent or of another kind; the type is
// checked before d() is used.
const DataDictionary* FindSet(const std::string& aType) {
  if (!Data::Get().Shared) return nullptr;
  const DicEntry* sets = Data::Get().Shared->Find("Spawners");
  if (!sets || sets->type != EntryType::DICT) return nullptr;
  const DicEntry* set = sets->d().Find(aType);
  return set && set->type == EntryType::DICT ? &set->d() : nullptr;
}

}  // namespace

// Always makes a new holder. Spawners already listed are switched off, while one that starts later
// sets its own flag in Start.
void SpawnerManager::Initialize() {
  spawnerHolder = World::Current().CreateObject(kSpawnerHolderName);
  for (const Handle<Spawner>& spawner : spawners) {
    if (spawner) spawner->spawnerActive = false;
  }
}

// Reaches run-time spawners too. One that has backed off stays idle even when switched on, as its
// Update checks for that as well.
void SpawnerManager::SetSpawnersActive(bool aBool) {
  for (const Handle<Spawner>& spawner : spawners) {
    if (spawner) spawner->spawnerActive = aBool;
  }
}

// Only the list is emptied: the spawners and the holder live on, but SetSpawnersActive no longer
// reaches them.
void SpawnerManager::Reset() { spawners = {}; }

void SpawnerManager::ForgetScene() {
  spawners = {};
  // With the handle cleared, Holder makes a new object the next time one is needed.
  spawnerHolder = {};
}

void SpawnerManager::Register(Spawner& aSpawner) {
  if (std::find(spawners.begin(), spawners.end(), &aSpawner) == spawners.end()) spawners.emplace_back(&aSpawner);
}

// Does nothing for a spawner that was never listed, such as one whose set was missing at Start.
void SpawnerManager::Unregister(const Spawner& aSpawner) {
  std::erase_if(spawners, [&](const Handle<Spawner>& spawner) { return spawner.get() == &aSpawner; });
}

// Entries whose spawner has gone may still be in the list, so its size would count too many.
std::size_t SpawnerManager::SpawnerCount() const {
  return static_cast<std::size_t>(
      std::count_if(spawners.begin(), spawners.end(), [](const Handle<Spawner>& s) { return bool(s); }));
}

GameObject& SpawnerManager::Holder() {
  // Spawners left behind before any mission set-up still get a holder.
  if (!spawnerHolder) spawnerHolder = World::Current().CreateObject(kSpawnerHolderName);
  return *spawnerHolder;
}

std::shared_ptr<SpawnerData> SpawnerManager::AddSpawner(const std::string& aType, const glm::vec3& aPosition) {
  if (aType == kNone) return nullptr;
  const DataDictionary* set = FindSet(aType);
  if (!set) {
    Log::Error("[SpawnerManager] No such spawner (" + aType + ") in SharedData.txt.");
    return nullptr;
  }
  // The record first: a broken set raises before anything is made.
  auto data = std::make_shared<SpawnerData>();
  data->entry = aType;
  GenericFunctionsScript::ParseDictionaryToClass(*set, *data);
  // The first unit waits a full interval, whatever timer the set holds: with an interval of 2 it
  // is due after 2 s in range.
  data->intervalTimer = data->interval;

  GameObject* object = World::Current().CreateObject(kRunTimeSpawnerName);
  object->transform().SetPosition(aPosition);
  auto* spawner = object->AddComponent<Spawner>();
  // Marks the spawner as dynamic, so its Start returns early and does not look up a set again.
  spawner->Initialize(data, true);
  object->SetParent(&Holder());
  // Needed here because Start, which registers scene spawners, skips dynamic ones.
  Register(*spawner);
  // The spawner runs on this same record, so the caller sees its amount and timer change.
  return data;
}

void SpawnerManager::AddSpawners(const glm::vec3& aPosition, const std::vector<std::string>& aSpawners) {
  if (aSpawners.empty()) return;
  // "Random" anywhere in the list turns the whole list into a single draw.
  if (std::find(aSpawners.begin(), aSpawners.end(), kRandom) != aSpawners.end()) {
    std::vector<std::string> choices = aSpawners;  // the thing's own list stays as it is
    const std::string chosen = GetRandomSpawnerFromList(choices);
    if (!chosen.empty()) AddSpawner(chosen, aPosition);
    return;
  }
  for (const std::string& name : aSpawners) AddSpawner(name, aPosition);
}

std::string SpawnerManager::GetRandomSpawnerFromList(std::vector<std::string>& aSpawners) {
  auto random = std::find(aSpawners.begin(), aSpawners.end(), kRandom);
  if (random != aSpawners.end()) aSpawners.erase(random);
  if (aSpawners.empty()) {
    Log::Error("[SpawnerManager] A spawner list holds Random and nothing to choose from; no spawner is added.");
    return {};
  }
  // A name listed twice is twice as likely. The index relies on Range leaving out its upper bound:
  // three names need 0 to 2.
  return aSpawners[static_cast<std::size_t>(Random::Range(0, static_cast<int>(aSpawners.size())))];
}

PlacementResult SpawnerManager::Spawn(GameObject& aSpawnObject, const SpawnerData& spawnerData) {
  SpawnData spawnData;
  spawnData.gameObject = &aSpawnObject;
  // Drawn once and used for both position and rotation, so a unit told to face away from the
  // spawner turns along the offset it really stands at.
  spawnData.offset = GetOffset(spawnerData.minMaxOffset);
  spawnData.position = GetPosition(aSpawnObject, spawnData.offset, spawnerData);
  spawnData.rotation = GetRotation(spawnerData.rotation, aSpawnObject, spawnData.offset);
  switch (spawnerData.type) {
    case TYPES::PickUp:
      // A pickup takes only the position; the rotation is not passed on.
      return links.addPickUp(spawnerData.subType, spawnData.position);
    case TYPES::Vehicle:
      return links.addVehicle(spawnerData.subType, spawnData);
    case TYPES::Enemy:
      return links.addCharacter(spawnerData.subType, spawnData);
  }
  // Reached only by a value outside the enum; Failed makes the spawner stop.
  return PlacementResult::Failed;
}

glm::vec3 SpawnerManager::GetOffset(const glm::vec2& minMaxOffset) {
  const glm::vec2 direction = Random::InsideUnitCircle();
  const float length = Random::Range(minMaxOffset.x, minMaxOffset.y);
  // The drawn point lies flat on the ground plane, and its own length counts too: point (0.3, 0.4)
  // with length 4 gives (1.2, 0, 1.6), 2 units out.
  return {direction.x * length, 0.0f, direction.y * length};
}

glm::vec3 SpawnerManager::GetPosition(const GameObject& aSpawnObject, const glm::vec3& anOffset,
                                      const SpawnerData& aSpawnerData) {
  const Transform& transform = aSpawnObject.transform();
  const glm::vec3 origin = transform.position();
  // In GameObject mode the offset is ignored here, though the SpawnData still carries it.
  if (aSpawnerData.rotation != ROTATION::GameObject) return origin + anOffset;
  // Units line up across the spawner and at whole-unit steps in front of it.
  const float across = Random::Range(-aSpawnerData.minMaxOffset.x, aSpawnerData.minMaxOffset.x);
  // With minMaxOffset (3, 5) a unit stands up to 3 to either side, and a draw of 4.7 puts it 4
  // ahead.
  const float ahead = std::trunc(Random::Range(0.0f, aSpawnerData.minMaxOffset.y));
  return origin + transform.right() * across + transform.forward() * ahead;
}

glm::quat SpawnerManager::GetRotation(ROTATION aRotation, const GameObject& aSpawnObject,
                                      const glm::vec3& anOffsetPosition) {
  const glm::quat own = aSpawnObject.transform().rotation();
  // A zero offset points nowhere: such a unit faces as the spawner does.
  const bool pointsSomewhere = glm::length(anOffsetPosition) >= kShortestFacingOffset;
  switch (aRotation) {
    case ROTATION::None:
      return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    case ROTATION::Random:
      return Random::Rotation();
    case ROTATION::GameObject:
      return own;
    case ROTATION::Offset:
      // The length check also keeps normalize from dividing by zero. Offset (3, 0, 4) faces along
      // (0.6, 0, 0.8); InverseOffset faces the opposite way.
      return pointsSomewhere ? LookRotation(glm::normalize(anOffsetPosition)) : own;
    case ROTATION::InverseOffset:
      return pointsSomewhere ? LookRotation(glm::normalize(-anOffsetPosition)) : own;
  }
  return own;
}

// Describes an object that already stands in the world, so nothing is drawn and the offset stays
// zero.
SpawnData SpawnerManager::GetExistingSpawnData(GameObject* aParent, const GameObject& anObject) {
  SpawnData spawnData;
  spawnData.gameObject = aParent;
  spawnData.position = anObject.transform().position();
  spawnData.rotation = anObject.transform().rotation();
  return spawnData;
}

// With aState true, units not yet placed count as destroyed targets: an amount of 3 reports
// subType three times with the same score. With false the spawners go without being counted.
void SpawnerManager::DestroySpawners(GameObject* anObject, bool aState) {
  if (!anObject) return;
  for (Spawner* spawner : anObject->GetComponentsInChildren<Spawner>()) {
    const SpawnerData& data = *spawner->spawnerData;
    if (aState) {
      const std::int32_t score = GetScore(data);
      for (std::int32_t unit = 0; unit < data.amount; ++unit) links.processTarget(data.subType, score);
    }
    // Last, because data refers to the record this spawner holds. Destroy also erases from
    // `spawners`, which is why the loop walks the object's components instead.
    spawner->Destroy();
  }
}

std::int32_t SpawnerManager::GetScore(const SpawnerData& aSpawnerData) {
  switch (aSpawnerData.type) {
    case TYPES::Vehicle:
      return Data::Get().Shared->At("Vehicles").d().At(aSpawnerData.subType).d().At("score").i();
    case TYPES::Enemy:
      return Data::Get().Shared->At("Characters").d().At(aSpawnerData.subType).d().At("score").i();
    // Pickups score nothing, so no data entry is read for them.
    case TYPES::PickUp:
      return 0;
  }
  return 0;
}

}  // namespace gorvak
