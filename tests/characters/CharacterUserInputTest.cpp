// The player's controller: what each named input writes, the d-pad's edges,
// the number keys that build vehicles, turning on desktop and on phones, and
// going back to rest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTempDir.h"
#include "characters/CharacterUserInput.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/input/VirtualInput.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

class CharacterUserInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineSettings{});
    const std::string config = ReadTestFile(Paths::AssetsDir() + "/Input/InputConfig.txt");
    input_ = &engine_->AddSystem(std::make_unique<InputSystem>(InputConfig::Parse(config, "InputConfig.txt")));
    hero_ = engine_->world().CreateObject("Hero");
    controller_ = hero_->AddComponent<CharacterUserInput>();
  }
  void TearDown() override { engine_.reset(); }

  void Start() {
    controller_->Initialize();
    engine_->Step();  // it takes its first step in the next frame
  }
  void Step() { engine_->Step(); }
  VirtualInput& Virtual() { return input_->virtualInput(); }
  void Press(const char* key) { input_->keyboardMouse().PressKey(ScancodeFromKeyName(key)); }
  void Release(const char* key) { input_->keyboardMouse().ReleaseKey(ScancodeFromKeyName(key)); }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  InputSystem* input_ = nullptr;
  GameObject* hero_ = nullptr;
  CharacterUserInput* controller_ = nullptr;
};

TEST_F(CharacterUserInputTest, EachNamedInputWritesItsField) {
  struct Row {
    const char* name;
    bool axis;
    float value;  // for an axis
    bool CharacterInputController::*field;
    bool heldCounts;  // false: only the frame it is pressed
  };
  const Row rows[] = {
      {"Fire1", false, 0, &CharacterInputController::primaryFire, true},
      {"Fire1 Joystick Trigger", true, 0.5f, &CharacterInputController::primaryFire, true},
      {"Fire2", false, 0, &CharacterInputController::secondaryFire, true},
      {"Fire2 Joystick Trigger", true, 0.3f, &CharacterInputController::secondaryFire, true},
      {"GorvakTime", false, 0, &CharacterInputController::bulletTime, true},
      {"LeftAnalogButton", false, 0, &CharacterInputController::bulletTime, true},
      {"Use", false, 0, &CharacterInputController::use, false},
      {"Jump", false, 0, &CharacterInputController::jump, false},
      {"NextPrimaryWeapon", false, 0, &CharacterInputController::nextPrimary, false},
      {"PreviousPrimaryWeapon", false, 0, &CharacterInputController::previousPrimary, false},
  };
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.axis) {
      Virtual().SetAxis(row.name, row.value);
    } else {
      Virtual().PressButton(row.name);
    }
    Step();
    EXPECT_TRUE(controller_->*row.field);
    Step();
    EXPECT_EQ(controller_->*row.field, row.heldCounts) << "the second frame it is held";
    if (row.axis) {
      Virtual().ClearAxis(row.name);
    } else {
      Virtual().ReleaseButton(row.name);
    }
    Step();
    EXPECT_FALSE(controller_->*row.field);
    EXPECT_FALSE(controller_->powerOn) << "no input sets the power";
    EXPECT_FALSE(controller_->dive) << "no input sets the dive";
  }
}

TEST_F(CharacterUserInputTest, TheMoveAxesAndTheWheel) {
  Start();
  Virtual().SetAxis("Horizontal", -0.25f);
  Virtual().SetAxis("Vertical", 0.75f);
  Step();
  EXPECT_FLOAT_EQ(controller_->horAxis, -0.25f);
  EXPECT_FLOAT_EQ(controller_->verAxis, 0.75f);

  // Down the wheel is the next weapon; with the previous button in the same
  // frame both are set.
  input_->keyboardMouse().ScrollWheel(-1.0f);
  Virtual().PressButton("PreviousPrimaryWeapon");
  Step();
  EXPECT_TRUE(controller_->nextPrimary);
  EXPECT_TRUE(controller_->previousPrimary);
  Virtual().ReleaseButton("PreviousPrimaryWeapon");
  input_->keyboardMouse().ScrollWheel(1.0f);
  Step();
  EXPECT_FALSE(controller_->nextPrimary);
  EXPECT_TRUE(controller_->previousPrimary);
}

TEST_F(CharacterUserInputTest, TheDpadSwitchesOncePerPush) {
  struct Frame {
    float dpad;
    bool next, previous;
  };
  // Left is the next weapon, right the previous one; straight from left to
  // right gives one previous switch.
  const std::vector<Frame> frames = {
      {-1, true, false}, {-1, false, false}, {-1, false, false}, {0, false, false},
      {-1, true, false}, {1, false, true},   {1, false, false},  {0, false, false},
  };
  Start();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    Virtual().SetAxis("D-Pad Horizontal", frames[i].dpad);
    Step();
    EXPECT_EQ(controller_->nextPrimary, frames[i].next);
    EXPECT_EQ(controller_->previousPrimary, frames[i].previous);
  }
}

TEST_F(CharacterUserInputTest, NumberKeysBuildOnceAndOnlyWithTheShopItem) {
  struct Row {
    bool bought;
    std::vector<const char*> released;  // in one frame
    int selected;                       // after that frame
    bool build;
  };
  const Row rows[] = {
      {true, {"3", "7"}, 7, true}, {true, {"0"}, 0, true},   {true, {"9", "0"}, 0, true},
      {true, {}, -1, false},       {false, {"3"}, 5, false},  // untouched without the item (5 set by the test)
  };
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.selected);
    GameData::Get().boughtShopItems = row.bought ? std::vector<std::string>{"ShopItem5"} : std::vector<std::string>{};
    controller_->selectedVehicle = 5;
    controller_->buildVehicle = false;
    for (const char* key : row.released) Press(key);
    Step();
    for (const char* key : row.released) Release(key);
    Step();
    EXPECT_EQ(controller_->selectedVehicle, row.selected);
    EXPECT_EQ(controller_->buildVehicle, row.build);
    Step();
    EXPECT_EQ(controller_->buildVehicle, false) << "the next frame builds nothing more";
  }
}

TEST_F(CharacterUserInputTest, ABuildKeyInTheFrameInputGoesOffBuildsAtMostOnce) {
  GameData::Get().boughtShopItems = {"ShopItem5"};
  Start();
  Press("4");
  Step();
  Release("4");
  Step();
  ASSERT_TRUE(controller_->buildVehicle);
  // Input goes off in the same frame: the controller is switched off and
  // stops reading, so what it holds must not ask for a build any more.
  controller_->Reset();
  controller_->SetEnabled(false);
  int framesAskingToBuild = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    if (controller_->buildVehicle) ++framesAskingToBuild;
  }
  EXPECT_EQ(framesAskingToBuild, 0);
  EXPECT_EQ(controller_->selectedVehicle, -1);
}

TEST_F(CharacterUserInputTest, ResetPutsAxesAndButtonsToRest) {
  Start();
  Virtual().SetAxis("Horizontal", 1.0f);
  Virtual().PressButton("Fire1");
  Virtual().PressButton("GorvakTime");
  Step();
  controller_->powerOn = controller_->dive = controller_->use = controller_->jump = true;
  controller_->nextPrimary = controller_->previousPrimary = controller_->secondaryFire = true;
  controller_->Reset();
  const CharacterInputController& c = *controller_;
  EXPECT_EQ(c.horAxis, 0.0f);
  EXPECT_EQ(c.verAxis, 0.0f);
  for (const bool value : {c.primaryFire, c.secondaryFire, c.powerOn, c.use, c.jump, c.dive, c.bulletTime,
                           c.nextPrimary, c.previousPrimary, c.buildVehicle}) {
    EXPECT_FALSE(value);
  }
  EXPECT_EQ(c.selectedVehicle, -1);
}

TEST_F(CharacterUserInputTest, TheLookAxisTurnsTheHero) {
  struct Row {
    bool mobile;
    std::vector<float> look;  // "Mouse X" per frame
    float heading;            // degrees after those frames
  };
  // Desktop: sensitivity 1 turns 10 degrees per unit each frame. Phone: the
  // heading goes 70 % of the way towards 45 degrees past the heading at
  // rest each frame, and stays where it is on release.
  const Row rows[] = {
      {false, {1.0f}, 10.0f},
      {false, {1.0f, 1.0f, -0.5f}, 15.0f},
      {true, {0.0f, 1.0f}, 31.5f},
      {true, {0.0f, 1.0f, 1.0f}, 40.95f},
      {true, {0.0f, 1.0f, 1.0f, 0.0f}, 40.95f},
      {true, {0.0f, -1.0f}, -31.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.heading);
    GameData::Get().mobile = row.mobile;
    GameData::Get().mouseSensitivity = 1.0f;
    hero_->transform().SetEulerAngles({0, 0, 0});
    Start();
    EXPECT_EQ(controller_->continuousTurning(), !row.mobile);
    for (const float look : row.look) {
      Virtual().SetAxis("Mouse X", look);
      Step();
    }
    Virtual().ClearAxis("Mouse X");
    float heading = hero_->transform().eulerAngles().y;
    if (heading > 180.0f) heading -= 360.0f;
    EXPECT_NEAR(heading, row.heading, 0.01f);
    // Back to rest before the next row.
    Virtual().SetAxis("Mouse X", 0.0f);
    hero_->transform().SetEulerAngles({0, 0, 0});
    Step();
    Virtual().ClearAxis("Mouse X");
  }
}

TEST_F(CharacterUserInputTest, NothingIsReadWhilePaused) {
  Start();
  Data::Get().pause = true;
  Virtual().PressButton("Fire1");
  Virtual().SetAxis("Horizontal", 1.0f);
  Step();
  EXPECT_FALSE(controller_->primaryFire);
  EXPECT_EQ(controller_->horAxis, 0.0f);
  Data::Get().pause = false;
  Step();
  EXPECT_TRUE(controller_->primaryFire);
}

}  // namespace
}  // namespace gorvak::test
