// The game's own command-line options go through the host's parser as a
// table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "startup/GameOptions.h"
#include "startup/MissionRunOptions.h"

namespace gorvak {
namespace {

TEST(GameOptions, TheParserKeepsTheirValuesAndTheGameReadsThem) {
  const CommandLineResult parsed =
      ParseCommandLine({"--headless", "--mission", "3", "--events=fail.txt", "--state-out", "s.json"}, GameOptions());
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.headless);
  // MissionRunOptions is one shared instance, so it is reset before use to drop values from
  // earlier tests, and again at the end to leave none behind.
  MissionRunOptions::Get() = MissionRunOptions{};
  ApplyGameOptions(parsed.options.gameValues);
  EXPECT_EQ(MissionRunOptions::Get().mission, 3);
  EXPECT_EQ(MissionRunOptions::Get().eventsFile, "fail.txt");
  EXPECT_EQ(MissionRunOptions::Get().stateOut, "s.json");
  MissionRunOptions::Get() = MissionRunOptions{};
}

TEST(GameOptions, BadValuesAndUnknownOptionsAreRefused) {
  struct Row {
    std::vector<std::string> arguments;
    const char* error;
  };
  // Mission numbers start above 0, an empty file name is refused like a bad number, and
  // "--missions" shows that an option must match whole rather than by its beginning.
  const Row rows[] = {
      {{"--mission", "0"}, "bad value for --mission: 0"},   {{"--mission", "two"}, "bad value for --mission: two"},
      {{"--mission", "-3"}, "bad value for --mission: -3"}, {{"--mission"}, "--mission needs a value (N)"},
      {{"--state-out", ""}, "bad value for --state-out: "}, {{"--missions", "1"}, "unknown option --missions"},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseCommandLine(row.arguments, GameOptions()).error, row.error);
  EXPECT_EQ(ParseCommandLine({"--mission", "1"}).error, "unknown option --mission") << "the host knows none";
}

TEST(GameOptions, FromMenuAndSoakReadTheirMissions) {
  struct Row {
    std::vector<std::string> arguments;
    const char* error;  // empty: accepted
    // Compared only in rows whose error is empty, as are the fields after it.
    bool fromMenu;
    std::int32_t straightMission;
    std::vector<std::int32_t> soakMissions;
  };
  // StraightMission is 0 when the mission is reached through the menu. In a soak it is the first
  // mission listed, so "6,3" gives 6, unless --mission names another: "1,3" with --mission 3 gives
  // 3. "all" starts at 1 and leaves the list empty.
  const Row rows[] = {
      {{"--mission", "3"}, "", false, 3, {}},
      {{"--from-menu", "--mission", "3"}, "", true, 0, {}},
      {{"--from-menu"}, "--from-menu needs --mission N: the mission whose button it presses", true, 0, {}},
      {{"--soak", "all"}, "", false, 1, {}},
      {{"--soak", "6,3"}, "", false, 6, {6, 3}},
      {{"--soak", "1,3", "--mission", "3"}, "", false, 3, {1, 3}},
      {{"--soak", "1,,3"}, "--soak 1,,3: not a list of missions (\"1,3,6\") nor \"all\"", false, 0, {}},
      {{"--soak", "1,0"}, "--soak 1,0: not a list of missions (\"1,3,6\") nor \"all\"", false, 0, {}},
      {{"--soak", "1,"}, "--soak 1,: not a list of missions (\"1,3,6\") nor \"all\"", false, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments.front() + " " + row.arguments.back());
    const CommandLineResult parsed = ParseCommandLine(row.arguments, GameOptions());
    // The parser accepts even the faulty rows, because it does not look inside a list or compare
    // options with each other. Those errors come from ApplyGameOptions.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Reset for each row, or the fromMenu set by the second row would still be there in the soak
    // rows.
    MissionRunOptions::Get() = MissionRunOptions{};
    const std::string error = ApplyGameOptions(parsed.options.gameValues);
    EXPECT_EQ(error, row.error);
    if (error.empty()) {
      const MissionRunOptions& run = MissionRunOptions::Get();
      EXPECT_EQ(run.fromMenu, row.fromMenu);
      EXPECT_EQ(run.StraightMission(), row.straightMission);
      // This relies on --soak being the first argument of its row, so a new row that puts it later
      // would fail here.
      EXPECT_EQ(run.soak, row.arguments.front() == "--soak");
      EXPECT_EQ(run.soakMissions, row.soakMissions);
    }
  }
  MissionRunOptions::Get() = MissionRunOptions{};
}

TEST(GameOptions, TheHelpListsThem) {
  const std::string help = CommandLineHelp(GameOptions());
  for (const char* option : {"--mission N", "--events FILE", "--state-out FILE", "--from-menu", "--soak LIST", "--headless"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // Without the game's table the host's help must not mention the game's options, just as its
  // parser does not know them.
  EXPECT_EQ(CommandLineHelp().find("--mission"), std::string::npos);
}

}  // namespace
}  // namespace gorvak
