/*
 * Tests scripted input, in which each line of text names a frame and an action to play in it. The
 * fixture builds an input service with a few bindings, the script is handed to it, and each engine
 * step then plays one frame. Results are read through the same calls that real devices feed.
 * Faulty lines are checked separately and need no engine.
 */
#include <gtest/gtest.h>

#include "InputTestFixture.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

namespace gorvak::test {
namespace {

class InputScriptTest : public InputFixture {
 protected:
  void SetUp() override {
    Start("\"Fire1\" key \"Left Ctrl\"\n\"Use\" key F\n\"Mouse X\" mouse x\n\"Horizontal\" keys A D\n");
  }
};

TEST_F(InputScriptTest, StepsHappenAtTheStartOfTheirFrame) {
  // The lines for frame 3 stand before the one for frame 2, so playback may not rely on the order
  // of the text.
  input_->SetScript(InputScript::Parse(
      "# a short run\n"
      "3 key-down \"Left Ctrl\"\n"
      "3 key-up \"Left Ctrl\"\n"
      "2 button-down \"Use\"\n"
      "4 mouse-move 12 0\n"
      "4 axis \"Horizontal\" 0.5\n"
      "4 type \"gorvak\"\n",
      "run.txt"));
  Step();  // frame 1
  EXPECT_FALSE(Input::GetButton("Use"));
  Step();  // frame 2
  EXPECT_TRUE(Input::GetButtonDown("Use"));
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  Step();  // frame 3
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  // Down and up fall in the same frame, and both edges show in it.
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_FALSE(Input::GetButtonDown("Use"));
  // No button-up was scripted, so the button stays held.
  EXPECT_TRUE(Input::GetButton("Use"));
  Step();  // frame 4
  // The binding sets no sensitivity, so the 12 units of motion come through unchanged.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 12.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_EQ(Input::inputString(), "gorvak");
  Step();  // frame 5
  // Typed text lasts for its own frame only.
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputScriptParseTest, FaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"x key-down A", "run.txt:1: not a whole number: x"},
      {"0 key-down A", "run.txt:1: frames count from 1: 0"},
      {"\n5 jump A", "run.txt:2: unknown action: jump"},
      {"5", "run.txt:1: expected FRAME ACTION ..."},
      {"5 key-down", "run.txt:1: key-down takes KEY"},
      {"5 key-down Nokey", "run.txt:1: unknown key: Nokey"},
      {"5 axis \"Horizontal\"", "run.txt:1: axis takes NAME VALUE"},
      {"5 mouse-down thumb", "run.txt:1: unknown mouse button: thumb"},
  };
  // The parser must throw for each case; simply returning counts as a failure.
  for (const auto& c : cases) {
    try {
      InputScript::Parse(c.text, "run.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace gorvak::test
