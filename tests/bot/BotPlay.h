#pragma once

// The bot playing the built game headless, as `gorvak --headless --mission N
// --bot --seed 1` does, and what the run left: its exit code, its state
// file and its log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "main/GameRun.h"
#include "missions/TargetGroups.h"

namespace gorvak::test {

struct BotPlay {
  int code = -1;
  nlohmann::json state;  // null when the run wrote none
  std::string log;
};

inline BotPlay PlayBot(const TestTempDir& dir, int mission, const std::vector<std::string>& extra = {}) {
  const std::filesystem::path state = dir.path() / "s.json";
  std::vector<std::string> arguments = {"--headless", "--profile", (dir.path() / "p").string(), "--mission",
                                        std::to_string(mission), "--bot", "--seed", "1", "--state-out",
                                        state.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  const RunResult run = RunGame(arguments, dir.path() / "run.log");
  BotPlay play;
  play.code = run.code;
  play.log = run.stderrText;
  std::ifstream file(state);
  if (file) play.state = nlohmann::json::parse(file);
  return play;
}

// The destroyed things the mission's target counts, by the game's own groups.
inline int TargetsCounted(const nlohmann::json& state, const std::string& target) {
  const std::vector<std::string>* members = TargetGroups::Members(target);
  int counted = 0;
  for (const auto& [type, count] : state["targetProgress"].items()) {
    const bool counts = members ? std::find(members->begin(), members->end(), type) != members->end() : type == target;
    if (counts) counted += count.get<int>();
  }
  return counted;
}

// Won within the mission's own amount and time (SharedData.txt "Missions").
inline void ExpectWon(const BotPlay& play, const std::string& target, int amount, int targetTime) {
  EXPECT_EQ(play.code, 0) << play.log;
  ASSERT_TRUE(play.state.is_object()) << play.log;
  EXPECT_EQ(play.state["missionState"], "Completed");
  EXPECT_EQ(play.state["targetAmount"], amount);
  EXPECT_EQ(play.state["targetsLeft"], 0);
  EXPECT_GE(TargetsCounted(play.state, target), amount);
  EXPECT_LE(play.state["time"].get<int>(), targetTime);
}

}  // namespace gorvak::test
