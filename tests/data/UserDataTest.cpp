// Saved user data over the persistent store, with the decided mends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Data.h"
#include "platform/text/TextFile.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"

namespace gorvak {
namespace {

namespace fs = std::filesystem;

// SaveList names the keys a save holds, in the order they are written. The spelling of each value
// also fixes its kind: 0 is an INT, 1.0 a FLOAT, and 1.0.0 a text. The reject cases below depend
// on those kinds, so turning MouseSensitivity 1.0 into 1 here would change what counts as a valid
// save.
const char kGlobals[] =
    "Scene Menu\r\nVersionNumber 1.0.0\r\nLoadUserData true\r\n"
    "SaveList [VersionNumber,Cash,MissionProgress,BoughtShopItems,MedalProgression,SFX,MouseSensitivity]\r\n"
    "SFX true\r\nMusic true\r\nSFXVolume 1.0\r\nMusicVolume 1.0\r\nQuality Simple\r\nRenderScale 0.0\r\nFullScreenWidth 800\r\n"
    "FullScreenHeight 450\r\nFullScreen false\r\nWindowX -1\r\nWindowY -1\r\nTargetFrameRate -1\r\nClickLinks true\r\nBranding None\r\nPlatform PC\r\n"
    "Preloader false\r\nSplash false\r\nDebug false\r\nCheats false\r\n"
    "Cash 0\r\nInvertMouse false\r\nMouseSensitivity 1.0\r\nMission 1\r\nMissionProgress Dynamic\r\n"
    "MissionEnds true\r\nUnlockedMissions 1\r\nLoopMissionsAt 5\r\nSkipMissionSelect false\r\n"
    "BoughtShopItems []\r\nGodMode false\r\nCheatText x\r\nHighscore 0\r\nBuildAI true\r\nAIController true\r\n"
    "CreateDestructibles true\r\nCreateVehicles true\r\nSkipGetReady false\r\n"
    "MedalProgression [#Medal1:0,#Medal2:0]\r\n";

// The SaveList entries of kGlobals with their starting values, in list order. Tests compare it
// byte for byte, so a changed default or list order in kGlobals has to be repeated here.
const char kInitialSave[] =
    "VersionNumber 1.0.0\r\nCash 0\r\nMissionProgress Dynamic\r\nBoughtShopItems []\r\n"
    "MedalProgression [#Medal1:0,#Medal2:0]\r\nSFX true\r\nMouseSensitivity 1.0\r\n";

// Each listed key except VersionNumber differs from its default, so a test can tell a merged value
// from an untouched one. The last entry is deliberately outside SaveList. The reject cases are
// made by replacing pieces of this text, so those pieces must stay in it.
const char kGoodSave[] =
    "VersionNumber 1.0.0\r\nCash 1500\r\nMissionProgress {\"Mission1\":{\"completed\":true}}\r\n"
    "BoughtShopItems [Armor,Jetpack]\r\nMedalProgression [#Medal1:1,#Medal2:0]\r\nSFX false\r\n"
    "MouseSensitivity 0.75\r\nUnlisted 5\r\n";

class UserDataTest : public testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  void SetUp() override {
    // For a parameterized test the name holds a slash, as in
    // ResetAndKeepTheRejectedText/OtherVersion, so this can be a nested path and needs
    // create_directories to make the parents.
    dir = fs::path(testing::TempDir()) /
          ("gorvak_userdata_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by an interrupted run would give the test a stored save it did not write and add
    // to the count of rejected files.
    fs::remove_all(dir);
    fs::create_directories(dir);
    PersistentStore::Open((dir / PersistentStore::kFileName).string());
    Data::Get().Initialize(kGlobals, "");
  }
  void TearDown() override {
    // The store has to let go of its file before the folder is deleted.
    PersistentStore::OpenInMemory();
    fs::remove_all(dir);
  }
  // Looks only at the start of each file name, so the store file itself is not counted. The order
  // of the results is unspecified; callers check that there is exactly one before they use the
  // first.
  std::vector<fs::path> Rejected() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().rfind("rejected-save-", 0) == 0) files.push_back(entry.path());
    }
    return files;
  }
  std::string Contents(const fs::path& file) const {
    return ReadWholeFile(file);
  }
  fs::path dir;
  LogCapture log;
};

TEST_F(UserDataTest, FirstRunStoresTheInitialState) {
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[UserData] Loading: failed."));
  EXPECT_EQ(PersistentStore::GetString("Save"), kInitialSave);
  EXPECT_TRUE(Rejected().empty());  // nothing was stored, nothing to keep
  EXPECT_EQ(GameData::Get().cash, 0);
}

TEST_F(UserDataTest, LoadMergesTheStoredEntries) {
  PersistentStore::SetString("Save", kGoodSave);
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("[UserData] Loaded: \n") + kGoodSave));
  EXPECT_EQ(GameData::Get().cash, 1500);
  EXPECT_FALSE(Data::Get().sfx);
  EXPECT_EQ(GameData::Get().mouseSensitivity, 0.75f);
  EXPECT_EQ(GameData::Get().missionProgress, "{\"Mission1\":{\"completed\":true}}");
  EXPECT_EQ(GameData::Get().boughtShopItems, (std::vector<std::string>{"Armor", "Jetpack"}));
  // Medal progress is read from the globals because no field of GameData or Data mirrors it.
  EXPECT_EQ(Data::Get().GetGlobals()["MedalProgression"].d()["Medal1"].i(), 1);
  EXPECT_FALSE(Data::Get().GetGlobals().Contains("Unlisted"));  // not in the save list
  // This would fail after a rewrite even with equal values, since a fresh save drops the Unlisted
  // line.
  EXPECT_EQ(PersistentStore::GetString("Save"), kGoodSave);  // loading does not rewrite
  EXPECT_TRUE(Rejected().empty());
}

TEST_F(UserDataTest, SaveWritesTheCurrentState) {
  UserData::Load();
  // Only the GameData field is set, not the Cash global, so the test shows that saving takes its
  // values from the mirror.
  GameData::Get().cash = 250;
  GameData::Get().highscore = 999;  // not in this save list
  UserData::Save();
  std::string saved = PersistentStore::GetString("Save");
  EXPECT_NE(saved.find("Cash 250\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("Highscore"), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[UserData] Saved string:\n" + saved));
}

// The name becomes part of the test name, so it must be unique and made of letters and digits. The
// logged text may be just a part of the expected message.
struct RejectCase {
  const char* name;
  std::string stored;
  const char* logged;
};

// Without this, googletest would describe a failing case by its raw bytes.
std::ostream& operator<<(std::ostream& os, const RejectCase& c) { return os << c.name; }

class UserDataRejects : public UserDataTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(UserDataRejects, ResetAndKeepTheRejectedText) {
  const RejectCase& c = GetParam();
  PersistentStore::SetString("Save", c.stored);
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.logged;
  // Nothing of the stored save survives: the initial state is in force and stored.
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_TRUE(GameData::Get().boughtShopItems.empty());
  EXPECT_EQ(PersistentStore::GetString("Save"), kInitialSave);
  std::vector<fs::path> kept = Rejected();
  // Has to be an ASSERT, since the lines below index the first element.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Contents(kept[0]), c.stored);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[UserData] The rejected save was kept in " + kept[0].string()));
}

// Replaces the first occurrence only. If the piece is not found, replace throws std::out_of_range,
// and for the cases below that happens while the suite is being set up, before a test runs.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    UserData, UserDataRejects,
    testing::Values(
        RejectCase{"OtherVersion", Replace(kGoodSave, "1.0.0", "1.0.0-Beta"),
                   "[UserData] Loading: Version number did not match. Should be 1.0.0 but is 1.0.0-Beta"},
        RejectCase{"NoVersion", Replace(kGoodSave, "VersionNumber 1.0.0\r\n", ""),
                   "[UserData] Loading: the stored text has no VersionNumber text"},
        RejectCase{"VersionNotAText", Replace(kGoodSave, "1.0.0", "1.0"), "has no VersionNumber text"},
        RejectCase{"DoesNotParse", Replace(kGoodSave, "Cash 1500", "Cash"),
                   "[UserData] Loading: the stored text does not parse (line 2, column 5): Missing value for key Cash"},
        RejectCase{"WrongKind", Replace(kGoodSave, "Cash 1500", "Cash lots"),
                   "[UserData] Loading: Property Cash is STRING but the globals text gives INT"},
        RejectCase{"FloatAsInt", Replace(kGoodSave, "MouseSensitivity 0.75", "MouseSensitivity 1"),
                   "Property MouseSensitivity is INT but the globals text gives FLOAT"},
        RejectCase{"WrongListElement", Replace(kGoodSave, "[Armor,Jetpack]", "[Armor,7]"),
                   "Property BoughtShopItems holds a INT element where STRING elements belong"},
        RejectCase{"WrongMedalKind", Replace(kGoodSave, "#Medal1:1", "#Medal1:one"),
                   "Property MedalProgression item Medal1 is STRING but the globals text gives INT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, VersionThatDiffersOnlyInCaseIsRejected) {
  // Set on Data alone; the reset save must then begin with this version, which shows that it too
  // is written from the mirror.
  Data::Get().versionNumber = "Gorvak-1";
  PersistentStore::SetString("Save", Replace(kGoodSave, "1.0.0", "gorvak-1"));
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Should be Gorvak-1 but is gorvak-1"));
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_EQ(PersistentStore::GetString("Save").rfind("VersionNumber Gorvak-1\r\n", 0), 0u);
}

// Unlike a wrong kind, a missing key is noticed while entries are being merged. Cash 1500 and
// Medal1:1 are already in the globals when SFX turns out to be absent, and the save written
// afterwards holds Cash 0 beside Medal1:1.
TEST_F(UserDataTest, MissingKeyKeepsOnlyUnmirroredEarlierEntries) {
  // MedalProgression comes before SFX in the save list; SFX is missing.
  std::string stored = Replace(kGoodSave, "SFX false\r\n", "");
  PersistentStore::SetString("Save", stored);
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[UserData] Loading: Property SFX not found in loaded text"));
  // Cash was taken over, then written back from the mirror (the initial
  // state); the unmirrored medal progress keeps the stored value.
  EXPECT_EQ(GameData::Get().cash, 0);
  EXPECT_EQ(Data::Get().GetGlobals()["Cash"].i(), 0);
  EXPECT_EQ(Data::Get().GetGlobals()["MedalProgression"].d()["Medal1"].i(), 1);
  std::string now = PersistentStore::GetString("Save");
  EXPECT_NE(now.find("Cash 0\r\n"), std::string::npos);
  EXPECT_NE(now.find("MedalProgression [#Medal1:1,#Medal2:0]"), std::string::npos);
  ASSERT_EQ(Rejected().size(), 1u);
  EXPECT_EQ(Contents(Rejected()[0]), stored);
}

// Reset does not bring back defaults: it stores the current state. The expected text is kGoodSave
// without its Unlisted line.
TEST_F(UserDataTest, ResetLeavesOneSaveOfTheStateInForce) {
  PersistentStore::SetString("Save", kGoodSave);
  UserData::Load();
  UserData::Reset();
  EXPECT_EQ(PersistentStore::GetString("Save"),
            "VersionNumber 1.0.0\r\nCash 1500\r\nMissionProgress {\"Mission1\":{\"completed\":true}}\r\n"
            "BoughtShopItems [Armor,Jetpack]\r\nMedalProgression [#Medal1:1,#Medal2:0]\r\nSFX false\r\n"
            "MouseSensitivity 0.75\r\n");
}

// The store keeps numbers and texts apart, so Load must also cope with an entry of the other type.
// The number is kept as its decimal text.
TEST_F(UserDataTest, ASaveThatIsANumberIsKeptBesideAndReset) {
  PersistentStore::SetInt("Save", 42);
  UserData::Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[UserData] Loading: the stored Save is the number 42, not a text"));
  EXPECT_EQ(PersistentStore::GetString("Save"), kInitialSave);
  const std::vector<fs::path> kept = Rejected();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Contents(kept[0]), "42");
}

TEST_F(UserDataTest, AResetThatFailsHalfwayLeavesTheStoredSave) {
  PersistentStore::SetString("Save", kGoodSave);
  // With no globals the save cannot be written: the reset stops after its
  // first step, as a crash would.
  gameState_.Reset();
  EXPECT_ANY_THROW(UserData::Reset());
  // Opening again reads the file from disk, so the check sees what a restarted game would find,
  // not what the failed reset left in memory.
  PersistentStore::Open((dir / PersistentStore::kFileName).string());
  EXPECT_EQ(PersistentStore::GetString("Save"), kGoodSave);
}

TEST(UserDataKinds, MatchesKind) {
  std::string why;
  DataDictionary d;
  // B stands for a default such as BoughtShopItems [], which has no element to take a kind from:
  // it accepts the strings of A and refuses the number in C. D and E share only the key a, an INT
  // in both. D and F share b, whose elements are STRING in one and INT in the other.
  TextLoader::LoadText("A [x]\nB []\nC [1]\nD [#a:1,#b:[x]]\nE [#a:2,#c:q]\nF [#b:[1]]\n", d);
  EXPECT_TRUE(UserData::MatchesKind(d["B"], d["A"], why));
  EXPECT_FALSE(UserData::MatchesKind(d["B"], d["C"], why));
  EXPECT_TRUE(UserData::MatchesKind(d["D"], d["E"], why));  // other keys are not compared
  EXPECT_FALSE(UserData::MatchesKind(d["D"], d["F"], why));
  // The comparison is exact, so the last call must replace the reason left by the failed check of
  // B against C.
  EXPECT_EQ(why, "item b holds a INT element where STRING elements belong");
}

}  // namespace
}  // namespace gorvak
