// The intro as a player of the phone build meets it (--intro): the consent
// dialog on the first start, the rating panel after the answer, then the
// game's menu; on the next start neither the dialog nor a wait for the
// buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "TestTempDir.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// The game is started twice on one profile directory, and the text each run writes to stderr is
// searched for log lines. Find gives the offset of a line's first occurrence, or npos, so
// comparing two offsets tells which line was logged first. The first run is fed scripted input and
// leaves its profile behind. The second starts on that same profile with no script, so it has to
// come after the first.
std::size_t Find(const std::string& text, const std::string& line) { return text.find(line); }

TEST(IntroRunTest, TheFirstStartAsksOnceAndTheNextShowsTheButtonsAtOnce) {
  const TestTempDir dir("intro-run");
  const std::string profile = (dir.path() / "q").string();
  const std::string script = std::string(GORVAK_TEST_DATA_DIR) + "/../interface/scripts/consent.txt";
  const RunResult first =
      RunGame({"--intro", "--headless", "--profile", profile, "--frames", "600", "--input-script", script},
              dir.path() / "first.txt");
  ASSERT_EQ(first.code, 0) << first.stderrText;
  const std::string& log = first.stderrText;
  const std::size_t waiting = Find(log, "[LogoSceneScript] Waiting for the consent answer");
  const std::size_t dialog = Find(log, "[GDPRManager] Privacy menu shown");
  const std::size_t answer = Find(log, "[GDPRManager] Answer stored: non-personalised");
  const std::size_t rating = Find(log, "[LogoSceneScript] Rating panel shown");
  const std::size_t buttons = Find(log, "[LogoSceneScript] Menu, rate and exit buttons shown");
  const std::size_t onward = Find(log, "[LogoSceneScript] MenuButton: on to StartUp");
  const std::size_t city = Find(log, "First frame of scene \"Game\"");
  const std::size_t menu = Find(log, "[MenuPanel] MenuPanelSequence started");
  // Every line has to be found before the offsets are compared: npos is the largest size_t, so a
  // missing line would pass as the later side of an EXPECT_LT.
  for (const std::size_t at : {waiting, dialog, answer, rating, buttons, onward, city, menu}) {
    ASSERT_NE(at, std::string::npos) << log;
  }
  EXPECT_LT(waiting, dialog);
  EXPECT_LT(dialog, answer);
  EXPECT_LT(answer, rating);
  EXPECT_LT(rating, buttons);
  EXPECT_LT(buttons, onward);
  EXPECT_LT(onward, city);
  EXPECT_LT(city, menu);

  // Nothing presses anything here, so the buttons have to appear by themselves within 120 frames,
  // a fifth of the first run's 600.
  const RunResult second =
      RunGame({"--intro", "--headless", "--profile", profile, "--frames", "120"}, dir.path() / "second.txt");
  ASSERT_EQ(second.code, 0) << second.stderrText;
  EXPECT_EQ(Find(second.stderrText, "[GDPRManager] Privacy menu shown"), std::string::npos) << second.stderrText;
  EXPECT_EQ(Find(second.stderrText, "Waiting for the consent answer"), std::string::npos) << second.stderrText;
  EXPECT_NE(Find(second.stderrText, "[LogoSceneScript] Menu, rate and exit buttons shown"), std::string::npos)
      << second.stderrText;
}

}  // namespace
}  // namespace gorvak::test
