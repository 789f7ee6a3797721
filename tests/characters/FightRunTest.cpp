// The built game on a copy of the shipped assets, set up for one fight: the
// mission wants one target and a single suit stands 12 m down the camera's
// aim line. The scripted player walks, jumps, then holds the trigger; the
// hero takes hits and the suit falls, completing the mission.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "main/GameRun.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// Replaces the one occurrence of aFrom in the file, failing the test when
// there is none.
void Replace(const fs::path& file, const std::string& aFrom, const std::string& aTo) {
  std::string text = ReadTestFile(file);
  const std::size_t at = text.find(aFrom);
  ASSERT_NE(at, std::string::npos) << file << " has no " << aFrom;
  text.replace(at, aFrom.size(), aTo);
  std::ofstream(file, std::ios::binary) << text;
}

// The hero starts at the monument square (-32, 0.2, -48) facing -x; the
// camera looks over his right shoulder, 0.65 m to the right (+z), so its
// aim line runs along -x at z = -47.35. The suit stands 12 m down it.
void MakeOverlay(const fs::path& overlay) {
  fs::copy(GORVAK_DEFAULT_ASSETS_DIR, overlay, fs::copy_options::recursive);
  Replace(overlay / "Texts/Globals.txt", "SkipGetReady false", "SkipGetReady true");
  Replace(overlay / "SharedData.txt", "Mission1 [#target:Enemy,#targetAmount:10,",
          "Mission1 [#target:Enemy,#targetAmount:1,");
  Replace(overlay / "SharedData.txt", "Spawners_Begin\n",
          "Spawners_Begin\nFightSuit [#type:Enemy,#subType:EnemySuit,#amount:1,#interval:0.5,#range:45.0,"
          "#minMaxOffset:[0.0,0.0],#rotation:None]\n");
  Replace(overlay / "Scenes/Game.scene",
          "      object Suit1 { position = 0 0.5 -48; Spawner { spawner = SuitSquad } }\n"
          "      object Suit2 { position = -64 0.5 -48; Spawner { spawner = SuitSquad } }\n"
          "      object Suit3 { position = -32 0.5 0; Spawner { spawner = SuitSquad } }\n",
          "      object Suit1 { position = -44 0.5 -47.35; Spawner { spawner = FightSuit } }\n");
}

nlohmann::json Fight(const fs::path& dir, const fs::path& overlay, int frames, std::string& log) {
  const fs::path state = dir / ("s" + std::to_string(frames) + ".json");
  const RunResult run =
      RunGame({"--headless", "--profile", (dir / ("P" + std::to_string(frames))).string(), "--assets", overlay.string(),
               "--mission", "1", "--seed", "5", "--frames", std::to_string(frames), "--input-script",
               std::string(GORVAK_TEST_DATA_DIR) + "/fixture/fight.txt", "--state-out", state.string()},
              dir / ("run" + std::to_string(frames) + ".log"));
  log = run.stderrText;
  EXPECT_EQ(run.code, 0) << log;
  std::ifstream file(state);
  return nlohmann::json::parse(file);
}

TEST(FightRun, TheHeroWalksJumpsTakesHitsAndShootsTheSuitDown) {
  TestTempDir dir("fight-run");
  const fs::path overlay = dir.path() / "assets";
  MakeOverlay(overlay);
  ASSERT_FALSE(HasFailure());

  // Frame 100 is near the top of the jump made at frame 80.
  std::string log;
  const nlohmann::json jumping = Fight(dir.path(), overlay, 100, log);
  ASSERT_TRUE(jumping["hero"].is_object()) << log;
  EXPECT_GE(jumping["hero"]["position"][1].get<float>(), 0.2f + 1.0f) << "he rises a metre or more";

  const nlohmann::json end = Fight(dir.path(), overlay, 900, log);
  EXPECT_EQ(end["missionState"], "Completed") << log;
  EXPECT_EQ(end["targetProgress"]["EnemySuit"], 1);
  EXPECT_EQ(end["score"], 100) << "booked once";
  EXPECT_EQ(end["enemies"], 0) << "no live enemy";
  const nlohmann::json& hero = end["hero"];
  ASSERT_TRUE(hero.is_object());
  const float walked = -32.0f - hero["position"][0].get<float>();
  EXPECT_GE(walked, 3.0f) << "he walks 3 m or more";
  EXPECT_TRUE(hero["grounded"].get<bool>()) << "and lands";
  EXPECT_LT(hero["health"].get<float>(), 100.0f) << "he takes hits";
  EXPECT_GT(hero["health"].get<float>(), 0.0f);
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
}

}  // namespace
}  // namespace gorvak::test
