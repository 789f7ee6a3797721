/*
 * Checks that the command line parser takes a screenshot file with a frame count, and answers
 * unusable requests with an error text.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace gorvak {
namespace {

TEST(ScreenshotCommandTest, TakesAFileAndTheFramesToDraw) {
  const CommandLineResult parsed = ParseCommandLine({"--screenshot", "shot.png", "--frames", "5"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.screenshot, "shot.png");
  EXPECT_EQ(parsed.options.frames, 5);
}

// Only the presence of an error is checked, so its wording can change freely.
TEST(ScreenshotCommandTest, CannotBeHeadlessOrEmpty) {
  EXPECT_NE(ParseCommandLine({"--headless", "--screenshot", "shot.png"}).error, "");
  EXPECT_NE(ParseCommandLine({"--screenshot", ""}).error, "");
  EXPECT_NE(ParseCommandLine({"--screenshot"}).error, "");
  EXPECT_NE(CommandLineHelp().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace gorvak
