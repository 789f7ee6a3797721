// The window's size, place and mode from the saved settings, the
// command line's overrides for one run, and what quitting stores.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "interface/KLocalization.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/QualitySettings.h"
#include "startup/BeforeQuit.h"
#include "startup/GameState.h"
#include "startup/RunOverrides.h"
#include "startup/StartUpFixture.h"
#include "startup/WindowPlacement.h"

namespace gorvak::test {
namespace {

// An off-screen window, the shipped globals and a store file of its own.
class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video part starts, so it must be set before the engine is
    // made. The 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application::Reset();
    Data::Get().Initialize(ReadTestFile(std::filesystem::path(Paths::AssetsDir()) / "Texts" / "Globals.txt"), "");
    store_ = dir_.path() / "store.json";
    // StoreWindow saves through this store, and StoredText reads the same file back.
    PersistentStore::Open(store_.string());
    EngineSettings settings;
    settings.headless = false;
    engine_ = std::make_unique<Engine>(settings);
  }
  void TearDown() override {
    // The engine goes first, while the store and the managers it ran with still exist. Opening the
    // store in memory then turns it away from the file in dir_, which is deleted with the fixture.
    engine_.reset();
    PersistentStore::OpenInMemory();
    // The quality level is shared by the whole process; without this the "Fantastic" of the
    // override test would carry over into later tests.
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
    Application::Reset();
  }

  // The player's saved window, as a previous run left it.
  void StoreWindow(int width, int height, int x, int y, bool fullScreen) {
    // The values go through Data because UserData::Save takes what it stores from there. Data and
    // the file therefore agree when a test begins.
    Data::Get().fullScreenWidth = width;
    Data::Get().fullScreenHeight = height;
    Data::Get().windowX = x;
    Data::Get().windowY = y;
    Data::Get().fullScreen = fullScreen;
    UserData::Save();
  }
  // Reads the file and not Data, so a check sees what really reached the disk.
  std::string StoredText() const { return ReadTestFile(store_); }

  // Queues the key as SDL would and lets one engine step handle it. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void PressF11() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    engine_->Step();
  }

  // Members are destroyed in reverse order, so this one must stay declared first to outlive the
  // engine.
  GameState gameState_;  // fresh managers per test, gone after the engine
  TestTempDir dir_{"window-placement"};
  std::filesystem::path store_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(WindowPlacementTest, StartUpOpensTheStoredWindowWhereItWas) {
  StoreWindow(800, 600, 40, 30, false);
  WindowPlacement::Get().Apply();
  EXPECT_EQ(Application::windowedArea(), (DesktopArea{40, 30, 800, 600}));
  EXPECT_FALSE(Application::fullScreen());
}

TEST_F(WindowPlacementTest, AStoredPlaceOffEveryDisplayCentresTheWindow) {
  const DesktopArea display = Application::usableAreas().at(0);
  // The window would begin 100 pixels before the right edge and, being 400 wide, reach 300 past
  // it. On a display 1000 wide starting at 0, centring gives x = (1000 - 400) / 2 = 300.
  StoreWindow(400, 300, display.x + display.width - 100, -1, false);
  WindowPlacement::Get().Apply();
  const DesktopArea area = Application::windowedArea();
  EXPECT_EQ(area.x, display.x + (display.width - 400) / 2);
  EXPECT_EQ(area.y, display.y + (display.height - 300) / 2);
}

TEST_F(WindowPlacementTest, AStoredSizeLargerThanTheDisplayIsCutToItsUsableArea) {
  const DesktopArea display = Application::usableAreas().at(0);
  // The width is double and the height just one pixel too much, so each must be cut on its own.
  StoreWindow(display.width * 2, display.height + 1, -1, -1, false);
  WindowPlacement::Get().Apply();
  EXPECT_EQ(Application::resolution(), (Resolution{display.width, display.height}));
}

TEST_F(WindowPlacementTest, StoredFullScreenStartsFullScreen) {
  StoreWindow(640, 480, -1, -1, true);
  WindowPlacement::Get().Apply();
  EXPECT_TRUE(Application::fullScreen());
  // The windowed area keeps the stored size while the window is full screen, which lets a later
  // toggle go back to it.
  EXPECT_EQ(Application::windowedArea().width, 640) << "the size to come back to";
}

TEST_F(WindowPlacementTest, F11TwiceReturnsToTheStoredSizeAndStoresTheModeEachTime) {
  StoreWindow(800, 600, -1, -1, false);
  WindowPlacement::Get().Apply();
  // The fixture installs no toggle, so the test connects the key to WindowPlacement itself.
  Application::SetFullScreenToggle([] { WindowPlacement::Get().ToggleFullScreen(); });
  PressF11();
  EXPECT_TRUE(Application::fullScreen());
  // Nothing has quit or saved here, so the toggle itself must have written the new mode.
  EXPECT_NE(StoredText().find("FullScreen true"), std::string::npos) << StoredText();
  PressF11();
  EXPECT_FALSE(Application::fullScreen());
  EXPECT_EQ(Application::resolution(), (Resolution{800, 600}));
  EXPECT_NE(StoredText().find("FullScreen false"), std::string::npos) << StoredText();
}

TEST_F(WindowPlacementTest, TheCommandLineOverridesChangeThisRunButNeverTheStore) {
  StoreWindow(800, 600, 20, 10, false);
  const std::string before = StoredText();
  // Set returns an empty string when it accepts the options. It takes effect in the two calls
  // below: Apply for mode and size, ApplyQualityAndLanguage for the rest.
  ASSERT_EQ(RunOverrides::Get().Set(RunOptions{true, Resolution{640, 480}, "Fantastic", "English (US) Korrin"}), "");
  WindowPlacement::Get().Apply();
  RunOverrides::Get().ApplyQualityAndLanguage();
  EXPECT_TRUE(Application::fullScreen());
  EXPECT_EQ(Application::windowedArea().width, 640);
  EXPECT_EQ(QualitySettings::current().name, "Fantastic");
  EXPECT_EQ(KLocalization::Get().language(), "English (US) Korrin");
  engine_->Step();
  // Quitting and a plain save are the two ways an override could leak into the store, so both run
  // before the text is compared.
  StoreBeforeQuit();
  UserData::Save();  // as any later save would, a mission's end for one
  EXPECT_EQ(StoredText(), before);
  // Data must still hold the stored values during the overridden run, since a later save writes
  // from it.
  EXPECT_EQ(Data::Get().quality, "Simple");
  EXPECT_FALSE(Data::Get().fullScreen);
  EXPECT_EQ(Data::Get().fullScreenWidth, 800);
}

TEST_F(WindowPlacementTest, QuittingStoresTheSizeAndPlaceThePlayerGaveTheWindow) {
  StoreWindow(800, 600, 20, 10, false);
  WindowPlacement::Get().Apply();
  // The handler runs inside Quit, so it has to be added before that call.
  engine_->AddQuitHandler(StoreBeforeQuit);
  // The player drags the window's corner and moves it.
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, 700, 500);
  SDL_SetWindowPosition(window, 60, 50);
  // SDL reports the new size and place as events; this step takes them in before Quit stores them.
  engine_->Step();
  engine_->Quit();
  const std::string stored = StoredText();
  EXPECT_NE(stored.find("FullScreenWidth 700"), std::string::npos) << stored;
  EXPECT_NE(stored.find("FullScreenHeight 500"), std::string::npos) << stored;
  EXPECT_NE(stored.find("WindowX 60"), std::string::npos) << stored;
  EXPECT_NE(stored.find("WindowY 50"), std::string::npos) << stored;
}

TEST_F(WindowPlacementTest, QuittingWithNothingChangedWritesNothing) {
  StoreWindow(800, 600, 20, 10, false);
  // Taken after the setup's own save and before Apply, so a write by Apply, the step or the quit
  // would show. The time also catches a rewrite with identical text, which comparing contents
  // would miss.
  const auto written = std::filesystem::last_write_time(store_);
  const std::string before = StoredText();
  WindowPlacement::Get().Apply();
  engine_->AddQuitHandler(StoreBeforeQuit);
  engine_->Step();
  engine_->Quit();
  EXPECT_EQ(StoredText(), before);
  EXPECT_EQ(std::filesystem::last_write_time(store_), written);
}

// A set of options with one wrong name, and the start of the refusal it must get.
struct BadName {
  RunOptions options;
  const char* message;
};

TEST_F(WindowPlacementTest, AnUnknownQualityOrLanguageIsRefusedWithTheValidNames) {
  // Each case leaves the other name empty, which asks for no override, so the message can only
  // come from the wrong one.
  for (const BadName& bad : {BadName{RunOptions{{}, {}, "Ugly", ""},
                                     "unknown quality \"Ugly\"; the quality levels are \"Fastest\", \"Simple\", "
                                     "\"Fantastic\""},
                             BadName{RunOptions{{}, {}, "", "Klingon"},
                                     "unknown language \"Klingon\"; the languages are \"English (US)\", "
                                     "\"English (US) Korrin\""}}) {
    const std::string message = RunOverrides::Get().Set(bad.options);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind(bad.message, 0), 0u) << message;
    // A refused Set must not leave the wrong name in the options, where a later apply would use
    // it.
    EXPECT_TRUE(RunOverrides::Get().options().quality.empty() && RunOverrides::Get().options().language.empty())
        << "nothing kept";
  }
}

}  // namespace
}  // namespace gorvak::test
