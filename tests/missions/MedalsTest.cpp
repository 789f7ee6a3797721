// The medal rules: counters that climb to their targets and are obtained
// once, the money man's highest wallet, the cheat, and progress that lives in
// the saved user data.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace gorvak::test {
namespace {

// Checks how medal progress is advanced, capped at a target, shown to the player and saved. The
// targets come from this text, which Start() hands to Data before it loads the user data and
// installs the manager. UpdateMedal() then changes the stored progress and, on reaching the
// target, calls DisplayAchievement on the behaviour registered as the interface, here a recorder.
// Start() leaves the in-memory store alone, so calling it a second time within a test acts as a
// restart of the game.
const char kMedalShared[] =
    "Medals_Begin\n"
    "Medal1 [#Data:1]\n"
    "Medal2 [#Data:1]\n"
    "Medal3 [#Data:10]\n"
    "Medal4 [#Data:5]\n"
    "Medal5 [#Data:5]\n"
    "Medal6 [#Data:500]\n"
    "Medal7 [#Data:0]\n"
    "Medal8 [#Data:10]\n"
    "Medal9 [#Data:10]\n"
    "Medal10 [#Data:1000]\n"
    "Medals_End\n";

// The interface's achievement pop-up, by medal number.
class PopUpRecorder : public Behaviour {
 public:
  // Medal numbers as text, since operations take a string argument: medal 3 appears as "3". Each
  // is copied, because the view passed in may not outlive the call.
  std::vector<std::string> shown;

 protected:
  void DefineOperations(Operations& operations) override {
    operations.Define("DisplayAchievement", [this](std::string_view medal) { shown.emplace_back(medal); });
  }
};

class MedalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opened before Start(), because UserData::Load() reads from it.
    PersistentStore::OpenInMemory();
    Start();
    engine_ = std::make_unique<Engine>(EngineSettings{});
  }
  void TearDown() override {
    // The engine goes first, with the behaviours in its world; the store is then opened anew so
    // that no progress carries over to another test.
    engine_.reset();
    PersistentStore::OpenInMemory();
  }

  // Start-up as far as the medals go: the texts, the save, the manager.
  void Start() {
    // The order matters: the state is reset, the targets are read, the save is loaded, and only
    // then is the manager installed on top of them.
    gameState_.Reset();
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kMedalShared);
    UserData::Load();
    GameData::Get().Start();
    MedalsManager::Install();
  }

  MedalsBaseManager& medals() { return *Scripts::Get().medalsManager; }

  PopUpRecorder* AddInterface() {
    PopUpRecorder* popUps = engine_->world().CreateObject("Interface")->AddComponent<PopUpRecorder>();
    Scripts::Get().interfaceScript = popUps;
    return popUps;
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
};

struct UpdateRow {
  const char* name;
  int medal;
  // Planted with SetProgress(), which goes around UpdateMedal(): no cap is applied and no pop-up
  // is shown, so a row can start at or even above the target.
  std::int32_t stored;
  std::vector<int> values;  // one update each
  std::int32_t progress;
  bool obtained;
  std::vector<std::string> popUps;
};

class Updates : public MedalsTest, public ::testing::WithParamInterface<UpdateRow> {};

TEST_P(Updates, ClimbClampAndObtainOnce) {
  const UpdateRow& row = GetParam();
  PopUpRecorder* popUps = AddInterface();
  MedalsBaseManager::SetProgress(row.medal, row.stored);
  for (int value : row.values) medals().UpdateMedal(row.medal, value);
  EXPECT_EQ(MedalsBaseManager::Progress(row.medal), row.progress);
  EXPECT_EQ(medals().IsMedalObtained(row.medal), row.obtained);
  EXPECT_EQ(popUps->shown, row.popUps);
}

// Medal 3 has a target of 10: from 8, an update of 5 gives 13 and is stored as 10. With 4, 6, 1, 7
// the second update reaches 10 and shows the pop-up, and the last two change nothing. Medal 10
// keeps a maximum instead of a sum: after 600, 400, 900 it holds 900, and 1200 is capped at its
// target of 1000.
INSTANTIATE_TEST_SUITE_P(
    Counters, Updates,
    ::testing::Values(UpdateRow{"BelowTheTarget", 3, 0, {3}, 3, false, {}},
                      UpdateRow{"PastTheTargetStoresTheTarget", 3, 8, {5}, 10, true, {"3"}},
                      UpdateRow{"ThePopUpOnlyOnTheUpdateThatReachesIt", 3, 0, {4, 6, 1, 7}, 10, true, {"3"}},
                      UpdateRow{"StoredAtTheTargetIsObtainedWithoutAPopUp", 4, 5, {1}, 5, true, {}},
                      UpdateRow{"AboveTheTargetIsObtainedAtTheNextAdvance", 4, 7, {1}, 5, true, {"4"}},
                      UpdateRow{"MoneyManKeepsTheHighestWallet", 10, 0, {600, 400, 900}, 900, false, {}},
                      UpdateRow{"MoneyManObtainedAtTheTarget", 10, 0, {600, 1200}, 1000, true, {"10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MedalsTest, AboveTheTargetIsNotObtainedUntilTheNextAdvance) {
  // The target is 5. A stored 7 does not count as obtained, although it is higher; the next update
  // brings it down to 5 and awards the medal.
  MedalsBaseManager::SetProgress(4, 7);
  EXPECT_FALSE(medals().IsMedalObtained(4));
}

TEST_F(MedalsTest, AnObtainedMedalChangesNothingAndLogsNothing) {
  AddInterface();
  medals().UpdateMedal(1, 1);
  ASSERT_TRUE(medals().IsMedalObtained(1));
  // Capturing starts after the award, so an empty log speaks for the second update alone.
  LogCapture log;
  medals().UpdateMedal(1, 5);
  EXPECT_EQ(MedalsBaseManager::Progress(1), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MedalsTest, WithoutAnInterfaceTheMedalIsObtainedWithAnErrorLine) {
  LogCapture log;
  medals().UpdateMedal(2, 1);
  EXPECT_TRUE(medals().IsMedalObtained(2));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[MedalsBaseManager] InterfaceScript not existent while awarding medal"));
  PopUpRecorder* popUps = AddInterface();
  // The award is not made up for later: the medal is already obtained, so an interface that
  // appears afterwards gets no pop-up.
  medals().UpdateMedal(2, 1);
  EXPECT_TRUE(popUps->shown.empty());
}

TEST_F(MedalsTest, AStringUpdateTheSetDoesNotHandleIsRefused) {
  EXPECT_THROW(
      {
        try {
          medals().UpdateMedal(3, std::string("RedBarrel"));
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "UpdateMedal called with string value must be handled by child!");
          // Thrown again so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(MedalsBaseManager::Progress(3), 0);
}

TEST_F(MedalsTest, ProgressReadsAsAFractionAndNeverDividesByZero) {
  MedalsBaseManager::SetProgress(3, 3);
  EXPECT_EQ(medals().GetMedalProgression(3), "3/10");
  EXPECT_FLOAT_EQ(medals().GetMedalProgressionFloat(3), 0.3f);
  // Medal 7 has a target of 0, where 4/0 would not be a usable fraction; the result is 0 instead.
  MedalsBaseManager::SetProgress(7, 4);
  EXPECT_FLOAT_EQ(medals().GetMedalProgressionFloat(7), 0.0f);
}

TEST_F(MedalsTest, TheCheatSetsEveryMedalNotObtainedOneShortAndSkipsTheObtained) {
  PopUpRecorder* popUps = AddInterface();
  medals().UpdateMedal(1, 1);
  MedalsBaseManager::SetProgress(3, 2);
  // One short means target minus one: 9 of 10 for medal 3 and 999 of 1000 for medal 10. Medal 1 is
  // obtained and stays at 1; otherwise the update below would show its pop-up twice.
  medals().CheatNearlyGetAllMedals();
  EXPECT_EQ(MedalsBaseManager::Progress(1), 1);
  EXPECT_TRUE(medals().IsMedalObtained(1));
  EXPECT_EQ(MedalsBaseManager::Progress(3), 9);
  EXPECT_EQ(MedalsBaseManager::Progress(10), 999);
  medals().UpdateMedal(1, 1);
  medals().UpdateMedal(3, 1);
  EXPECT_EQ(popUps->shown, (std::vector<std::string>{"1", "3"}));
}

TEST_F(MedalsTest, TheMissionManagerAdvancesMedalsThroughTheManager) {
  // The callback is already in place after SetUp(), which installs the medals manager.
  ASSERT_TRUE(MissionManager::Get().advanceMedal);
  MissionManager::Get().advanceMedal(Medal::MISSIONMASTER);
  MissionManager::Get().advanceMedal(Medal::MISSIONMASTER);
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::MISSIONMASTER), 2);
}

TEST_F(MedalsTest, ProgressSurvivesTheSaveOfAMissionEndAndARestart) {
  medals().UpdateMedal(Medal::THEBUTCHER, 10);
  medals().UpdateMedal(Medal::FIRSTBLOOD, 1);
  MissionManager::Get().SaveMissionProgress();  // what every mission end does
  // Resets the game state and loads the user data again, so the values checked below have to come
  // from the store.
  Start();
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::THEBUTCHER), 10);
  EXPECT_TRUE(medals().IsMedalObtained(Medal::FIRSTBLOOD));
  EXPECT_FALSE(medals().IsMedalObtained(Medal::MANDOWN));
}

}  // namespace
}  // namespace gorvak::test
