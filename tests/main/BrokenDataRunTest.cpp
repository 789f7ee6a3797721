// The game run as the smoke test and a modder run it, on a copy of the
// assets with one file broken: every fatal load error ends the run with
// code 1 after a message naming the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/core/Paths.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

struct BrokenFileCase {
  const char* name;
  const char* file;      // under the assets copy
  const char* appended;  // added at the end of the file
  // Must make the game load the broken file, or the broken run would end with code 0 like the
  // intact one.
  std::vector<std::string> arguments;
  const char* said;      // on stderr
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const BrokenFileCase& c) { return os << c.name; }

class BrokenDataRunTest : public testing::TestWithParam<BrokenFileCase> {
 protected:
  // Each case works on its own full copy, so the damage reaches neither the real assets nor
  // another case.
  BrokenDataRunTest() : dir_("broken-data-run") {
    fs::copy(Paths::AssetsDir(), assets(), fs::copy_options::recursive);
  }
  fs::path assets() const { return dir_.path() / "assets"; }
  // Both runs of a case share the profile, the seed and the stderr file. The second run overwrites
  // that file, but each result already holds its own text.
  RunResult Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all = {"--profile", (dir_.path() / "profile").string(), "--assets", assets().string(),
                                    "--seed", "1"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunGame(all, dir_.path() / "stderr.txt");
  }

  TestTempDir dir_;
};

const std::vector<std::string> kGameRun = {"--headless", "--frames", "600"};
// Opens the city scene directly, for the cases that damage that scene or a prefab used in it.
const std::vector<std::string> kViewCity = {"--headless", "--frames", "30", "--view-scene", "Game"};

TEST_P(BrokenDataRunTest, EndsWithCodeOneAfterNamingTheFile) {
  const BrokenFileCase& c = GetParam();
  // The same run on the intact copy plays to its end.
  const RunResult intact = Run(c.arguments);
  // The control run: without it, a game that fails for some other reason could pass for one that
  // noticed the damage.
  ASSERT_EQ(intact.code, 0) << intact.stderrText;

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // game starts. Binary mode writes the line ends just as the case gives them.
  std::ofstream(assets() / c.file, std::ios::binary | std::ios::app) << c.appended;
  const RunResult broken = Run(c.arguments);
  // A crash does not pass as a handled error: a run ended by signal 11 would report 128 + 11 =
  // 139.
  EXPECT_EQ(broken.code, 1) << broken.stderrText;
  EXPECT_NE(broken.stderrText.find(c.said), std::string::npos) << broken.stderrText;
  EXPECT_NE(broken.stderrText.find("[Engine] The game cannot go on after this error"), std::string::npos);
  // The cause has to come before the closing line. A missing cause fails here too, since npos is
  // greater than any position.
  EXPECT_LT(broken.stderrText.find(c.said), broken.stderrText.find("[Engine] The game cannot go on"));
}

INSTANTIATE_TEST_SUITE_P(
    Game, BrokenDataRunTest,
    testing::Values(
        BrokenFileCase{"GlobalsText", "Texts/Globals.txt", "\r\nBroken [#a:\r\n", kGameRun,
                       "[StartUpCode] Texts/Globals:"},
        BrokenFileCase{"SharedData", "SharedData.txt", "\r\nBroken [#a:\r\n", kGameRun, "[StartUpCode] SharedData:"},
        BrokenFileCase{"StartUpScene", "Scenes/StartUp.scene", "\nobject Broken { NoSuchPart { } }\n", kGameRun,
                       "[SceneManager] Scene StartUp failed to build: Scenes/StartUp.scene:8:17: unknown component class"},
        BrokenFileCase{"GameScene", "Scenes/Game.scene", "\nobject Broken { NoSuchPart { } }\n", kViewCity,
                       "[SceneManager] Scene Game failed to build: Scenes/Game.scene:"},
        BrokenFileCase{"Template", "Prefabs/City/TrafficLight_Prefab.prefab", "\nobject Stray {\n", kViewCity,
                       "Prefabs/City/TrafficLight_Prefab.prefab:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenSceneScreenshotTest, WritesNoPictureOfAFailedScene) {
  const TestTempDir dir("broken-scene-picture");
  const fs::path assets = dir.path() / "assets";
  fs::copy(Paths::AssetsDir(), assets, fs::copy_options::recursive);
  const fs::path picture = dir.path() / "city.png";
  const std::vector<std::string> arguments = {"--profile", (dir.path() / "profile").string(), "--assets",
                                              assets.string(), "--view-scene", "Game", "--screenshot",
                                              picture.string(), "--frames", "3"};
  const RunResult intact = RunGame(arguments, dir.path() / "stderr.txt");
  ASSERT_EQ(intact.code, 0) << intact.stderrText;
  ASSERT_TRUE(fs::exists(picture)) << "the intact city is pictured";
  // The intact run's picture has to go, or its presence after the broken run would say nothing
  // about that run.
  fs::remove(picture);

  // The object is left unclosed, so the scene fails while it is being read, not over an unknown
  // component.
  std::ofstream(assets / "Scenes/Game.scene", std::ios::binary | std::ios::app) << "\nobject Broken {\n";
  const RunResult run = RunGame(arguments, dir.path() / "stderr.txt");
  EXPECT_EQ(run.code, 1) << run.stderrText;
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_NE(run.stderrText.find("Scene Game failed to build"), std::string::npos) << run.stderrText;
}

}  // namespace
}  // namespace gorvak::test
