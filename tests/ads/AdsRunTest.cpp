// The phone build's ads on the built game, as a player meets them: a lost
// mission, the game-over panel, an interstitial (or none), the rating panel.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

const std::string kScript = std::string(GORVAK_TEST_DATA_DIR) + "/scripts/fail-close-rate.txt";

// One run of the game: the options that choose the platform and the ad answers, then the service
// name, the stored #AdIsLoaded and the count of shown ads its final state must report. The text in
// what labels a failure.
struct AdsRunCase {
  const char* what;
  std::vector<std::string> options;
  const char* service;
  int adIsLoaded;
  int shown;
};

class AdsRunTest : public ::testing::TestWithParam<AdsRunCase> {};

TEST_P(AdsRunTest, ALostMissionAsksForAnAdThenTheRatingAndTheGameOverPanelKeepsItsButtons) {
  const AdsRunCase& c = GetParam();
  TestTempDir dir("ads-run");
  const std::filesystem::path state = dir.path() / "a.json";
  std::vector<std::string> arguments = {"--headless", "--profile", (dir.path() / "Q").string(), "--mission", "1",
                                        "--events", kScript, "--frames", "2400", "--state-out", state.string()};
  // Goes in right behind --headless, so no shared option is parted from its value.
  arguments.insert(arguments.begin() + 1, c.options.begin(), c.options.end());
  const RunResult run = RunGame(arguments, dir.path() / "a.log");
  // Stops at a failed run, since the state file parsed below may then be absent or incomplete.
  ASSERT_EQ(run.code, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
  std::ifstream file(state);
  const nlohmann::json s = nlohmann::json::parse(file);
  const nlohmann::json& ads = s["ads"];
  EXPECT_EQ(ads["service"], c.service) << c.what;
  EXPECT_EQ(ads["keys"]["#AdIsLoaded"], c.adIsLoaded) << c.what;
  EXPECT_EQ(ads["shown"], c.shown) << c.what;
  // Null means no ad is still open when the run ends, so a shown ad was also closed.
  EXPECT_TRUE(ads["showing"].is_null()) << c.what;
  // Three stars submitted: no more rating offers.
  EXPECT_EQ(ads["keys"]["#ShowRateUsPanel"], 1) << c.what;
  EXPECT_EQ(s["missionState"], "Failed");
  const auto& shown = s["interface"]["shown"];
  EXPECT_NE(std::find(shown.begin(), shown.end(), "GameOverPanel"), shown.end()) << shown.dump();
  // Two plain strings in braces make a JSON array, so the order of the buttons counts too.
  EXPECT_EQ(s["interface"]["buttons"], nlohmann::json({"QuitButton", "RetryButton"})) << c.what;
}

// The last two rows both store 1 and show nothing; only the service name tells the desktop from a
// phone without fill.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdsRunTest,
    ::testing::Values(AdsRunCase{"the stand-in fills: the ad shows and is closed", {"--platform", "Android", "--ads", "fill"},
                                 "local", 2, 1},
                      AdsRunCase{"no fill: nothing shows", {"--platform", "Android", "--ads", "none"}, "local", 1, 0},
                      AdsRunCase{"a desktop has no ads", {"--platform", "PC"}, "none", 1, 0}));

TEST(AdsRun, AnUnknownPlatformIsRefusedWithTheValidOnes) {
  TestTempDir dir("ads-platform");
  const RunResult run = RunGame({"--headless", "--platform", "Phone", "--frames", "1"}, dir.path() / "p.log");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.stderrText.find("gorvak: --platform Phone: not a platform (PC, iOS, Android)"), std::string::npos)
      << run.stderrText;
}

}  // namespace
}  // namespace gorvak::test
