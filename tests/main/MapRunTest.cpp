// The radar as a player meets it in mission 1: once the introduction is
// over, every enemy on the streets has its icon, and the minimap in the
// bottom left corner shows the street plan round the hero.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"
#include "platform/render/Image.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

TEST(MapRun, EveryLiveEnemyHasItsIconAfterFifteenSeconds) {
  const TestTempDir dir("map-run");
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "p").string(), "--mission", "1", "--frames",
                                 "900", "--state-out", (dir.path() / "s.json").string()},
                                dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const nlohmann::json state = ReadState(dir.path() / "s.json");
  const int enemies = state["enemies"].get<int>();
  ASSERT_GT(enemies, 0) << "the squads near the square have come out";
  const nlohmann::json& hud = state["hud"];
  // Mission 1 asks for enemies: each shows as a target.
  EXPECT_EQ(hud["mapIconKinds"].value("Target", 0), enemies);
  EXPECT_EQ(hud["mapIconKinds"].value("Gorvak", 0), 1);
  int total = 0;
  for (const auto& [kind, count] : hud["mapIconKinds"].items()) total += count.get<int>();
  EXPECT_EQ(hud["mapIcons"].get<int>(), total);
  EXPECT_GE(hud["minimapPointers"].get<int>(), 0);
}

// Pictures are drawn at half the canvas's 1280 x 720.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

TEST(MapRun, ThePictureOfTheMinimapShowsTheStreetPlan) {
  const TestTempDir dir("map-picture");
  const std::filesystem::path picture = dir.path() / "hud.png";
  const RunResult run =
      RunGame({"--screenshot", picture.string(), "--profile", (dir.path() / "p").string(), "--mission", "1", "--frames",
               "900", "--resolution", std::to_string(kWidth) + "x" + std::to_string(kHeight)},
              dir.path() / "stderr.txt");
  ASSERT_EQ(run.code, 0) << run.stderrText;
  const Image image = LoadImageFile(picture.string());
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  // The radar: canvas x 20 to 240, 20 to 240 above the bottom; the middle of
  // it, inside the frame and the pointers' ring.
  const int left = 60 * kWidth / 1280;
  const int right = 200 * kWidth / 1280;
  const int top = (720 - 200) * kHeight / 720;
  const int bottom = (720 - 60) * kHeight / 720;
  std::map<std::tuple<int, int, int>, int> colours;
  int samples = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Color p = image.At(x, y);
      ++colours[{static_cast<int>(p.r * 8), static_cast<int>(p.g * 8), static_cast<int>(p.b * 8)}];
      ++samples;
    }
  }
  // Roads, pavements and blocks: several colours, each over a fair part.
  int large = 0;
  for (const auto& [colour, count] : colours) large += count * 20 >= samples ? 1 : 0;
  EXPECT_GE(large, 3) << colours.size() << " colours in the radar, " << large << " of them over 5 %";
}

}  // namespace
}  // namespace gorvak::test
