// What the missions are made of: each playable mission has its entry, its
// sky and its branches in the city; every spawner names a set that exists,
// places only what its mission's enemy set allows, stands on open ground
// near the mission's start, and together they can place half as much again
// as the mission's enemy target.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestTempDir.h"
#include "CityFixture.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/TriggerInterface.h"
#include "missions/Spawner.h"
#include "missions/SpawnerData.h"
#include "missions/SpawnerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"
#include "vehicles/VehicleManager.h"

namespace gorvak::test {
namespace {

// The ordinary enemies and the whole enemy group; a member of the group that
// is not an ordinary enemy is the boss.
const std::set<std::string> kOrdinaryEnemies = {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored"};
// EnemyZelka is the one name here that the ordinary set lacks, so it is the boss by the rule
// above. A new ordinary enemy must go into both sets, or it would be treated as a boss.
const std::set<std::string> kEnemyGroup = {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored", "EnemyZelka"};
// Names the game makes or looks up at run time.
const std::set<std::string> kReservedNames = {"Spawners", "Spawner", "PickUps", "Characters", "Vehicles"};

// Allowed distance in metres from a mission's start to its enemy spawners, measured over the
// ground. The farther limit also serves as the least distance between a mission's own start and
// the square.
constexpr float kNearest = 20.0f;
constexpr float kFarthest = 60.0f;

std::string ReadAssetText(const std::string& path) {
  return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path);
}

// Walks the whole tree depth first, whether or not an object is active, and takes several spawners
// from one object. It appends without clearing, so callers can add the vehicles' spawners to a
// list already begun. The pointers belong to the scene and last only as long as their objects.
void CollectSpawners(const GameObject& object, std::vector<const Spawner*>& found) {
  for (const Spawner* spawner : object.GetComponents<Spawner>()) found.push_back(spawner);
  for (const auto& child : object.children()) CollectSpawners(*child, found);
}

// A vehicle's own holder of the squads it carries is its child "Spawners",
// as every vehicle template names it.
bool IsVehicleSpawners(const GameObject& object) {
  // A root object has no parent, so this can be null; the next test covers that before the name is
  // read.
  const GameObject* vehicle = object.parent();
  if (object.name() != "Spawners" || !vehicle || !vehicle->name().ends_with("_Prefab")) return false;
  const DicEntry* vehicles = Data::Get().Shared ? Data::Get().Shared->Find("Vehicles") : nullptr;
  // Cuts off the seven characters of "_Prefab", which ends_with has just confirmed: "Tank_Prefab"
  // gives "Tank".
  const std::string key = vehicle->name().substr(0, vehicle->name().size() - 7);
  // The suffix alone is not enough, since other objects such as Skybox_Prefab carry it too; the
  // remaining name must be a known vehicle.
  return vehicles && vehicles->type == EntryType::DICT && vehicles->d().Find(key);
}

void CollectNames(const GameObject& object, std::vector<std::string>& paths, const std::set<std::string>& names) {
  // An excused holder is left out of the list, but its children are still searched.
  if (names.count(object.name()) && !IsVehicleSpawners(object)) paths.push_back(object.Path());
  for (const auto& child : object.children()) CollectNames(*child, paths, names);
}

// Distance over the ground with height ignored: points 3 m apart in x, 4 m in z and 40 m in height
// are 5 m apart.
float Leveled(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class MissionContentTest : public CityFixture {
 protected:
  // Fills the shared data before the engine starts and the scene loads, so objects of the scene
  // can already find their sets.
  void SetUp() override {
    Data::Get().Initialize(ReadAssetText("Texts/Globals.txt"), ReadAssetText("SharedData.txt"));
    StartEngine(false);
    LoadScene("Game");
  }
  // The fixture takes down its part first and the game state is reset afterwards, so whatever is
  // being taken down can still reach that state.
  void TearDown() override {
    CityFixture::TearDown();
    gameState_.Reset();
  }

  static const DataDictionary& Set(const std::string& name) { return Data::Get().Shared->At(name).d(); }

  // Parses a fresh copy on each call. At presumes the set exists, which is why the placing test
  // asks Contains first.
  static SpawnerData SpawnerSet(const std::string& name) {
    SpawnerData data;
    GenericFunctionsScript::ParseDictionaryToClass(Set("Spawners").At(name).d(), data);
    return data;
  }

  MissionData Mission(int n) const {
    MissionData data;
    GenericFunctionsScript::ParseDictionaryToClass(Set("Missions").At("Mission" + std::to_string(n)).d(), data);
    return data;
  }

  // Branch(3, "Units") looks up "Mission/Mission3/Units", and an empty part gives the mission's
  // own root. Inactive objects are included because missions are stored switched off. Null means
  // the part is absent, which is allowed for the optional "GorvakSpawn".
  GameObject* Branch(int n, const std::string& part = "") {
    const std::string path = "Mission/Mission" + std::to_string(n) + (part.empty() ? "" : "/" + part);
    return world().FindIncludingInactive(path);
  }

  GameState gameState_;
};

TEST_F(MissionContentTest, EveryPlayableMissionHasItsEntrySkyAndBranches) {
  // With a count of zero the loop would not run at all and the test would pass without checking a
  // mission.
  ASSERT_GE(GameData::Get().loopMissionsAt, 1);
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    SCOPED_TRACE("Mission" + std::to_string(n));
    const DicEntry* entry = Set("Missions").Find("Mission" + std::to_string(n));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->d().Contains("ambientStyle"));
    EXPECT_TRUE(Set("AmbientStyle").Contains(entry->d().At("ambientStyle").s()));
    ASSERT_NE(Branch(n), nullptr);
    EXPECT_FALSE(Branch(n)->activeSelf());
    for (const char* part : {"Misc", "Units", "Traffic", "EnemySpawners", "HiddenPackage"}) {
      EXPECT_NE(Branch(n, part), nullptr) << part;
    }
    const GameObject* package = Branch(n, "HiddenPackage");
    ASSERT_NE(package, nullptr);
    const Spawner* spawner = package->GetComponent<Spawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->spawner, "HiddenPackage");
  }
  // The level's own package went into the missions.
  for (const auto& root : world().roots()) EXPECT_NE(root->name(), "HiddenPackage");
}

TEST_F(MissionContentTest, EverySpawnerPlacesWhatItsMissionAllowsAndEnoughOfIt) {
  const glm::vec3 defaultStart = world().Find("GorvakSpawnDefault")->transform().position();
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    SCOPED_TRACE("Mission" + std::to_string(n));
    const MissionData mission = Mission(n);
    const std::set<std::string> allowed(mission.enemySet.begin(), mission.enemySet.end());
    const GameObject* ownStart = Branch(n, "GorvakSpawn");
    // A mission without a start of its own begins at the square, and its spawners are measured
    // from there.
    const glm::vec3 start = ownStart ? ownStart->transform().position() : defaultStart;
    if (ownStart) {
      EXPECT_GT(Leveled(start, defaultStart), kFarthest) << "its own start is away from the square";
    }

    std::vector<const Spawner*> spawners;
    CollectSpawners(*Branch(n, "EnemySpawners"), spawners);
    ASSERT_FALSE(spawners.empty());
    std::map<std::string, int> placeable;  // enemy kind -> units
    std::vector<SpawnerData> bosses;
    for (const Spawner* spawner : spawners) {
      const std::string where = spawner->gameObject().Path();
      ASSERT_TRUE(Set("Spawners").Contains(spawner->spawner)) << where;
      const SpawnerData data = SpawnerSet(spawner->spawner);
      EXPECT_EQ(data.type, SpawnerTypes::Enemy) << where;
      EXPECT_TRUE(allowed.count(data.subType)) << where << " places " << data.subType;
      // An unlimited spawner would make the sum of amounts below meaningless.
      EXPECT_FALSE(data.unlimitedAmount) << where;
      const float distance = Leveled(spawner->transform().position(), start);
      EXPECT_GE(distance, kNearest) << where;
      EXPECT_LE(distance, kFarthest) << where;
      // Adds up units per enemy kind over all the mission's spawners; two squads of 5 "EnemySuit"
      // make 10. The boss is kept apart because it is judged by the number of its spawners.
      if (kOrdinaryEnemies.count(data.subType)) placeable[data.subType] += data.amount;
      if (data.subType == mission.target && !kOrdinaryEnemies.count(data.subType)) bosses.push_back(data);
    }

    const bool groupTarget = mission.target == "Enemy";
    // "Enemy" counts the whole group, "EnemySuit" a single kind, "EnemyZelka" the boss. A target
    // that is none of these, such as a vehicle, gets no count check here.
    const bool bossTarget = kEnemyGroup.count(mission.target) && !kOrdinaryEnemies.count(mission.target);
    if (bossTarget) {
      ASSERT_EQ(bosses.size(), 1u) << "one spawner of the boss";
      EXPECT_EQ(bosses[0].amount, 1);
    } else if (groupTarget || kOrdinaryEnemies.count(mission.target)) {
      int reach = 0;
      for (const auto& [kind, units] : placeable) {
        if (groupTarget || kind == mission.target) reach += units;
      }
      // One and a half times the target without fractions: a target of 15 needs 2 * reach to be at
      // least 45, so 23 units pass and 22, giving 44, do not.
      EXPECT_GE(2 * reach, 3 * mission.targetAmount) << "can place " << reach << " of " << mission.targetAmount;
    }
  }
}

TEST_F(MissionContentTest, SpawnersAndStartsStandOnOpenGround) {
  std::vector<const GameObject*> points;
  std::vector<const GameObject*> airborne;
  std::vector<const Spawner*> spawners;
  CollectSpawners(*world().FindIncludingInactive("Mission"), spawners);
  for (const Spawner* spawner : spawners) {
    // A jet comes in flying: its spawner hangs in the open sky.
    const SpawnerData data = SpawnerSet(spawner->spawner);
    // The vehicle's type is looked up only for vehicle spawners; an enemy's or pickup's subType
    // has no entry among the vehicles.
    const bool jet = data.type == SpawnerTypes::Vehicle &&
                     Set("Vehicles").At(data.subType).d().At("type").s() == "Plane";
    (jet ? airborne : points).push_back(&spawner->gameObject());
  }
  for (const GameObject* point : airborne) {
    RaycastHit hit;
    const glm::vec3 at = point->transform().position();
    // No hit within 1000 m is fine for a jet. If something does lie below, it must be more than
    // 100 m down.
    if (Physics::Raycast(at, {0, -1, 0}, hit, 1000.0f, Layers::kEverything)) {
      EXPECT_GT(at.y - hit.point.y, 100.0f) << point->Path() << " over " << hit.collider->gameObject().Path();
    }
  }
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    // Missions that begin at the square have no start of their own to add.
    if (const GameObject* start = Branch(n, "GorvakSpawn")) points.push_back(start);
  }
  // Keeps the loop below from passing on a nearly empty list.
  ASSERT_GE(points.size(), 20u);
  for (const GameObject* point : points) {
    const glm::vec3 at = point->transform().position();
    RaycastHit hit;
    // Casts from 30 m above the point to 10 m below it, so anything overhead is hit first. A point
    // beneath an 8 m roof gives a hit 8 m too high and fails the height check.
    ASSERT_TRUE(Physics::Raycast(at + glm::vec3(0, 30, 0), {0, -1, 0}, hit, 40.0f, Layers::kEverything))
        << point->Path();
    EXPECT_NE(hit.collider->gameObject().layer(), GameLayers::kBuildings)
        << point->Path() << " is under " << hit.collider->gameObject().Path();
    EXPECT_NEAR(hit.point.y, at.y, 0.6f) << point->Path() << " over " << hit.collider->gameObject().Path();
  }
}

TEST_F(MissionContentTest, SwitchingEachMissionOnRegistersItsSpawnersWithoutAnError) {
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    SCOPED_TRACE("Mission" + std::to_string(n));
    // A fresh manager for each mission, so the count below holds no spawners of the mission
    // before. The log capture starts after Initialize and hears just the switching on and the
    // first frame.
    SpawnerManager::Get() = SpawnerManager{};
    SpawnerManager::Get().Initialize();
    LogCapture log;
    Branch(n)->SetActive(true);
    engine->Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    std::vector<const Spawner*> spawners;
    CollectSpawners(*Branch(n), spawners);
    // The squads in the mission's vehicles, which now stand on the street.
    for (const Handle<GameObject>& vehicle : VehicleManager::Get().vehicles) {
      // Vehicles still under the branch were already searched with it; taking them again would
      // count their squads twice and spoil the comparison. The handle is tested first because its
      // vehicle may be gone.
      if (vehicle && !vehicle->IsChildOf(*Branch(n))) CollectSpawners(*vehicle, spawners);
    }
    EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), spawners.size());
    for (const Spawner* spawner : spawners) {
      // "BigBoss" is the one set that runs as soon as its mission is switched on; the others wait
      // for the mission to start.
      EXPECT_EQ(spawner->spawnerActive, spawner->spawner == "BigBoss") << spawner->gameObject().Path();
    }
    Branch(n)->SetActive(false);
  }
  // The manager is shared by the whole process, so later tests get an empty one.
  SpawnerManager::Get() = SpawnerManager{};
}

// Each mission set up on the city as the game does it: the hero starts at
// the mission's own start (or the square's), its spawners register switched
// off, run from the start of the mission and stop at its end.
TEST_F(MissionContentTest, EachMissionSetsUpStartsAndEndsItsSpawnersWithoutAnError) {
  // Keeps the store in memory, so setting up and ending missions neither reads nor changes saved
  // progress on disk.
  PersistentStore::OpenInMemory();
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    SCOPED_TRACE("Mission" + std::to_string(n));
    MissionManager::Get() = MissionManager{};
    SpawnerManager::Get() = SpawnerManager{};
    std::string heroAt;
    // Stands in for placing the hero: it notes which start was chosen and refuses, so the test
    // needs no hero in the world.
    MissionManager::Get().calls.addHero = [&](GameObject& aSpawnObject) {
      heroAt = aSpawnObject.Path();
      return PlacementResult::Refused;
    };
    // An empty function in place of the camera set-up, which this test does not look at.
    MissionManager::Get().calls.cameraSettings = [](std::string_view) {};
    LogCapture log;
    MissionManager::Get().SetupMission(n);
    engine->Step();  // the mission's spawners start
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Expects the mission's own start where the branch has one and the square's otherwise, the
    // same choice the placing test makes when it measures distances.
    EXPECT_EQ(heroAt, Branch(n, "GorvakSpawn") ? "Mission/Mission" + std::to_string(n) + "/GorvakSpawn"
                                               : std::string("GorvakSpawnDefault"));
    std::vector<const Spawner*> spawners;
    CollectSpawners(*Branch(n), spawners);
    // The squads in the mission's vehicles, which now stand on the street.
    for (const Handle<GameObject>& vehicle : VehicleManager::Get().vehicles) {
      if (vehicle && !vehicle->IsChildOf(*Branch(n))) CollectSpawners(*vehicle, spawners);
    }
    // Fatal, because the checks that follow speak for the registered spawners only if this list
    // matches them in number.
    ASSERT_EQ(SpawnerManager::Get().SpawnerCount(), spawners.size());
    for (const Spawner* spawner : spawners) EXPECT_EQ(spawner->spawnerActive, spawner->spawner == "BigBoss");
    MissionManager::Get().StartMission();
    // Starting the mission must switch on the waiting spawners and leave the boss's running.
    for (const Spawner* spawner : spawners) EXPECT_TRUE(spawner->spawnerActive);
    MissionManager::Get().AbortMission();
    // Reads the same pointers after the abort, so the test relies on ending a mission to stop and
    // unregister its spawners without destroying them.
    for (const Spawner* spawner : spawners) EXPECT_FALSE(spawner->spawnerActive);
    EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  MissionManager::Get() = MissionManager{};
  SpawnerManager::Get() = SpawnerManager{};
}

TEST_F(MissionContentTest, TheBossMissionHasItsEntranceTriggerAndView) {
  const GameObject* zelka = Branch(10, "Zelka");
  ASSERT_NE(zelka, nullptr);
  EXPECT_EQ(zelka->layer(), GameLayers::kTriggers);
  const BoxCollider* box = zelka->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  // Compares the size in the world: a box of 12 at scale 1 and a box of 1 at scale 12 both pass.
  EXPECT_EQ(box->size() * zelka->transform().lossyScale(), glm::vec3(12.0f));
  const TriggerInterface* trigger = zelka->GetComponent<TriggerInterface>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->triggerName.empty() || trigger->triggerName == "Zelka");
  EXPECT_NE(Branch(10, "ZelkaCamera_Dummy"), nullptr);
}

TEST_F(MissionContentTest, NothingAuthoredTakesANameTheGameMakes) {
  std::vector<std::string> clashes;
  for (const auto& root : world().roots()) CollectNames(*root, clashes, kReservedNames);
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(clashes.empty()) << clashes.front();
}

TEST_F(MissionContentTest, TheSharedSetsTheMissionsRelyOn) {
  EXPECT_FLOAT_EQ(Set("Misc").At("MusicPauseVolume").f(), 0.25f);
  EXPECT_FLOAT_EQ(Set("Misc").At("MusicVolume").f(), 0.8f);
  EXPECT_EQ(Set("PickUps").At("Score").d().At("value").i(), 0);
  EXPECT_EQ(Set("PickUps").At("Score").d().At("sound").s(), "None");
  // Maps each squad's set to the enemy it places; the loop holds all four to the same limits, so a
  // retuned squad must stay within 4 to 6 units and 3 to 5 for its interval.
  const std::map<std::string, std::string> squads = {
      {"SuitSquad", "EnemySuit"}, {"SwatSquad", "EnemySwat"}, {"SoldierSquad", "EnemySoldier"},
      {"ArmoredSquad", "EnemyArmored"}};
  for (const auto& [name, kind] : squads) {
    SCOPED_TRACE(name);
    const SpawnerData squad = SpawnerSet(name);
    EXPECT_EQ(squad.type, SpawnerTypes::Enemy);
    EXPECT_EQ(squad.subType, kind);
    EXPECT_GE(squad.amount, 4);
    EXPECT_LE(squad.amount, 6);
    EXPECT_GE(squad.interval, 3.0f);
    EXPECT_LE(squad.interval, 5.0f);
    EXPECT_FLOAT_EQ(squad.range, 45.0f);
    EXPECT_EQ(squad.minMaxOffset, glm::vec2(1.0f, 4.0f));
    EXPECT_EQ(squad.rotation, SpawnerRotation::Random);
  }
  const SpawnerData package = SpawnerSet("HiddenPackage");
  EXPECT_EQ(package.type, SpawnerTypes::PickUp);
  EXPECT_EQ(package.subType, "HiddenPackage");
  EXPECT_EQ(package.amount, 1);
  EXPECT_FLOAT_EQ(package.interval, 0.1f);
  EXPECT_FLOAT_EQ(package.range, 25.0f);
  EXPECT_EQ(package.rotation, SpawnerRotation::None);
  // These two words must stay free and may not name a spawner set.
  for (const char* reserved : {"None", "Random"}) EXPECT_FALSE(Set("Spawners").Contains(reserved));
}

}  // namespace
}  // namespace gorvak::test
