// Mission progress records: the progress string and the merging
// of a played mission.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/GenericFunctionsScript.h"
#include "data/TextLoader.h"
#include "missions/MissionProgress.h"
#include "TestTempDir.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {
namespace {

namespace MP = MissionProgress;

// Missions 1 to 3 are usable entries that set different fields. Mission4 and Mission5 are broken
// on purpose: one gives an integer field as 2.0, the other is a plain number where a dictionary
// belongs. The decode cases rely on both, and on there being no Mission9.
DataDictionary Shared() {
  DataDictionary shared;
  TextLoader::LoadText(
      "Missions_Begin\r\n"
      "  Mission1 [#target:Enemies,#targetAmount:10,#targetTime:120000,#enemySet:[Thug,Gunner]]\r\n"
      "  Mission2 [#target:Vehicles,#targetAmount:3,#ambientStyle:Night]\r\n"
      "  Mission3 [#target:Buildings,#targetScore:5000]\r\n"
      "  Mission4 [#targetAmount:2.0]\r\n"
      "  Mission5 12\r\n"
      "Missions_End\r\n",
      shared);
  return shared;
}

// Sets just the mission number and the four values that are saved. The remaining fields keep their
// defaults, so a target or style seen after decoding must have come from the shared data.
MissionDataPtr Record(int mission, bool completed, int time, int score, bool package) {
  auto record = std::make_shared<MissionData>();
  record->mission = mission;
  record->completed = completed;
  record->totalTime = time;
  record->totalScore = score;
  record->hiddenPackage = package;
  return record;
}

TEST(MissionData, DefaultsAndMapping) {
  MissionData data;
  EXPECT_EQ(data.mission, 1);
  EXPECT_EQ(data.target, "Default");
  EXPECT_EQ(data.targetTime, 999999);
  EXPECT_EQ(data.ambientStyle, "Level1");
  DataDictionary shared = Shared();
  // Mapping writes over an existing record and touches only the fields the entry names. Mission1
  // names no spawn location, so "Default" is still there afterwards.
  GenericFunctionsScript::ParseDictionaryToClass(shared["Missions"].d()["Mission1"].d(), data);
  EXPECT_EQ(data.target, "Enemies");
  EXPECT_EQ(data.targetAmount, 10);
  EXPECT_EQ(data.enemySet, (std::vector<std::string>{"Thug", "Gunner"}));
  EXPECT_EQ(data.spawnLocation, "Default");
  // A field added to or removed from the mapping changes this count, so the number has to be
  // updated along with it.
  EXPECT_EQ(MissionData::DataFields().fields().size(), 17u);
}

// The order counts as much as the names, because the encoded string lists its members in this
// order and other tests compare that string exactly.
TEST(MissionProgress, SaveListOrder) {
  EXPECT_EQ(MP::SaveList(), (std::vector<std::string>{"completed", "totalTime", "totalScore", "hiddenPackage"}));
}

// Records are written in list order, not sorted by number, so Mission3 comes before Mission1. An
// empty list still gives an object, "{}", and not an empty text.
TEST(MissionProgress, EncodeCompactWithDotsInListOrder) {
  std::vector<MissionDataPtr> progress = {Record(3, true, 61250, 4200, false), Record(1, false, 0, 0, true)};
  EXPECT_EQ(MP::Encode(progress),
            "{\"Mission3\":{\"completed\":true.\"totalTime\":61250.\"totalScore\":4200.\"hiddenPackage\":false}."
            "\"Mission1\":{\"completed\":false.\"totalTime\":0.\"totalScore\":0.\"hiddenPackage\":true}}");
  EXPECT_EQ(MP::Encode({}), "{}");
}

// The progress string is stored as one value inside the data text, where commas separate the items
// of a bracketed list. It has to come back from saving and loading as the same single string, with
// its quotes, braces and dots intact.
TEST(MissionProgress, EncodedStringSurvivesTheDataText) {
  std::vector<MissionDataPtr> progress = {Record(1, true, 1000, 10, false), Record(2, true, 2000, 20, true)};
  DataDictionary globals;
  globals.Set("MissionProgress", DicEntry(MP::Encode(progress)));
  std::string text = TextLoader::SaveText(globals, std::vector<std::string>{"MissionProgress"});
  DataDictionary read;
  TextLoader::LoadText(text, read);
  EXPECT_EQ(read["MissionProgress"].s(), MP::Encode(progress));
}

// A decoded record has two sources. The four saved values come from the string, and the target,
// style and amounts come from the shared entry of the same number. The list keeps the string's
// order, so Mission2 is at 0.
TEST(MissionProgress, DecodeRoundTrip) {
  DataDictionary shared = Shared();
  std::vector<MissionDataPtr> progress = {Record(2, true, 61250, 4200, false), Record(1, false, 0, 0, true)};
  std::vector<MissionDataPtr> read = MP::Decode(MP::Encode(progress), shared);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->mission, 2);
  EXPECT_TRUE(read[0]->completed);
  EXPECT_EQ(read[0]->totalTime, 61250);
  EXPECT_EQ(read[0]->totalScore, 4200);
  EXPECT_FALSE(read[0]->hiddenPackage);
  EXPECT_EQ(read[0]->target, "Vehicles");  // from shared "Missions"
  EXPECT_EQ(read[0]->ambientStyle, "Night");
  EXPECT_EQ(read[0]->targetsLeft, 0);
  EXPECT_EQ(read[1]->mission, 1);
  EXPECT_TRUE(read[1]->hiddenPackage);
  EXPECT_EQ(read[1]->targetAmount, 10);
}

// The word "Dynamic" and an object without members both mean that nothing is stored, so each gives
// an empty list.
TEST(MissionProgress, DecodeDynamicAndEmpty) {
  DataDictionary shared = Shared();
  EXPECT_TRUE(MP::Decode("Dynamic", shared).empty());
  EXPECT_TRUE(MP::Decode("{}", shared).empty());
}

// A valid entry without the outer braces, to be joined by a dot to a bad one. Cases that include
// it show that one bad entry does not cost its neighbour.
const std::string kGood1 = "\"Mission1\":{\"completed\":true.\"totalTime\":5.\"totalScore\":6.\"hiddenPackage\":false}";

// One progress string with something wrong in it. The text is also the expected content of the
// kept file, so it is compared whole.
struct DecodeSkipCase {
  const char* name;
  std::string text;
  std::vector<int> missions;  // what is read
  const char* warning;        // part of the warning logged
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// the raw contents of the struct.
std::ostream& operator<<(std::ostream& os, const DecodeSkipCase& c) { return os << c.name; }

// A store in a folder of its own, where rejected progress is kept.
class KeptProgress {
 public:
  // The folder is a member, so it exists before the body opens the store inside it.
  KeptProgress() : dir_("progress-store") {
    PersistentStore::Open((dir_.path() / PersistentStore::kFileName).string());
  }
  // The destructor body runs before the members are destroyed, so the store has moved to memory by
  // the time the folder object goes.
  ~KeptProgress() { PersistentStore::OpenInMemory(); }
  // A copy's destructor would switch the shared store to memory while the first object was still
  // in use.
  KeptProgress(const KeptProgress&) = delete;
  KeptProgress& operator=(const KeptProgress&) = delete;

  // The texts of the "rejected-progress" files beside the store.
  std::vector<std::string> Kept() const {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      // A match at position 0 means the name starts with the prefix. The store's own file lies in
      // the same folder and has to be passed over.
      if (entry.path().filename().string().rfind("rejected-progress-", 0) != 0) continue;
      // Binary mode prevents line end conversion, so the text can be compared byte for byte with
      // what was decoded.
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      texts.push_back(text.str());
    }
    return texts;
  }

 private:
  test::TestTempDir dir_;
};

class DecodeSkips : public testing::TestWithParam<DecodeSkipCase> {};

// The store has to be opened before decoding, because the rejected string is written beside
// whichever store is open. Decoding must then return the good missions, warn about the bad part
// and leave exactly one file with the complete original string, including the entries that were
// read.
TEST_P(DecodeSkips, SkipsWithAWarningAndKeepsTheStringBeside) {
  const KeptProgress store;
  LogCapture log;
  DataDictionary shared = Shared();
  std::vector<MissionDataPtr> read = MP::Decode(GetParam().text, shared);
  std::vector<int> missions;
  for (const auto& record : read) missions.push_back(record->mission);
  EXPECT_EQ(missions, GetParam().missions);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning)) << GetParam().warning;
  // The next save would write the progress without what was dropped.
  EXPECT_EQ(store.Kept(), std::vector<std::string>{GetParam().text});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadMissionProgress: the stored progress was kept in "));
}

// The opposite of the skip cases: when nothing is dropped there is nothing to keep, and "Dynamic"
// does not count as a rejected string.
TEST(MissionProgress, AStringReadWholeKeepsNothingBeside) {
  const KeptProgress store;
  DataDictionary shared = Shared();
  EXPECT_EQ(MP::Decode("{" + kGood1 + "}", shared).size(), 1u);
  EXPECT_TRUE(MP::Decode("Dynamic", shared).empty());
  EXPECT_TRUE(store.Kept().empty());
}

// The first two cases fail as a whole, while the later ones fail entry by entry. In TooLarge the
// time 5000000000 is above 2147483647, the largest signed 32-bit value. In WrongKind a 1 is not
// accepted for true. The lambda turns the case name into the test name, so names must be unique
// and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    MissionProgress, DecodeSkips,
    testing::Values(
        DecodeSkipCase{"NotJson", "{\"Mission1\":", {}, "does not parse"},
        DecodeSkipCase{"NotAnObject", "[1.2]", {}, "does not parse"},
        DecodeSkipCase{"MissingMission",
                       "{\"Mission9\":{\"completed\":true.\"totalTime\":5.\"totalScore\":6.\"hiddenPackage\":false}." +
                           kGood1 + "}",
                       {1},
                       "skipped Mission9, no such mission in Missions"},
        DecodeSkipCase{"MissingMember", "{\"Mission2\":{\"completed\":true.\"totalTime\":5.\"totalScore\":6}." + kGood1 + "}",
                       {1},
                       "skipped Mission2, has no hiddenPackage"},
        DecodeSkipCase{"WrongKind",
                       "{\"Mission2\":{\"completed\":1.\"totalTime\":5.\"totalScore\":6.\"hiddenPackage\":false}." +
                           kGood1 + "}",
                       {1},
                       "skipped Mission2, completed is not a boolean"},
        DecodeSkipCase{"TooLarge",
                       "{\"Mission2\":{\"completed\":true.\"totalTime\":5000000000.\"totalScore\":6.\"hiddenPackage\":false}}",
                       {},
                       "totalTime is beyond 32 bits"},
        DecodeSkipCase{"SharedEntryDoesNotMap",
                       "{\"Mission4\":{\"completed\":true.\"totalTime\":5.\"totalScore\":6.\"hiddenPackage\":false}}",
                       {},
                       "does not map: Got uninitialized int"},
        DecodeSkipCase{"SharedEntryNotADictionary",
                       "{\"Mission5\":{\"completed\":true.\"totalTime\":5.\"totalScore\":6.\"hiddenPackage\":false}}",
                       {},
                       "is not a dictionary"},
        DecodeSkipCase{"RepeatedMission", "{" + kGood1 + ".\"Mission01\":{}}", {1}, "skipped Mission01"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Mission01" and "Mission1" are different keys but both give the number 1. The entry read first
// wins, so the record stays completed and the later one is dropped with a warning.
TEST(MissionProgress, DecodeRepeatedNumberKeepsTheFirst) {
  DataDictionary shared = Shared();
  // The dictionary is changed through a shared pointer, so the added entry shows up in the shared
  // data passed to Decode. Without it, Mission01 would have no entry in Missions and would not get
  // as far as the check for a repeated number.
  auto missions = shared["Missions"].dShared();
  missions->Set("Mission01", DicEntry(std::make_shared<DataDictionary>()));
  LogCapture log;
  std::vector<MissionDataPtr> read = MP::Decode(
      "{" + kGood1 + ".\"Mission01\":{\"completed\":false.\"totalTime\":0.\"totalScore\":0.\"hiddenPackage\":true}}",
      shared);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0]->completed);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "mission 1 is stored already"));
}

// The match is by mission number alone, as the probe has defaults for everything else. An absent
// mission gives -1 from the index lookup and null from the lookup by number, so callers have to
// check before using either.
TEST(MissionProgress, Lookups) {
  std::vector<MissionDataPtr> progress = {Record(3, true, 1, 1, false), Record(1, false, 0, 0, false)};
  MissionData probe;
  probe.mission = 1;
  EXPECT_EQ(MP::GetMissionIndex(progress, probe), 1);
  probe.mission = 7;
  EXPECT_EQ(MP::GetMissionIndex(progress, probe), -1);
  EXPECT_EQ(MP::GetMissionByID(progress, 3), progress[0]);
  EXPECT_EQ(MP::GetMissionByID(progress, 2), nullptr);
}

// Medals advanced through the callback, counted by number.
struct Medals {
  // Reading a medal with square brackets adds it with a count of 0, so a medal that was never
  // advanced compares as 0 instead of failing.
  std::map<int, int> advanced;
  MP::MedalAdvance Advance() {
    // The callback keeps a pointer to this object, so the object has to outlive each Store call
    // that is given the callback.
    return [this](int medal) { ++advanced[medal]; };
  }
};

// The first attempt creates the stored record and the second is merged into it. The failed attempt
// brings a score of 300 and a time of 5000, and both must be stored as 0.
TEST(MissionProgress, FirstFailThenComplete) {
  std::vector<MissionDataPtr> progress;
  Medals medals;
  MissionDataPtr failed = Record(1, false, 0, 0, false);
  failed->score = 300;
  failed->totalScore = 300;  // never stored for a failed first attempt
  failed->totalTime = 5000;
  MP::Store(progress, failed, /*aGorvakDead=*/true, medals.Advance());
  ASSERT_EQ(progress.size(), 1u);
  // The pointer itself goes into the list, so the zeroing below is also visible through the
  // caller's own record.
  EXPECT_EQ(progress[0], failed);  // the record itself is stored
  EXPECT_EQ(progress[0]->totalScore, 0);
  EXPECT_EQ(progress[0]->totalTime, 0);
  EXPECT_EQ(medals.advanced[MP::MANDOWN], 1);

  // The list must not grow, as mission 1 is already there. The stored time of 0 counts as no time
  // yet, so 61250 is taken although it is the larger number.
  MP::Store(progress, Record(1, true, 61250, 4200, false), false, medals.Advance());
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_TRUE(progress[0]->completed);
  EXPECT_EQ(progress[0]->totalScore, 4200);
  EXPECT_EQ(progress[0]->totalTime, 61250);
  EXPECT_EQ(medals.advanced[MP::FIRSTBLOOD], 1);
  EXPECT_EQ(medals.advanced[MP::MISSIONMASTER], 1);
}

// Time and score are judged separately, lower time and higher score being better. After
// 50000/1000, 70000/3000 and 40000/10 the record holds 40000 and 3000, a pair that no single
// attempt achieved.
TEST(MissionProgress, CompleteAgainWorseTimeBetterScore) {
  std::vector<MissionDataPtr> progress;
  Medals medals;
  // A mission completed at the first try, with no failed record before it, still counts as a first
  // completion.
  MP::Store(progress, Record(2, true, 50000, 1000, false), false, medals.Advance());
  EXPECT_EQ(medals.advanced[MP::FIRSTBLOOD], 1);
  MP::Store(progress, Record(2, true, 70000, 3000, false), false, medals.Advance());
  EXPECT_EQ(progress[0]->totalTime, 50000);
  EXPECT_EQ(progress[0]->totalScore, 3000);
  EXPECT_EQ(medals.advanced[MP::FIRSTBLOOD], 1);  // only the first completion
  MP::Store(progress, Record(2, true, 40000, 10, false), false, medals.Advance());
  EXPECT_EQ(progress[0]->totalTime, 40000);
  EXPECT_EQ(progress[0]->totalScore, 3000);
}

// Zero marks a time that was never set. Compared as an ordinary time it would be unbeatable, and
// 90000 would be refused. The null callback shows that medals are optional here too.
TEST(MissionProgress, StoredTimeZeroTakesAnyTime) {
  std::vector<MissionDataPtr> progress = {Record(4, true, 0, 0, false)};
  MP::Store(progress, Record(4, true, 90000, 1, false), false, nullptr);
  EXPECT_EQ(progress[0]->totalTime, 90000);
}

// The package is kept even though the attempt failed and the hero died, while completed stays
// false. The death still advances MANDOWN, as the mission has not been completed yet.
TEST(MissionProgress, PackageFoundThenDeath) {
  std::vector<MissionDataPtr> progress = {Record(1, false, 0, 0, false)};
  Medals medals;
  MP::Store(progress, Record(1, false, 0, 0, true), true, medals.Advance());
  EXPECT_TRUE(progress[0]->hiddenPackage);
  EXPECT_FALSE(progress[0]->completed);
  EXPECT_EQ(medals.advanced[MP::MANDOWN], 1);
}

// Dying while replaying a finished mission must not advance MANDOWN, and the completion is not a
// first one either, so FIRSTBLOOD stays untouched as well.
TEST(MissionProgress, DeathInACompletedMissionIsNoManDown) {
  std::vector<MissionDataPtr> progress = {Record(1, true, 100, 100, false)};
  Medals medals;
  // Set-up copies the stored completion into the played record.
  MP::Store(progress, Record(1, true, 100, 100, false), true, medals.Advance());
  // Counting the key asks whether the medal was ever advanced, without adding it to the map as
  // square brackets would.
  EXPECT_EQ(medals.advanced.count(MP::MANDOWN), 0u);
  EXPECT_EQ(medals.advanced.count(MP::FIRSTBLOOD), 0u);
}

}  // namespace
}  // namespace gorvak
