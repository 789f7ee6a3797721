// The data check of the boss scripts: the shipped game scene passes, and
// each fault a designer can make in mission 10's script is named with the
// scene's file, the line of the object at fault and the stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BossChecks.h"
#include "Checkers.h"
#include "TestTempDir.h"
#include "platform/core/Log.h"
#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

namespace fs = std::filesystem;

class BossDataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterContentClassesOnce();
    scene_ = test::ReadTestFile(file_);
    script_ = scene_.find("object BossMission10 {");
    ASSERT_NE(script_, std::string::npos);
  }

  // The scene with `from` (the first after `after`, itself the first from
  // the boss's script on) replaced by `to`.
  std::string Changed(const std::string& after, const std::string& from, const std::string& to) const {
    std::string changed = scene_;
    std::size_t at = changed.find(after, after.starts_with("object Mission10") ? 0 : script_);
    EXPECT_NE(at, std::string::npos) << after;
    at = changed.find(from, at);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) changed.replace(at, from.size(), to);
    return changed;
  }

  const std::string file_ = (fs::path(GORVAK_DEFAULT_ASSETS_DIR) / "Scenes" / "Game.scene").string();
  std::string scene_;
  std::size_t script_ = 0;
};

TEST_F(BossDataCheck, TheShippedArenaPassesWithoutAWarning) {
  LogCapture log;
  const auto problem = CheckBossScripts(file_, scene_);
  EXPECT_FALSE(problem) << problem->line << ": " << problem->message;
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(BossDataCheck, EachFaultOfTheScriptIsNamedAtItsLine) {
  struct Case {
    const char* after;  // where to look for `from`
    const char* from;
    const char* to;
    const char* message;  // a part of the message
    const char* line;     // the text whose line the problem points at (after the change)
  };
  const Case cases[] = {
      {"object Stage1 {", "      object Dummy7StageSwitch { position = 104 0.5 -95 }\n", "",
       "BossMission10/BossDummies/Stage1 does not end in a StageSwitch dummy", "object Stage1 {"},
      {"object Stage3 {", "StageSwitchHealth0", "StageSwitchHealth10",
       "BossDummies/Stage3 is the last stage but switches at health 10", "object Stage3 {"},
      {"object Stage2 {", "object Stage2 {", "object Stage4 {", "Stage3 follows no Stage2", "object Stage3 {"},
      {"object Stage1 {", "object Stage1 {", "object Stage9 {", "BossDummies has no Stage1", "object BossDummies {"},
      {"object Stage1 {", "Dummy2Taunt", "Dummy2Dance", "Stage1/Dummy2Dance names no behaviour", "object Dummy2Dance"},
      {"object Stage2 {", "object Dummy2Move { position = 96 3 -100 }", "object Dummy2Move { position = 96 1 -100 }",
       "Stage2/Dummy2Move after a Jump is less than 1 m higher", "object Dummy2Move"},
      {"object Mission10 {", "      BossActivationTrigger { }\n", "", "mission 10 has 0 BossActivationTrigger",
       "object Mission10 {"},
      {"object Mission10 {", "layer = Triggers\n      position = 96 1 -82",
       "layer = Default\n      position = 96 1 -82", "ZelkaActivation wakes the boss but is not on Triggers",
       "object ZelkaActivation"},
      {"object BossMission10 {", "object BossMission10 {", "object BossMission11 {",
       "mission 10 has a boss but the scene no BossMission10", "object Mission10 {"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string changed = Changed(c.after, c.from, c.to);
    const auto problem = CheckBossScripts(file_, changed);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find(c.message), std::string::npos) << problem->message;
    // The object at fault: the first of its name in the boss's script, else in the mission.
    std::size_t where = changed.find(c.line, changed.find("object BossMission1"));
    if (where == std::string::npos || std::string(c.line).starts_with("object Mission10")) where = changed.find(c.line);
    ASSERT_NE(where, std::string::npos) << c.line;
    EXPECT_EQ(problem->line, LineAt(changed, where)) << problem->message;
    EXPECT_EQ(problem->column, 1);
  }
}

TEST_F(BossDataCheck, AnEnabledSpawnerBelowTheDummiesIsWarnedOf) {
  LogCapture log;
  const std::string changed = Changed("object Stage3 {", "Spawner { spawner = ZelkaHeavies; enabled = false }",
                                      "Spawner { spawner = ZelkaHeavies }");
  EXPECT_FALSE(CheckBossScripts(file_, changed));
  ASSERT_EQ(log.Count(LogLevel::Warning), 1);
  const int line = LineAt(changed, changed.find("object ZelkaHeavies", script_));
  EXPECT_TRUE(log.Contains(file_ + ":" + std::to_string(line) + ":1: ZelkaHeavies: a spawner below BossDummies"));
}

}  // namespace
}  // namespace gorvak::datatool
