// The mission manager's progress list: loading appends and skips what it
// cannot use, saving writes the string and the store, and the next mission
// unlocks and loops.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"
#include "support/ShippedGlobals.h"

namespace gorvak {
namespace {

// Loading can match only these two mission numbers. Any other number in a progress string has no
// entry here to be filled from, which is how the skip test gets its unknown Mission7.
constexpr const char* kShared =
    "Missions_Begin\n"
    "Mission1 [#target:Enemy,#targetAmount:10]\n"
    "Mission2 [#target:Traffic,#targetAmount:3]\n"
    "Missions_End\n";

// Each test gets its own GameState, an in-memory store and freshly initialized data, so neither
// progress nor saved text carries over from one test to the next.
class MissionManagerTest : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  void SetUp() override {
    PersistentStore::OpenInMemory();
    Data::Get().Initialize(test::ShippedGlobals(), kShared);
  }
  void TearDown() override {
  }
};

// Dots stand where JSON would have commas, both between members and between missions. Mission2
// comes first on purpose, so that list position and mission number differ. The saving test
// compares this text byte for byte, so its member order has to stay the order the encoder writes.
constexpr const char* kTwoMissions =
    "{\"Mission2\":{\"completed\":true.\"totalTime\":5000.\"totalScore\":70.\"hiddenPackage\":true}."
    "\"Mission1\":{\"completed\":false.\"totalTime\":0.\"totalScore\":0.\"hiddenPackage\":false}}";

// Three entries go in and one comes out. Mission7 has no shared entry, and Mission1 gives
// completed as the string "yes" instead of a boolean. Each is dropped with a warning naming it,
// and the good entry before them survives.
TEST_F(MissionManagerTest, LoadingAppendsInTheTextsOrderAndSkipsWhatItCannotUse) {
  LogCapture log;
  MissionManager::Get().LoadMissionProgress(
      "{\"Mission2\":{\"completed\":true.\"totalTime\":5000.\"totalScore\":70.\"hiddenPackage\":true}."
      "\"Mission7\":{\"completed\":true.\"totalTime\":1.\"totalScore\":1.\"hiddenPackage\":true}."
      "\"Mission1\":{\"completed\":\"yes\".\"totalTime\":0.\"totalScore\":0.\"hiddenPackage\":false}}");
  ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
  const MissionData& second = *MissionManager::Get().missionProgress[0];
  EXPECT_EQ(second.mission, 2);
  EXPECT_EQ(second.target, "Traffic");
  // Loading leaves the count at 0 although the shared target amount is 3. The count belongs to a
  // mission being played, not to a stored record.
  EXPECT_EQ(second.targetsLeft, 0);
  EXPECT_TRUE(second.hiddenPackage);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mission7"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mission1"));
}

// A second load of the same text neither doubles the list nor replaces its records. Comparing the
// pointers proves the latter, since equal contents in a new object would not pass.
TEST_F(MissionManagerTest, LoadingAgainKeepsTheRecordsAlreadyThere) {
  MissionManager::Get().LoadMissionProgress(kTwoMissions);
  const MissionDataPtr first = MissionManager::Get().GetMissionByID(2);
  MissionManager::Get().LoadMissionProgress(kTwoMissions);
  EXPECT_EQ(MissionManager::Get().missionProgress.size(), 2u);
  EXPECT_EQ(MissionManager::Get().GetMissionByID(2), first);
  // The index is the position in the text's order, so Mission1, written second, is at 1.
  EXPECT_EQ(MissionManager::Get().GetMissionIndex(*MissionManager::Get().GetMissionByID(1)), 1);
}

TEST_F(MissionManagerTest, NothingIsLoadedFromDynamicOrFromAStringThatDoesNotParse) {
  // The list is not cleared between the texts, so a record wrongly read from one would also fail
  // the checks that follow. The text is streamed to show which one it was.
  for (const char* text : {"Dynamic", "{\"Mission1\":", "[1.2]", ""}) {
    MissionManager::Get().LoadMissionProgress(text);
    EXPECT_TRUE(MissionManager::Get().missionProgress.empty()) << text;
  }
}

// Saving has two results to check: the string in GameData and the "Save" text in the store, where
// the same string follows its key and a space.
TEST_F(MissionManagerTest, SavingWritesTheStringAndTheStoreAndReadsBackTheSame) {
  MissionManager::Get().LoadMissionProgress(kTwoMissions);
  MissionManager::Get().SaveMissionProgress();
  EXPECT_EQ(GameData::Get().missionProgress, kTwoMissions);
  EXPECT_NE(PersistentStore::GetString("Save").find(std::string("MissionProgress ") + kTwoMissions),
            std::string::npos);
  // An emptied list must overwrite the old string with "{}". If saving skipped an empty list, the
  // earlier progress would stay behind.
  MissionManager::Get().missionProgress.clear();
  MissionManager::Get().SaveMissionProgress();
  EXPECT_EQ(GameData::Get().missionProgress, "{}");
}

// Follows one mission through a failed attempt, a completion and a weaker completion, with the
// medals collected in the order they are advanced.
TEST_F(MissionManagerTest, StoringKeepsOneRecordPerMissionAndAdvancesTheMedalsOnce) {
  std::vector<int> advanced;
  // The callback holds a reference to the local vector, so it must not be called after this test
  // ends. It is set to null further down.
  MissionManager::Get().advanceMedal = [&advanced](int aMedal) { advanced.push_back(aMedal); };
  auto attempt = [](bool aCompleted, int aScore) {
    auto record = std::make_shared<MissionData>();
    record->mission = 2;
    record->completed = aCompleted;
    record->totalScore = aScore;
    record->totalTime = 9000;
    return record;
  };
  // The second argument says that the hero died. A first attempt that fails this way advances
  // MANDOWN alone.
  MissionManager::Get().StoreMissionProgress(attempt(false, 50), true);
  EXPECT_EQ(advanced, (std::vector<int>{MissionProgress::MANDOWN}));
  // The first completion advances FIRSTBLOOD and then MISSIONMASTER. The next one scores 60
  // against a stored 80, so it changes no score and advances nothing.
  MissionManager::Get().StoreMissionProgress(attempt(true, 80));
  MissionManager::Get().StoreMissionProgress(attempt(true, 60));
  ASSERT_EQ(MissionManager::Get().missionProgress.size(), 1u);
  const MissionData& stored = *MissionManager::Get().missionProgress[0];
  EXPECT_TRUE(stored.completed);
  EXPECT_EQ(stored.totalScore, 80);
  EXPECT_EQ(stored.totalTime, 9000);
  EXPECT_EQ(advanced, (std::vector<int>{MissionProgress::MANDOWN, MissionProgress::FIRSTBLOOD,
                                        MissionProgress::MISSIONMASTER}));
  // Without a medals manager the records still merge.
  MissionManager::Get().advanceMedal = nullptr;
  // 90 beats the stored 80, so the merge has to go through with a null callback.
  MissionManager::Get().StoreMissionProgress(attempt(true, 90));
  EXPECT_EQ(MissionManager::Get().missionProgress[0]->totalScore, 90);
}

TEST_F(MissionManagerTest, TheNextMissionUnlocksAndPlayStartsOverAfterTheLast) {
  struct Case {
    int mission, unlocked, loopAt;
    int nextMission, nextUnlocked;
  };
  // Finishing mission 1 with 1 unlocked opens 2, while replaying 2 with 5 unlocked leaves 5 alone.
  // At the loop point play returns to mission 1, yet the unlock count still grows: 5 becomes 6 and
  // 10 becomes 11.
  for (const Case& c : {Case{1, 1, 10, 2, 2}, Case{2, 5, 10, 3, 5}, Case{5, 5, 5, 1, 6}, Case{10, 10, 10, 1, 11}}) {
    GameData::Get().mission = c.mission;
    GameData::Get().unlockedMissions = c.unlocked;
    GameData::Get().loopMissionsAt = c.loopAt;
    MissionManager::Get().NextMission();
    EXPECT_EQ(GameData::Get().mission, c.nextMission) << c.mission;
    EXPECT_EQ(GameData::Get().unlockedMissions, c.nextUnlocked) << c.mission;
  }
}

}  // namespace
}  // namespace gorvak
