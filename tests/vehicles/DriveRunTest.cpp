// The cars on the built game, as a player meets them: mission 2 of the
// assets copy OVERLAY (fixture/make-overlay.sh) played by fixture/drive.txt.
// The hero walks to a sports car, gets in, drives into a parked taxi's back,
// gets out on the roof, steps off and shoots the car, whose blast wrecks the
// taxi too; and the city's traffic stands parked and frozen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

const std::string kFixtures = std::string(GORVAK_TEST_DATA_DIR) + "/fixture";

class DriveRun : public ::testing::Test {
 protected:
  nlohmann::json Run(const std::vector<std::string>& anArguments, const std::string& aName) {
    const std::filesystem::path state = dir_.path() / (aName + ".json");
    std::vector<std::string> arguments = {"--headless", "--profile", (dir_.path() / ("P" + aName)).string()};
    arguments.insert(arguments.end(), anArguments.begin(), anArguments.end());
    arguments.insert(arguments.end(), {"--state-out", state.string()});
    const RunResult run = RunGame(arguments, dir_.path() / (aName + ".log"));
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
    return ReadState(state);
  }
  std::filesystem::path Overlay() {
    const std::filesystem::path overlay = dir_.path() / "OVERLAY";
    if (!std::filesystem::exists(overlay)) {
      const std::string make = "bash '" + kFixtures + "/make-overlay.sh' '" + overlay.string() + "'";
      EXPECT_EQ(std::system(make.c_str()), 0) << make;
    }
    return overlay;
  }
  TestTempDir dir_{"drive-run"};
};

TEST_F(DriveRun, TheHeroDrivesIntoTheTaxiAndTheSportsCarsBlastWrecksBoth) {
  const nlohmann::json s = Run({"--assets", Overlay().string(), "--mission", "2", "--seed", "4", "--frames", "1500",
                                "--input-script", kFixtures + "/drive.txt"},
                               "drive");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(s["targetProgress"], nlohmann::json({{"TrafficSportsCar", 1}, {"TrafficTaxi", 1}})) << s.dump(2);
  EXPECT_EQ(s["targetsLeft"], 6);
  EXPECT_EQ(s["score"], 750);
  const nlohmann::json& hero = s["hero"];
  EXPECT_FALSE(hero["inVehicle"].get<bool>());
  EXPECT_TRUE(hero["vehicle"].is_null());
  EXPECT_LT(hero["health"].get<float>(), hero["maxHealth"].get<float>()) << "the blast hurt him";
  EXPECT_FALSE(hero["dead"].get<bool>());
  EXPECT_GE(hero["position"][2].get<float>() - (-48.0f), 80.0f) << "he ended up 80 m north of his start or more";
  // Both wrecks left the registry; nobody drives anything.
  for (const auto& vehicle : s["vehicleList"]) {
    const float x = vehicle["position"][0].get<float>() + 58.75f;
    const float z = vehicle["position"][2].get<float>() - 45.0f;
    EXPECT_GT(x * x + z * z, 100.0f) << vehicle.dump();
    EXPECT_FALSE(vehicle["inUse"].get<bool>());
  }
}

TEST_F(DriveRun, SixMoreSedansAfterTheBlastCompleteTheMission) {
  const std::filesystem::path events = dir_.path() / "drive-complete.txt";
  {
    std::ifstream drive(kFixtures + "/drive.txt");
    std::ofstream out(events);
    out << drive.rdbuf() << "\n";
    for (int frame = 1000; frame < 1006; ++frame) out << frame << " target TrafficSedan 200\n";
  }
  const nlohmann::json s = Run({"--assets", Overlay().string(), "--mission", "2", "--seed", "4", "--frames", "1100",
                                "--events", events.string()},
                               "complete");
  EXPECT_EQ(s["missionState"], "Completed") << s.dump(2);
}

TEST_F(DriveRun, TheCitysTrafficOfMissionNineStandsParkedAndFrozen) {
  const nlohmann::json s = Run({"--mission", "9", "--frames", "600"}, "nine");
  int frozenTraffic = 0;
  for (const auto& vehicle : s["vehicleList"]) {
    if (vehicle["key"] == "F22") continue;  // the player's jet by the car park
    EXPECT_EQ(vehicle["class"], "Car");
    EXPECT_EQ(vehicle["controller"], "Empty");
    if (vehicle["frozen"].get<bool>() && vehicle["key"].get<std::string>().starts_with("Traffic")) ++frozenTraffic;
  }
  EXPECT_GE(frozenTraffic, 22) << s.dump(2);
}

}  // namespace
}  // namespace gorvak::test
