// The built game's HUD as a player meets it in mission 1: the counts and the
// clock of a quiet run, a double kill announced and scored once, the health
// warning of a hero worn down by the squad, and a picture with the HUD and
// the radar on it.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

nlohmann::json RunMission(const TestTempDir& dir, const std::string& name, std::vector<std::string> extra) {
  const fs::path state = dir.path() / (name + ".json");
  std::vector<std::string> arguments = {"--headless",  "--profile",   (dir.path() / "p").string(), "--mission", "1",
                                        "--state-out", state.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  const RunResult run = RunGame(arguments, dir.path() / (name + ".log"));
  EXPECT_EQ(run.code, 0) << run.stderrText;
  std::ifstream file(state);
  return nlohmann::json::parse(file);
}

TEST(HudRun, AQuietRunShowsTheTargetsTheScoreAndARunningClock) {
  const TestTempDir dir("hud-quiet");
  const nlohmann::json state = RunMission(dir, "quiet", {"--frames", "900"});
  const nlohmann::json& hud = state["hud"];
  ASSERT_TRUE(hud.is_object()) << state.dump(2);
  EXPECT_EQ(hud["shown"], true);
  EXPECT_EQ(hud["target"], "x 10");
  EXPECT_EQ(hud["score"], "0");
  EXPECT_EQ(hud["cash"], "$0");
  EXPECT_NE(hud["time"], "0:00");
  EXPECT_EQ(hud["time"], "0:14") << "900 frames from the start, less the frame of the set-up";
  EXPECT_EQ(hud["weaponIcon"], "DesertEagle");
  EXPECT_EQ(hud["ammo"], "unlimited");
  EXPECT_EQ(hud["crosshair"], "DefaultOff");
  // The radar marks every live enemy as a target, and the hero.
  EXPECT_EQ(hud["mapIconKinds"].value("Target", 0), state["enemies"].get<int>()) << hud.dump();
  EXPECT_EQ(hud["mapIconKinds"].value("Gorvak", 0), 1) << hud.dump();
}

TEST(HudRun, TwoKillsInThreeSecondsAreScoredOnceAndAnnouncedAsADoubleKill) {
  const TestTempDir dir("hud-double-kill");
  const fs::path events = dir.path() / "kills.txt";
  std::ofstream(events) << "60 target EnemySuit 100\n90 target EnemySuit 100\n";
  const nlohmann::json state = RunMission(dir, "kills", {"--events", events.string(), "--frames", "420"});
  const nlohmann::json& hud = state["hud"];
  ASSERT_TRUE(hud.is_object()) << state.dump(2);
  // Each kill's 100 once, and the double kill's 100.
  EXPECT_EQ(state["score"], 300);
  EXPECT_EQ(hud["score"], std::to_string(state["score"].get<int>()));
  EXPECT_EQ(hud["target"], "x 8");
  ASSERT_TRUE(hud["card"].is_object()) << hud.dump(2);
  EXPECT_EQ(hud["card"]["name"], "DoubleKill");
  EXPECT_EQ(hud["killStreak"], 0);
}

TEST(HudRun, AHeroWornDownBelowAThirdShowsTheHealthWarningAndTheEndlessFlash) {
  const TestTempDir dir("hud-low-health");
  // By 1300 frames the squad has him at about 20, alive.
  const nlohmann::json state = RunMission(dir, "hurt", {"--frames", "1300"});
  ASSERT_TRUE(state["hero"].is_object()) << state.dump(2);
  ASSERT_LT(state["hero"]["health"].get<double>(), 34.0) << "the squad wears him down by then";
  const nlohmann::json& hud = state["hud"];
  EXPECT_EQ(hud["health"]["warning"], true);
  EXPECT_NEAR(hud["health"]["fill"].get<double>(), state["hero"]["health"].get<double>() * 0.01, 1e-6);
  EXPECT_EQ(hud["hit"]["looping"], true);
}

TEST(HudRun, ThePictureOfTheMissionShowsTheBarsTheScoreAndTheRadar) {
  const TestTempDir dir("hud-picture");
  const fs::path picture = dir.path() / "hud.png";
  const RunResult run = RunGame({"--screenshot", picture.string(), "--mission", "1", "--frames", "900", "--resolution",
                                 "1280x720", "--profile", (dir.path() / "p").string()},
                                dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const Image image = LoadImageFile(picture.string());
  ASSERT_EQ(image.width, 1280);
  // Each region of the HUD holds more than one colour: drawn, not blank.
  struct Region {
    const char* name;
    int x0, y0, x1, y1;
  };
  for (const Region& region : {Region{"health bar", 90, 20, 390, 38}, Region{"bullet-time bar", 90, 44, 390, 56},
                               Region{"score", 580, 12, 700, 62}, Region{"weapon box", 1044, 586, 1264, 682},
                               Region{"radar", 26, 472, 226, 672}, Region{"whole picture", 0, 0, 1280, 720}}) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = region.y0; y < region.y1; ++y) {
      for (int x = region.x0; x < region.x1; ++x) {
        const Color p = image.At(x, y);
        colours.insert({static_cast<int>(p.r * 16), static_cast<int>(p.g * 16), static_cast<int>(p.b * 16)});
      }
    }
    EXPECT_GT(colours.size(), 2u) << region.name << " is one colour";
  }
  // The health bar's fill is green, its charge bar's blue.
  const Color health = image.At(120, 29);
  EXPECT_GT(health.g, health.r + 0.2f) << health.r << " " << health.g << " " << health.b;
  const Color charge = image.At(120, 50);
  EXPECT_GT(charge.b, charge.r + 0.2f) << charge.r << " " << charge.g << " " << charge.b;
}

}  // namespace
}  // namespace gorvak::test
