// Props and buildings on the built game, as a player meets them: mission 1
// of the assets copy DEMOLITION (fixture/make-demolition.sh) played by the
// events fixture/demolition.txt. One pistol shot sets off a row of five red
// barrels, one after the other; later a building is brought down. Each is
// booked once, with its score, and nothing is left sinking or lying about.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"
#include "support/FixtureRun.h"

namespace gorvak::test {
namespace {

TEST(DemolitionRun, OneShotSetsOffFiveBarrelsAndABuildingSinksEachBookedOnce) {
  FixtureRun run("demolition-run", "make-demolition.sh", "DEMOLITION",
                 {"--mission", "1", "--seed", "4", "--events", FixtureRun::Fixture("demolition.txt")});
  ASSERT_TRUE(run.MakeCopy());

  // The shot lands at frame 120 and the row has gone up by 200: five
  // barrels lie as debris, thrown up, and the building still stands.
  const nlohmann::json chain = run.RunTo(200);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(chain["targetProgress"], nlohmann::json({{"RedBarrel", 5}})) << chain.dump(2);
  EXPECT_EQ(chain["score"], 500);
  EXPECT_EQ(chain["destructibles"]["debris"], 5);
  EXPECT_EQ(chain["destructibles"]["collapsing"], 0);
  EXPECT_EQ(chain["medals"]["Medal3"]["progress"], 5);

  // The building is hit at frame 400: it sinks for about two seconds.
  const nlohmann::json sinking = run.RunTo(460);
  EXPECT_EQ(sinking["destructibles"]["collapsing"], 1) << sinking.dump(2);
  EXPECT_EQ(sinking["destructibles"]["debris"], 0) << "the barrels' 4 s are over";

  const nlohmann::json s = run.RunTo(1500);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(s["targetProgress"], nlohmann::json({{"RedBarrel", 5}, {"Building", 1}})) << s.dump(2);
  EXPECT_EQ(s["score"], 1000);
  EXPECT_EQ(s["destructibles"]["collapsed"], 1);
  EXPECT_EQ(s["destructibles"]["collapsing"], 0);
  EXPECT_EQ(s["destructibles"]["debris"], 0);
  EXPECT_EQ(s["destructibles"]["buildings"].get<int>() + 1, chain["destructibles"]["buildings"].get<int>());
  EXPECT_EQ(s["medals"]["Medal7"]["progress"], 1);
  EXPECT_EQ(s["missionState"], "InProgress");
  EXPECT_FALSE(s["hero"]["dead"].get<bool>());
  EXPECT_EQ(s["hero"]["health"], 100.0) << "the hero stood clear of the blasts";
}

TEST(DemolitionRun, AHitOnAnObjectTheSceneLacksIsRefusedAtItsLine) {
  TestTempDir dir("demolition-unknown");
  const std::filesystem::path events = dir.path() / "events.txt";
  std::ofstream(events) << "# a typo\n10 hit BuildingMid_0_0_99 600\n";
  const std::filesystem::path state = dir.path() / "s.json";
  const RunResult run = RunGame({"--headless", "--profile", (dir.path() / "P").string(), "--mission", "1", "--seed",
                                 "4", "--events", events.string(), "--frames", "30", "--state-out", state.string()},
                                dir.path() / "run.log");
  EXPECT_EQ(run.code, 0) << run.stderrText;
  EXPECT_NE(run.stderrText.find(events.string() + ":2: hit BuildingMid_0_0_99: there is no object of that name"),
            std::string::npos)
      << run.stderrText;
  EXPECT_EQ(ReadState(state)["destructibles"]["collapsing"], 0);
}

}  // namespace
}  // namespace gorvak::test
