// How a bot's run ends: the mission's end decides the exit code, and a run
// stopped for another reason counts as won only with the mission completed.

#include <gtest/gtest.h>

#include <string>

#include "bot/BotRun.h"
#include "missions/MissionManager.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

struct OutcomeCase {
  const char* name;
  MissionState state;
  int runCode;
  int exitCode;
};

class BotRunOutcome : public ::testing::TestWithParam<OutcomeCase> {
 protected:
  GameState gameState_;
};

TEST_P(BotRunOutcome, TheExitCodeSaysWhetherTheMissionWasWon) {
  MissionManager::Get().missionState = GetParam().state;
  EXPECT_EQ(BotRun::OutcomeOf(GetParam().runCode), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotRunOutcome,
                         ::testing::Values(OutcomeCase{"Completed", MissionState::Completed, 0, 0},
                                           OutcomeCase{"Failed", MissionState::Failed, 0, 3},
                                           OutcomeCase{"Aborted", MissionState::Aborted, 0, 3},
                                           OutcomeCase{"TimeRanOutWhilePlaying", MissionState::InProgress, 0, 3},
                                           OutcomeCase{"TimeRanOutBeforeTheStart", MissionState::None, 0, 3},
                                           OutcomeCase{"ABadDataFileStaysAFault", MissionState::None, 1, 1},
                                           OutcomeCase{"AQuitOnTheMissionsEndStays", MissionState::Failed, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvak::test
