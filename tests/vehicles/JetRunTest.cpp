// The jet on the built game, as a player flies it: on mission 1 of the
// assets copy JET (fixture/make-jet.sh) the hero boosts the car park's jet
// down the road, pulls up over the roofs, bombs the army truck parked ahead
// and gets out at 60 m (fixture/jet.txt).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

const std::string kFixtures = std::string(GORVAK_TEST_DATA_DIR) + "/fixture";

nlohmann::json ReadState(const std::filesystem::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file);
}

nlohmann::json Row(const nlohmann::json& state, const std::string& key) {
  for (const nlohmann::json& row : state["vehicleList"]) {
    if (row["key"] == key) return row;
  }
  return nlohmann::json();
}

TEST(JetRun, TheHeroBombsTheParkedTruckFromTheJetAndLeavesItToFall) {
  TestTempDir dir("jet-run");
  const std::filesystem::path assets = dir.path() / "JET";
  const std::string make = "bash '" + kFixtures + "/make-jet.sh' '" + assets.string() + "'";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  const auto runTo = [&](int frames) {
    const std::string name = "s" + std::to_string(frames);
    const std::filesystem::path state = dir.path() / (name + ".json");
    const RunResult run =
        RunGame({"--headless", "--profile", (dir.path() / ("P" + name)).string(), "--assets", assets.string(),
                 "--mission", "1", "--seed", "3", "--input-script", kFixtures + "/jet.txt", "--frames",
                 std::to_string(frames), "--state-out", state.string()},
                dir.path() / (name + ".log"));
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
    return ReadState(state);
  };

  // Over the roofs, the bomb away and the truck still standing.
  const nlohmann::json climbing = runTo(120);
  EXPECT_TRUE(climbing["hero"]["inVehicle"].get<bool>());
  EXPECT_EQ(Row(climbing, "F22")["controller"], "User");
  EXPECT_GT(Row(climbing, "F22")["position"][1].get<float>(), 18.0f) << "above the houses by the road";
  EXPECT_TRUE(Row(climbing, "ArmyTruck").is_object());

  // Out at 60 m.
  const nlohmann::json out = runTo(191);
  EXPECT_FALSE(out["hero"]["inVehicle"].get<bool>());
  const nlohmann::json jet = Row(out, "F22");
  EXPECT_EQ(jet["controller"], "Empty");
  EXPECT_NEAR(jet["position"][1].get<float>(), 60.0f, 3.0f);

  const nlohmann::json s = runTo(900);
  ASSERT_FALSE(HasFatalFailure());
  // The truck, and whatever of the street the blast broke beside it.
  EXPECT_EQ(s["targetProgress"].value("ArmyTruck", 0), 1) << s["targetProgress"].dump();
  EXPECT_GE(s["score"].get<int>(), 700);
  EXPECT_TRUE(Row(s, "ArmyTruck").is_null()) << "the truck is a wreck";
  EXPECT_LT(Row(s, "F22")["position"][1].get<float>(), 5.0f) << "the jet came down";
  EXPECT_FALSE(s["hero"]["dead"].get<bool>());
  EXPECT_EQ(s["missionState"], "InProgress");
}

}  // namespace
}  // namespace gorvak::test
