// Booking destroyed things: score, cash for kills, medals, the counters and
// the completion of the mission; and the target picture AI works from.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MissionFixture.h"
#include "characters/CharacterData.h"
#include "characters/GadgetManager.h"
#include "characters/GadgetOwner.h"
#include "characters/VehicleUser.h"
#include "missions/TargetManager.h"

namespace gorvak::test {
namespace {

// A hero as far as his gadgets go.
class GadgetCarrier : public Behaviour, public GadgetOwner {
 public:
  // Owns the gadgets. OwnedGadgets hands out a view of this vector, not a copy, so a view taken
  // earlier must not be used after a gadget has been added.
  std::vector<std::unique_ptr<Gadget>> gadgets;
  std::span<const std::unique_ptr<Gadget>> OwnedGadgets() const override { return gadgets; }
};

class TargetTest : public MissionFixture {
 protected:
  // The hero from now on owns the gadget of that name, collected as a
  // pickup gives it.
  void GiveHeroGadget(std::string_view aGadget) {
    auto* hero = Make("Gorvak_Prefab")->AddComponent<GadgetCarrier>();
    hero->gadgets.push_back(GadgetManager::CreateGadget(aGadget));
    hero->gadgets.back()->Initialize(heroData_, {});
    // Makes this carrier the hero the mission code looks up; until then the gadget would have no
    // effect on ProcessTarget.
    Scripts::Get().gorvak = hero;
  }

  // Passed to each gadget's Initialize. As a member it lives as long as the test, so a gadget that
  // keeps hold of it does not outlast it.
  CharacterData heroData_;
};

struct Kill {
  const char* type;
  std::int32_t score;
};

TEST_F(TargetTest, TheTargetCountDecidesTheEndOfTheMission) {
  struct Row {
    int mission;  // 1: "Enemy" x5, 2: "TrafficTaxi" x3
    std::vector<Kill> kills;
    MissionState state;
    std::int32_t targetsLeft;
  };
  // In the second row only the three suits count towards the "Enemy" group, leaving 5 - 3 = 2:
  // neither the taxi nor "EnemyBigBoss" belongs to it, despite the latter's name.
  const Row rows[] = {
      // The group counts its kinds together and completes on the fifth.
      {1,
       {{"EnemySuit", 10}, {"EnemySwat", 10}, {"EnemySoldier", 10}, {"EnemyArmored", 10}, {"EnemyZelka", 10}},
       MissionState::Completed,
       0},
      {1,
       {{"EnemySuit", 10}, {"EnemySuit", 10}, {"TrafficTaxi", 10}, {"EnemySuit", 10}, {"EnemyBigBoss", 10}},
       MissionState::InProgress,
       2},
      {2, {{"TrafficTaxi", 5}, {"TrafficTaxi", 5}, {"TrafficBus", 5}}, MissionState::InProgress, 1},
      {2, {{"TrafficTaxi", 5}, {"TrafficTaxi", 5}, {"TrafficTaxi", 5}}, MissionState::Completed, 0},
      // After the end nothing more is booked.
      {2, {{"TrafficTaxi", 5}, {"TrafficTaxi", 5}, {"TrafficTaxi", 5}, {"TrafficTaxi", 5}}, MissionState::Completed, 0},
  };
  for (const Row& row : rows) {
    // The manager is one object shared by all rows, so it is replaced before each; otherwise the
    // state and counters of the last mission would carry over.
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    Play(row.mission);
    for (const Kill& kill : row.kills) MissionManager::Get().ProcessTarget(kill.type, kill.score);
    EXPECT_EQ(MissionManager::Get().missionState, row.state) << row.mission;
    EXPECT_EQ(MissionManager::Get().missionData->targetsLeft, row.targetsLeft) << row.mission;
    world().DestroySceneObjects();
    // The step lets the destruction take effect before the next row builds its level.
    engine_->Step();
  }
}

TEST_F(TargetTest, NothingIsBookedBeforeTheStartOrAfterTheEnd) {
  std::vector<int> medals;
  Scripts::Get().medalsManager = std::make_unique<RecordingMedals>(medals);
  BuildLevel();
  MissionManager::Get().SetupMission(1);
  // With this gadget a kill would also pay cash if it were booked, so the zero cash below is a
  // real check. The two kills fall before StartMission and after AbortMission.
  GiveHeroGadget("CashForKills");
  MissionManager::Get().ProcessTarget("EnemySuit", 100);
  MissionManager::Get().StartMission();
  MissionManager::Get().AbortMission();
  MissionManager::Get().ProcessTarget("EnemySuit", 100);
  EXPECT_EQ(MissionManager::Get().missionData->score, 0);
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_TRUE(MissionManager::Get().targetProgress.empty());
  EXPECT_TRUE(medals.empty());
}

TEST_F(TargetTest, ScoreIsBookedOnceAndCashForKillsPaysForEnemiesOnly) {
  struct Row {
    bool gadget;
    Kill kill;
    std::int32_t cash;
  };
  for (const Row row :
       {Row{true, {"EnemySuit", 100}, 100}, Row{false, {"EnemySuit", 100}, 0}, Row{true, {"TrafficTaxi", 100}, 0}}) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    // Cash lives in GameData, not in the manager replaced above, so it has to be cleared for each
    // row as well.
    GameData::Get().cash = 0;
    RecordingBehaviour* hud = AddRecorder("GamePanel");
    Scripts::Get().gamePanel = hud;
    Play();
    if (row.gadget) GiveHeroGadget("CashForKills");
    MissionManager::Get().ProcessTarget(row.kill.type, row.kill.score);
    EXPECT_EQ(MissionManager::Get().missionData->score, 100);
    EXPECT_EQ(GameData::Get().cash, row.cash);
    ASSERT_FALSE(hud->calls.empty());
    // Only the first call is compared, because an enemy also sends a kill streak call after the
    // score.
    EXPECT_EQ(hud->calls[0], "PickUp Score 100") << "the HUD shows the gain and adds nothing";
    world().DestroySceneObjects();
    engine_->Step();
  }
}

TEST_F(TargetTest, EachTypeAdvancesItsMedals) {
  struct Row {
    const char* type;
    std::vector<int> medals;
  };
  // The name alone does not decide: "MammothTank" contains "Tank" but advances no medal, while the
  // barrel depot advances two, one as a building and one for its barrels. The order of the medals
  // is compared too.
  const Row rows[] = {
      {"EnemySuit", {Medal::THEBUTCHER}},
      {"BuildingRedBarrelDepot", {Medal::DESTROYEROFWORLDS, Medal::REDBARRELRAGE}},
      {"Tank", {Medal::TANKBUSTER}},
      {"MammothTank", {}},
      {"RedBarrel", {Medal::REDBARRELRAGE}},
      {"TrafficTaxi", {}},
  };
  for (const Row& row : rows) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    std::vector<int> medals;
    Scripts::Get().medalsManager = std::make_unique<RecordingMedals>(medals);
    Play();
    MissionManager::Get().ProcessTarget(row.type, 1);
    EXPECT_EQ(medals, row.medals) << row.type;
    // Progress is kept under the exact type name, also for types without a medal. Indexing a
    // missing entry would create it with 0, so the 1 proves it was booked.
    EXPECT_EQ(MissionManager::Get().targetProgress[row.type], 1);
    world().DestroySceneObjects();
    engine_->Step();
  }
}

TEST_F(TargetTest, AnEnemyCountsAKillForTheStreak) {
  RecordingBehaviour* hud = AddRecorder("GamePanel");
  Scripts::Get().gamePanel = hud;
  Play();
  MissionManager::Get().ProcessTarget("EnemySwat", 50);
  MissionManager::Get().ProcessTarget("TrafficVan", 50);
  // The whole list is compared, so the order is fixed as well: the score first, then the streak,
  // and for the van the score alone.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"PickUp Score 50", "AddKillStreakKill", "PickUp Score 50"}));
}

// The announcement is only a picture: without a HUD, without its "Score"
// entry or with a HUD that fails, the target is still booked and the
// mission still completes.
TEST_F(TargetTest, TheMissionCompletesWhateverBecomesOfTheAnnouncement) {
  enum class Hud { None, NoScoreEntry, Failing };
  for (const Hud hud : {Hud::None, Hud::NoScoreEntry, Hud::Failing}) {
    MissionManager::Get() = MissionManager{};
    RecordCalls();
    if (hud == Hud::NoScoreEntry) Data::Get().Shared->At("PickUps").d().Erase("Score");
    if (hud != Hud::None) {
      RecordingBehaviour* panel = AddRecorder("GamePanel");
      panel->throwOnCall = hud == Hud::Failing;
      Scripts::Get().gamePanel = panel;
    }
    Play();
    LogCapture log;
    // Five enemies at 100 each give the 500 below, and the fifth completes the mission, so a
    // failing announcement must not cut off any of the booking.
    for (int i = 0; i < 5; ++i) MissionManager::Get().ProcessTarget("EnemySuit", 100);
    EXPECT_EQ(MissionManager::Get().missionState, MissionState::Completed) << static_cast<int>(hud);
    EXPECT_EQ(MissionManager::Get().missionData->score, 500);
    // A missing HUD is normal and stays quiet; a warning is expected only when there is a HUD and
    // the announcement could not be made.
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, hud != Hud::None);
    world().DestroySceneObjects();
    engine_->Step();
    // The panel was destroyed with the scene, so the reference is cleared before the next round
    // and the round without a HUD cannot inherit one.
    Scripts::Get().gamePanel.reset();
  }
}

// The target picture --------------------------------------------------------

class Driver : public Behaviour, public VehicleUser {
 public:
  // Null while the hero is on foot; the test below sets it to switch the target between hero and
  // car.
  Handle<GameObject> vehicle;
  Handle<GameObject> CurrentVehicle() const override { return vehicle; }
};

// Infinity instead of 0 means that a check such as "distance below range" fails by itself when
// there is no target.
TEST_F(TargetTest, WithoutAHeroThereIsNoTargetAndEveryDistanceIsInfinite) {
  const TargetData data = TargetManager::GetTargetData(*Make("Enemy"));
  EXPECT_FALSE(data.target);
  EXPECT_FALSE(data.gameObject);
  EXPECT_TRUE(std::isinf(data.distance));
  EXPECT_TRUE(std::isinf(data.distanceLeveled));
  EXPECT_TRUE(std::isinf(data.verticalOffset));
}

TEST_F(TargetTest, TheTargetIsTheHeroOrTheVehicleHeDrives) {
  GameObject* hero = Make("Gorvak");
  hero->transform().SetPosition({3.0f, 1.0f, 4.0f});
  Driver* driver = hero->AddComponent<Driver>();
  Scripts::Get().gorvak = driver;
  GameObject* car = Make("Sedan");
  car->transform().SetPosition({0.0f, 2.0f, 10.0f});
  GameObject* asker = Make("Enemy");
  // The asker stands at x = z = 0, so the level distance is just the target's own x and z. For the
  // hero that is hypot(3, 4) = 5, with a full distance of about 6.4; for the car it is 10.
  asker->transform().SetPosition({0.0f, 5.0f, 0.0f});

  struct Row {
    GameObject* vehicle;
    GameObject* expected;
  };
  for (const Row row : {Row{nullptr, hero}, Row{car, car}}) {
    driver->vehicle = row.vehicle;
    const TargetData data = TargetManager::GetTargetData(*asker);
    const glm::vec3 at = row.expected->transform().position();
    EXPECT_TRUE(data.target);
    EXPECT_EQ(data.gameObject.get(), row.expected);
    EXPECT_FLOAT_EQ(data.distance, glm::distance(glm::vec3(0, 5, 0), at));
    EXPECT_FLOAT_EQ(data.distanceLeveled, std::hypot(at.x, at.z));
    // The offset is the asker's height minus the target's, positive when the asker is higher: 5 -
    // 1 = 4 for the hero and 5 - 2 = 3 for the car.
    EXPECT_FLOAT_EQ(data.verticalOffset, 5.0f - at.y);
  }
}

}  // namespace
}  // namespace gorvak::test
