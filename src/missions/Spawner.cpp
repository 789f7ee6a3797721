#include "missions/Spawner.h"

#include <utility>

#include "data/Data.h"
#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"
#include "missions/SpawnerManager.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

// The set's dictionary in "Spawners", or none.
const DataDictionary* FindSpawnerSet(const std::string& name) {
  if (!Data::Get().Shared) return nullptr;
  const DicEntry* sets = Data::Get().Shared->Find("Spawners");
  if (!sets || sets->type != EntryType::DICT) return nullptr;
  const DicEntry* set = sets->d().Find(name);
  if (!set || set->type != EntryType::DICT) return nullptr;
  return &set->d();
}

// The one spawner that runs before the mission starts: the boss waits at
// its spawner from the beginning.
constexpr const char* kAlwaysActiveSpawner = "BigBoss";

// Frame steps summed in floats fall a hair short of a whole interval; what
// is left below this is due, so 2 s at 60 frames a second are 120 frames.
constexpr float kTimerSlack = 1e-4f;

}  // namespace

const FieldTable<Spawner>& Spawner::Fields() {
  static const FieldTable<Spawner> table = FieldTable<Spawner>().Add("spawner", &Spawner::spawner);
  return table;
}

// A copy (a template's spawner copied into the scene) gets its own record,
// so no two spawners ever share their counters.
Spawner::Spawner(const Spawner& other)
    : Behaviour(other),
      spawnerActive(other.spawnerActive),
      spawner(other.spawner),
      spawnerData(std::make_shared<SpawnerData>(*other.spawnerData)),
      targetData(other.targetData),
      dynamic(other.dynamic) {}

void Spawner::Initialize(std::shared_ptr<SpawnerData> aSpawnerData, bool active) {
  spawnerActive = active;
  spawnerData = aSpawnerData ? std::move(aSpawnerData) : std::make_shared<SpawnerData>();
  spawner = spawnerData->entry;
  dynamic = true;
}

void Spawner::Destroy() {
  SpawnerManager::Get().Unregister(*this);
  spawnerActive = false;
  if (World::HasCurrent()) World::Current().Destroy(&gameObject());
}

void Spawner::Start() {
  if (dynamic || spawner == "None") return;
  const DataDictionary* set = FindSpawnerSet(spawner);
  if (!set) {
    Log::Error("[Spawner] No such spawner (" + spawner + ") in SharedData.txt.");
    spawnerActive = false;
    return;
  }
  auto data = std::make_shared<SpawnerData>();
  data->entry = spawner;
  try {
    GenericFunctionsScript::ParseDictionaryToClass(*set, *data);
  } catch (const std::exception& error) {
    // A broken set leaves the spawner off for good, like a missing one.
    Log::Error("[Spawner] " + gameObject().Path() + ": the spawner set " + spawner + " is broken: " + error.what());
    spawnerActive = false;
    return;
  }
  data->intervalTimer = data->interval;
  spawnerData = std::move(data);
  SpawnerManager::Get().Register(*this);
  spawnerActive = spawner == kAlwaysActiveSpawner;
}

void Spawner::Update() {
  if (!spawnerActive || backedOff_) return;
  SpawnerManager& manager = SpawnerManager::Get();
  SpawnerData& data = *spawnerData;
  targetData = manager.links.getTargetData(gameObject());
  data.inRange = targetData.target && targetData.distance <= data.range;
  if (!data.inRange || data.amount <= 0) return;
  data.intervalTimer -= Time::deltaTime();
  if (data.intervalTimer > kTimerSlack) return;
  data.intervalTimer = data.interval;
  const PlacementResult result = manager.Spawn(gameObject(), data);
  if (result == PlacementResult::Failed) {
    // Asking again would fail again (and might leave half-built units
    // behind each time): say so once and wait for the next mission.
    Log::Error("[Spawner] " + gameObject().Path() + " could not place " + data.subType + " (" + spawner +
               "); it stops for this mission.");
    backedOff_ = true;
    return;
  }
  if (result != PlacementResult::Placed) return;  // refused: again after the next interval
  if (!data.unlimitedAmount) data.amount -= 1;
  if (data.amount == 0) {
    Log::Info("[Spawner] " + gameObject().Path() + " placed all its " + data.subType + " units");
    Destroy();
  }
}

}  // namespace gorvak
