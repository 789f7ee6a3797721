// The data check of "Destructibles": every name an entry gives points
// somewhere, the entries everything falls back on are there, a loose body
// weighs something; and a level branch is warned of meshes that would break
// without a collider and of buildings of no height.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Checkers.h"
#include "DestructibleNames.h"
#include "ShotNames.h"
#include "TestTempDir.h"
#include "WeaponNames.h"
#include "platform/core/Log.h"
#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

// Each row names a section and an entry, the text to replace and its replacement, then the message
// expected and the text at which the problem is to be reported. The word Random in a list is not
// looked up as a name: in [Random,CashSmall,Coin] only Coin is reported. A missing mass gives the
// same message as a mass of 0, and a health of 30 without a decimal point is not accepted as a
// float.
const EntryChange kChanges[] = {
    {"Destructibles", "Kiosk", "#explosion:GlassBreak", "#explosion:GlassShatter",
     "Destructibles/Kiosk: explosion GlassShatter names no Explosions entry", "GlassShatter"},
    {"Destructibles", "Kiosk", "#explosion:GlassBreak", "#explosion:None", "", ""},
    {"Destructibles", "Kiosk", "#impact:RicochetGlass", "#impact:Glass",
     "Destructibles/Kiosk: impact Glass names no Impacts entry", "Glass"},
    {"Destructibles", "Lamp", "#pickUps:[]", "#pickUps:[Random,CashSmall,Coin]",
     "Destructibles/Lamp: pickup Coin names no PickUps entry", "[Random"},
    {"Destructibles", "Lamp", "#pickUps:[]", "#pickUps:[],#spawners:[Random,HealthPoint,Squad9]",
     "Destructibles/Lamp: spawner Squad9 names no Spawners entry", "[Random"},
    {"Destructibles", "Bin", "#mass:15", "#mass:0", "Destructibles/Bin: a dynamic destructible needs a mass above 0",
     "0,#impact"},
    {"Destructibles", "Bin", "#mass:15,", "", "Destructibles/Bin: a dynamic destructible needs a mass above 0", "true"},
    {"Destructibles", "Bin", "#health:30.0", "#health:30", "Destructibles/Bin: health: Got uninitialized float", ""},
};

TEST(DestructiblesDataCheck, EveryNameOfAnEntryPointsSomewhereAtItsLineAndColumn) {
  ExpectEntryChangesReported(kChanges);
}

TEST(DestructiblesDataCheck, TheEntriesEverythingFallsBackOnMustBeThere) {
  const std::string file = (std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt").string();
  const std::string shared = test::ReadTestFile(file);
  for (const std::string entry : {"Default", "Building"}) {
    std::string changed = shared;
    // The search starts at the Destructibles section, so that an entry of the same name further up
    // is not hit. The leading newline and the trailing bracket make it match a whole name at the
    // start of a line.
    const std::size_t at = changed.find("\n" + entry + " [", changed.find("Destructibles_Begin"));
    ASSERT_NE(at, std::string::npos);
    // Removes the line together with its own newline. With the newline before it at 100 and its
    // own at 150, 50 characters go from 101 on, up to and including 150, and no blank line is left
    // behind.
    changed.erase(at + 1, changed.find('\n', at + 1) - at);
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, changed);
    ASSERT_TRUE(problem) << entry;
    EXPECT_EQ(problem->message,
              "Destructibles/" + entry + ": the entry is missing: every destructible falls back on it");
  }
}

// A copy of the assets tree with the level files changed.
class LevelWarnings : public ::testing::Test {
 protected:
  // Each test gets a full copy of the tree, because the checker follows references from a level
  // file to its prefabs and the tests edit both kinds of file.
  void SetUp() override {
    std::filesystem::copy(GORVAK_DEFAULT_ASSETS_DIR, assets_, std::filesystem::copy_options::recursive);
  }
  // Runs the checker on one file and returns the warnings it logged, one to a line. The checker's
  // return value stands for real problems, so it must stay empty even when there are warnings.
  std::string Warnings(const std::string& resource) {
    const std::string path = (assets_ / resource).string();
    LogCapture log;
    EXPECT_FALSE(CheckTemplateFile(path, test::ReadTestFile(path))) << "a warning is no problem";
    std::string text;
    for (const LogCapture::Line& line : log.Lines()) {
      if (line.level == LogLevel::Warning) text += line.text + "\n";
    }
    return text;
  }
  // Changes only the first occurrence. The assertion on a text that is not found marks the test as
  // failed instead of letting it go on quietly with an unchanged file.
  void Replace(const std::string& resource, const std::string& from, const std::string& to) {
    const std::filesystem::path path = assets_ / resource;
    std::string text = test::ReadTestFile(path.string());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
  }

  // Declared before assets_, whose initial value is built from its path; members are initialized
  // in the order they are declared.
  test::TestTempDir dir_{"destructible-warnings"};
  std::filesystem::path assets_ = dir_.path() / "assets";
};

// The counterpart of the next test: since the shipped files give no warnings, those that appear
// there come from the edits made to the copy.
TEST_F(LevelWarnings, TheShippedBranchesWarnOfNothing) {
  for (const char* branch : {"Street", "Buildings", "Misc", "Landmarks"}) {
    EXPECT_EQ(Warnings(std::string("Levels/City/") + branch + ".prefab"), "") << branch;
  }
}

TEST_F(LevelWarnings, ACratesMissingColliderAndABuildingOfNoHeightAreNamedAtTheirLines) {
  // Only the shared prefab is changed, yet the warning is expected in the level file, at the line
  // that names the crate.
  Replace("Prefabs/City/Crate_Prefab.prefab", "  BoxCollider { size = 1 1 1 }\n", "");
  const std::string misc = Warnings("Levels/City/Misc.prefab");
  const std::string text = test::ReadTestFile((assets_ / "Levels/City/Misc.prefab").string());
  const std::size_t crate = text.find("name = Crate_");
  ASSERT_NE(crate, std::string::npos);
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(crate), '\n'));
  EXPECT_NE(misc.find("Misc.prefab:" + std::to_string(line) + ":"), std::string::npos) << misc;
  EXPECT_NE(misc.find("(Crate) but has no collider"), std::string::npos) << misc;
  EXPECT_EQ(misc.find("RedBarrel"), std::string::npos) << "the barrels keep theirs";

  const std::string buildings = test::ReadTestFile((assets_ / "Levels/City/Buildings.prefab").string());
  const std::size_t name = buildings.find("name = BuildingLow_");
  // Starting the search at the name finds that building's own mesh, not one further up in the
  // file. The text cut out runs from the word MeshFilter to just before the closing bracket.
  const std::size_t mesh = buildings.find("MeshFilter { vertices = [", name);
  const std::size_t end = buildings.find(']', mesh);
  std::string flat = buildings.substr(mesh, end - mesh);
  // Every corner down to the foot.
  std::string flattened;
  int number = 0;
  // The list is flat, x, y, z for one corner after another, so the numbers at positions 1, 4, 7
  // and so on are heights and become 0: "1, 5, 2, 3, 5, 4" turns into "1, 0, 2, 3, 0, 4". After
  // the last number no separator is found, comma is set to the end of the text, and start then
  // lies beyond it, which ends the loop.
  for (std::size_t i = 0, start = flat.find('[') + 1; start < flat.size(); ++i) {
    std::size_t comma = flat.find(", ", start);
    if (comma == std::string::npos) comma = flat.size();
    flattened += (i ? ", " : "") + (number % 3 == 1 ? std::string("0") : flat.substr(start, comma - start));
    ++number;
    start = comma + 2;
  }
  // The part up to and including the opening bracket is kept as it was, and only the numbers after
  // it are exchanged.
  Replace("Levels/City/Buildings.prefab", flat, flat.substr(0, flat.find('[') + 1) + flattened);
  EXPECT_NE(Warnings("Levels/City/Buildings.prefab").find(": a building of no height"), std::string::npos);
}

}  // namespace
}  // namespace gorvak::datatool
