#include <string>

#include <gtest/gtest.h>

#include "StartUpFixture.h"
#include "platform/input/InputConfig.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/input/VirtualInput.h"
#include "startup/CursorManager.h"
#include "startup/InputManager.h"

namespace gorvak::test {
namespace {

// Stands in for the level behaviour: pauses and resumes by operation name.
class PausingLevel : public Behaviour {
 public:
  int pauses = 0;
  int resumes = 0;

 protected:
  void DefineOperations(Operations& operations) override {
    operations.Define("PauseGame", [this] {
      ++pauses;
      Data::Get().pause = true;
    });
    operations.Define("UnPauseGame", [this] {
      ++resumes;
      Data::Get().pause = false;
    });
  }
};

class PauseKeysTest : public StartUpFixture {
 protected:
  void SetUp() override {
    StartUpFixture::SetUp();
    level_ = engine_->world().CreateObject("Level")->AddComponent<PausingLevel>();
    Scripts::Get().levelScript = level_;
  }

  // Holds the key for a frame, lets go of it, and runs the pause keys in the
  // frame of the release.
  void Tap(const char* aKey) {
    input_->keyboardMouse().PressKey(ScancodeFromKeyName(aKey));
    engine_->Step();
    pauseKeys_.Update();
    input_->keyboardMouse().ReleaseKey(ScancodeFromKeyName(aKey));
    engine_->Step();
    pauseKeys_.Update();
  }

  PausingLevel* level_ = nullptr;
  InputManager pauseKeys_;
};

TEST_F(PauseKeysTest, PAndEscapeToggleThePauseOnRelease) {
  Tap("P");
  EXPECT_EQ(level_->pauses, 1);
  EXPECT_TRUE(Data::Get().pause);
  Tap("Escape");
  EXPECT_EQ(level_->resumes, 1);
  EXPECT_FALSE(Data::Get().pause);
  Tap("Q");
  EXPECT_EQ(level_->pauses + level_->resumes, 2);
}

TEST_F(PauseKeysTest, TheControllerPauseButtonTogglesToo) {
  input_->virtualInput().PressButton("Joystick Pause");
  engine_->Step();
  pauseKeys_.Update();
  EXPECT_EQ(level_->pauses, 0);  // held, not yet released
  input_->virtualInput().ReleaseButton("Joystick Pause");
  engine_->Step();
  pauseKeys_.Update();
  EXPECT_EQ(level_->pauses, 1);
}

TEST_F(PauseKeysTest, NothingHappensWhilePausingIsNotAllowed) {
  Data::Get().pausingAllowed = false;
  Tap("P");
  Tap("Escape");
  EXPECT_EQ(level_->pauses + level_->resumes, 0);
  EXPECT_FALSE(Data::Get().pause);
}

TEST_F(PauseKeysTest, AReleaseIsActedOnOnceAFrameAndNotUnderAPauseSubPanel) {
  input_->keyboardMouse().PressKey(ScancodeFromKeyName("Escape"));
  engine_->Step();
  input_->keyboardMouse().ReleaseKey(ScancodeFromKeyName("Escape"));
  engine_->Step();
  pauseKeys_.Update();
  pauseKeys_.Update();
  EXPECT_EQ(level_->pauses + level_->resumes, 1);
  EXPECT_TRUE(Data::Get().pause);

  pauseKeys_.SetSubPanelOpen(true);
  Tap("Escape");
  Tap("P");
  EXPECT_EQ(level_->pauses + level_->resumes, 1) << "the sub-panel takes its back key";
  EXPECT_TRUE(Data::Get().pause);
  pauseKeys_.SetSubPanelOpen(false);
  Tap("Escape");
  EXPECT_FALSE(Data::Get().pause);
}

TEST_F(PauseKeysTest, LosingTheFocusPausesOnlyARunningMission) {
  StartUp();
  // The level of the scene now open.
  level_ = engine_->world().CreateObject("Level")->AddComponent<PausingLevel>();
  Scripts::Get().levelScript = level_;
  StartUpCode* startUp = engine_->world().Find("StartUp")->GetComponent<StartUpCode>();
  ASSERT_NE(startUp, nullptr);
  struct Case {
    const char* scene;
    bool inProgress;
    bool paused;
    int pausesAfter;
  };
  // The headless window always has the focus, so the focus change is
  // delivered by name as the engine would deliver it.
  for (const Case& c : {Case{"Menu", true, false, 0}, Case{"Level", false, false, 0}, Case{"Level", true, true, 0},
                        Case{"Level", true, false, 1}}) {
    level_->pauses = 0;
    Data::Get().scene = c.scene;
    MissionManager::Get().missionInProgress = c.inProgress;
    Data::Get().pause = c.paused;
    startUp->CallOperation("OnApplicationFocus", "false");
    EXPECT_EQ(level_->pauses, c.pausesAfter) << c.scene << " " << c.inProgress << " " << c.paused;
  }
}

// During a cinematic shot or the introduction pausing is not allowed: a
// focus loss then waits; regained before pausing is allowed, it never
// pauses (the headless window has the focus again at once).
TEST_F(PauseKeysTest, AFocusLossWaitsUntilPausingIsAllowed) {
  StartUp();
  level_ = engine_->world().CreateObject("Level")->AddComponent<PausingLevel>();
  Scripts::Get().levelScript = level_;
  StartUpCode* startUp = engine_->world().Find("StartUp")->GetComponent<StartUpCode>();
  ASSERT_NE(startUp, nullptr);
  Data::Get().scene = "Level";
  MissionManager::Get().missionInProgress = true;
  Data::Get().pause = false;
  Data::Get().pausingAllowed = false;
  level_->pauses = 0;
  startUp->CallOperation("OnApplicationFocus", "false");
  EXPECT_EQ(level_->pauses, 0) << "not during the shot";
  Data::Get().pausingAllowed = true;
  engine_->Step();
  EXPECT_EQ(level_->pauses, 0) << "the window has the focus again";
  startUp->CallOperation("OnApplicationFocus", "false");
  EXPECT_EQ(level_->pauses, 1) << "allowed: at once";
}

TEST(CursorManagerTest, ShowsAndFreesOrHidesAndLocksExceptOnMobile) {
  GameState gameState;
  Application::Reset();
  GameData::Get().mobile = false;
  CursorManager::SetCursor(false);
  EXPECT_FALSE(Application::cursorVisible());
  EXPECT_TRUE(Application::cursorLocked());
  CursorManager::SetCursor(true);
  EXPECT_TRUE(Application::cursorVisible());
  EXPECT_FALSE(Application::cursorLocked());
  GameData::Get().mobile = true;
  CursorManager::SetCursor(false);
  EXPECT_TRUE(Application::cursorVisible());
  EXPECT_FALSE(Application::cursorLocked());
  GameData::Get().mobile = false;
  Application::Reset();
}

}  // namespace
}  // namespace gorvak::test
