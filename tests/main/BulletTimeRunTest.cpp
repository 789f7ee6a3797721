// Bullet time as a player meets it: held down, the slow motion lasts while
// the gauge drains, and the screen clearing at its start lets go of nothing
// the player holds (a finger on the touch button, the bot's virtual press).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

TEST(BulletTimeRun, HeldDownItLastsWhileTheGaugeDrains) {
  const TestTempDir dir("bullet-time-held");
  const fs::path script = dir.path() / "hold.txt";
  std::ofstream(script) << "60 button-down \"GorvakTime\"\n";
  const fs::path state = dir.path() / "s.json";
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "p").string(), "--mission", "1",
                                 "--input-script", script.string(), "--frames", "120", "--state-out", state.string()},
                                dir.path() / "run.log");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  std::ifstream file(state);
  const nlohmann::json report = nlohmann::json::parse(file);
  const nlohmann::json& hero = report["hero"];
  ASSERT_TRUE(hero.is_object()) << report.dump(2);
  EXPECT_EQ(hero["bulletTime"], true);
  // About a second of real time held: a quarter of the gauge spent.
  EXPECT_LT(hero["bulletTimeCharge"].get<float>(), 0.85f);
  EXPECT_GT(hero["bulletTimeCharge"].get<float>(), 0.65f);
  EXPECT_FLOAT_EQ(report["timeScale"].get<float>(), 0.1f);
}

}  // namespace
}  // namespace gorvak::test
