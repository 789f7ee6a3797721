/*
 * Plays text scripts into a headless engine and checks that their steps reach the buttons. Each
 * script step starts with the number of the frame it belongs to, counted from 1; Play parses the
 * text, hands it to the InputSystem and steps the engine, and ConnectScriptedInput links that
 * input to the UiSystem. The number of frames stepped therefore decides which steps have happened
 * when a test looks at its counters. The parse test at the end needs no engine and checks which
 * scripts are rejected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/TestLayers.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/text/TextError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace gorvak::test {
namespace {

// A headless engine with the input and interface services wired as the game
// wires them, a canvas and an event system: scripts play into it.
class ScriptedInterfaceTest : public ::testing::Test {
 protected:
  ScriptedInterfaceTest() {
    // The engine owns both systems; the fixture keeps only the address. The bindings name the two
    // actions the tests query: "Fire1" for the left mouse button and "Jump" for the pad's A.
    input_ = &engine_.AddSystem(
        std::make_unique<InputSystem>(InputConfig::Parse("\"Fire1\" mouse left\n\"Jump\" pad a\n", "bindings.txt")));
    UiSystem& ui = engine_.AddSystem(std::make_unique<UiSystem>(nullptr));
    ConnectScriptedInput(*input_, ui);
    GameObject* root = engine_.world().CreateObject("Interface");
    root->SetLayer(TestLayers::kInterface);
    canvas_ = root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    events_ = engine_.world().CreateObject("EventSystem")->AddComponent<EventSystem>();
  }

  // A button centred at a canvas point (y up), counting its clicks.
  Button* MakeButton(const std::string& name, const glm::vec2& centre, int& clicks,
                     const glm::vec2& size = glm::vec2(200, 80)) {
    GameObject* object = engine_.world().CreateObject(name, &canvas_->gameObject());
    object->SetLayer(TestLayers::kInterface);
    object->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), centre, size);
    object->AddComponent<UiImage>();
    Button* button = object->AddComponent<Button>();
    // The counter is captured by reference, so it has to outlive the button's last click.
    button->AddListener([&clicks] { ++clicks; });
    return button;
  }

  void Play(const std::string& script, int frames) {
    // The name given here is the one that warnings carry in front of the line number, as in
    // "run.txt:2".
    input_->SetScript(InputScript::Parse(script, "run.txt"));
    for (int i = 0; i < frames; ++i) engine_.Step();
  }

  Engine engine_{EngineSettings{}};
  InputSystem* input_ = nullptr;
  Canvas* canvas_ = nullptr;
  EventSystem* events_ = nullptr;
};

TEST_F(ScriptedInterfaceTest, AClickLandsOnlyOnTheTopmostOfTwoOverlappingButtons) {
  int lowerClicks = 0;
  int upperClicks = 0;
  MakeButton("Lower", glm::vec2(400, 360), lowerClicks);
  MakeButton("Upper", glm::vec2(450, 360), upperClicks);  // drawn later, over Lower's centre
  // Lower spans 300 to 500 and Upper 350 to 550, so Lower's centre at 400 is under Upper. A
  // scripted click goes to whatever is on top at the named element's centre, so Upper gets both.
  Play("2 click Lower\n4 click Upper\n", 4);
  EXPECT_EQ(lowerClicks, 0) << "Lower's centre lies under Upper";
  EXPECT_EQ(upperClicks, 2);
  // Either edge is accepted, as the last frame may hold the press or the release.
  EXPECT_TRUE(Input::GetButtonUp("Fire1") || Input::GetButtonDown("Fire1")) << "the mouse is pressed too";
}

TEST_F(ScriptedInterfaceTest, AClickReachesAButtonWhereNothingCoversIt) {
  int clicks = 0;
  int otherClicks = 0;
  MakeButton("Play", glm::vec2(640, 500), clicks);
  MakeButton("Quit", glm::vec2(640, 200), otherClicks);
  Play("2 click Play\n", 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
}

TEST_F(ScriptedInterfaceTest, PointerAtMovesThePointerInCanvasUnitsFromTheTopLeft) {
  int clicks = 0;
  // Canvas point (100, 620) from the bottom is (100, 100) from the top.
  MakeButton("Corner", glm::vec2(100, 620), clicks, glm::vec2(40, 40));
  canvas_->SetScreenSize(glm::vec2(2560, 1440));  // twice the reference: two pixels a unit
  // The pointer arrives a frame before the press. Press and release share frame 3 and must still
  // count as one click.
  Play("2 pointer-at 100 100\n3 mouse-down left\n3 mouse-up left\n", 3);
  // 100 units at two pixels a unit give 200, measured from the top left.
  EXPECT_EQ(events_->pointerPosition(), glm::vec2(200, 200));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 200)) << "the devices see the same pointer";
  EXPECT_EQ(events_->hoveredGameObject()->name(), "Corner");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInterfaceTest, PadStepsNavigateAndSubmitWithTheStandInPad) {
  int topClicks = 0;
  int bottomClicks = 0;
  Button* top = MakeButton("Top", glm::vec2(640, 500), topClicks);
  MakeButton("Bottom", glm::vec2(640, 200), bottomClicks);
  // Set directly instead of through Play, because the test looks at the focus between frames. Each
  // dpdown is released before the next, so the two are separate presses.
  input_->SetScript(
      InputScript::Parse("2 pad-connect\n3 pad-down dpdown\n4 pad-up dpdown\n"
                         "5 pad-down dpdown\n6 pad-up dpdown\n7 pad-down a\n",
                         "run.txt"));
  engine_.Step();
  engine_.Step();  // frame 2: connected
  // Only the last name is compared, so other controllers in the list do not disturb the test.
  EXPECT_EQ(input_->controllers().Names().back(), GameControllers::kStandInName);
  engine_.Step();  // frame 3: nothing was selected, the first selectable takes the focus
  EXPECT_EQ(events_->currentSelectedGameObject(), &top->gameObject());
  engine_.Step();
  engine_.Step();  // frame 5: down to Bottom
  EXPECT_EQ(events_->currentSelectedGameObject()->name(), "Bottom");
  engine_.Step();
  engine_.Step();  // frame 7: A submits
  EXPECT_EQ(bottomClicks, 1);
  EXPECT_EQ(topClicks, 0);
  EXPECT_TRUE(Input::GetButtonDown("Jump")) << "the stand-in pad reads as a pad";
}

TEST_F(ScriptedInterfaceTest, KeyStepsNavigateAsWindowKeysDo) {
  int clicks = 0;
  MakeButton("Only", glm::vec2(640, 360), clicks);
  // With nothing selected, Down gives the only button the focus in frame 2, and Return submits it
  // in frame 3.
  Play("2 key-down Down\n2 key-up Down\n3 key-down Return\n", 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInterfaceTest, AClickOnAHiddenNameWarnsWithTheScriptsLine) {
  int clicks = 0;
  Button* hidden = MakeButton("Hidden", glm::vec2(640, 360), clicks);
  hidden->gameObject().SetActive(false);
  LogCapture log;
  Play("# a comment\n2 click Hidden\n3 click Nowhere\n", 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "[InputScript] run.txt:2: click \"Hidden\": nothing of that name is shown"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "[InputScript] run.txt:3: click \"Nowhere\": nothing of that name is shown"));
}

TEST(ScriptedInterfaceParseTest, PadStepsNeedTheStandInPadFirst) {
  try {
    // The connect step is written first but happens in frame 5, after the press in frame 3. Frame
    // numbers decide, not the order of the lines, and the error points at the line of the press.
    InputScript::Parse("5 pad-connect\n3 pad-down a\n", "run.txt");
    FAIL() << "a pad press before the pad is there";
  } catch (const TextError& e) {
    EXPECT_STREQ(e.what(), "run.txt:2: a pad step before pad-connect: the stand-in pad is not there yet");
  }
  EXPECT_NO_THROW(InputScript::Parse("1 pad-connect\n3 pad-down dpleft\n4 pad-up dpleft\n", "run.txt"));
  // Connecting first is not enough: the button name must be one the parser knows, and in the next
  // case pointer-at must have both coordinates.
  EXPECT_THROW(InputScript::Parse("1 pad-connect\n2 pad-down trigger\n", "run.txt"), TextError);
  EXPECT_THROW(InputScript::Parse("1 pointer-at 10\n", "run.txt"), TextError);
}

}  // namespace
}  // namespace gorvak::test
