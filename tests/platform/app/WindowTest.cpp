// A window under the off-screen video driver, as the player meets it:
// resized, switched to full screen and back by key, losing the focus,
// closed.

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {
namespace {

// Each test gets a fresh 640 x 480 window. The helpers only queue SDL events; the engine handles
// them in its next Step, so a check before that call would still see the old state.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the Engine starts SDL's video, or a real display would be used.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application::Reset();
    EngineSettings settings;
    settings.headless = false;
    settings.width = 640;
    settings.height = 480;
    engine_ = std::make_unique<Engine>(settings);
  }
  void TearDown() override {
    engine_.reset();
    Application::Reset();
  }

  // The engine's window: the one its OpenGL context draws to.
  static SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }

  // Stamps the window's id on its own copy of the event, so the event is addressed to the engine's
  // window. An ASSERT in here leaves only the helper, not the test that called it.
  void Push(SDL_Event event) {
    event.window.windowID = SDL_GetWindowID(window());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // Sends the key going down and no release. The zeroed event also leaves the repeat flag at 0, so
  // it counts as a fresh press.
  void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window());
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  void WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    Push(event);
  }

  std::unique_ptr<Engine> engine_;
};

TEST_F(WindowTest, AResizeReflowsAnAnchoredCanvasElementInTheNextFrame) {
  AddHostServices(*engine_);
  GameObject* root = engine_->world().CreateObject("Canvas");
  Canvas* canvas = root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* panel = engine_->world().CreateObject("Panel", root);
  RectTransform* rect = panel->AddComponent<RectTransform>();
  // Pinned to the top right corner, 20 by 10 units in.
  rect->Place(glm::vec2(1.0f, 1.0f), glm::vec2(-20, -10), glm::vec2(200, 100), glm::vec2(1.0f, 1.0f));
  for (const Resolution size : {Resolution{640, 480}, Resolution{1000, 700}, Resolution{400, 300}}) {
    Application::SetResolution(size.width, size.height, false);
    engine_->Step();
    int width = 0;
    int height = 0;
    // The canvas is compared with the pixels really drawn to, which need not equal the window size
    // asked for.
    SDL_GL_GetDrawableSize(window(), &width, &height);
    ASSERT_EQ(canvas->screenSize(), glm::vec2(width, height)) << size.width << "x" << size.height;
    const float scale = canvas->scaleFactor();
    const auto corners = rect->CanvasCorners();
    // Corner 2 is the top right one. Canvas units times the scale give pixels, and the 20 by 10
    // margin scales along: at 640 x 480 with a scale of 1 the corner would be at (620, 470).
    EXPECT_NEAR(corners[2].x * scale, width - 20 * scale, 1e-3) << size.width << "x" << size.height;
    EXPECT_NEAR(corners[2].y * scale, height - 10 * scale, 1e-3) << size.width << "x" << size.height;
  }
}

TEST_F(WindowTest, F11AndAltEnterToggleFullScreenAndBackToTheWindowSize) {
  // Differs from the fixture's 640 x 480, so coming back to 500 x 400 shows that the latest window
  // size is restored, not the first one.
  Application::SetResolution(500, 400, false);
  engine_->Step();
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
  // Either Alt key and either Enter key must work. Each row presses its key twice, so the next one
  // starts in a window again.
  for (const auto& [key, modifiers] : std::vector<std::pair<SDL_Keycode, Uint16>>{
           {SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}}) {
    PressKey(key, modifiers);
    engine_->Step();
    EXPECT_TRUE(Application::fullScreen()) << key;
    EXPECT_EQ(Application::resolution(), (Resolution{desktop.w, desktop.h})) << "the desktop's own size, no mode change";
    PressKey(key, modifiers);
    engine_->Step();
    EXPECT_FALSE(Application::fullScreen()) << key;
    EXPECT_EQ(Application::resolution(), (Resolution{500, 400})) << key;
  }
  PressKey(SDLK_RETURN);
  engine_->Step();
  EXPECT_FALSE(Application::fullScreen()) << "Enter alone is no toggle";
}

TEST_F(WindowTest, TheGamesOwnToggleAnswersTheKeys) {
  int toggles = 0;
  // This toggle only counts and changes nothing, so a window that stays a window shows that the
  // key calls it in place of the built-in switch.
  Application::SetFullScreenToggle([&] { ++toggles; });
  PressKey(SDLK_F11);
  engine_->Step();
  EXPECT_EQ(toggles, 1);
  EXPECT_FALSE(Application::fullScreen()) << "the game's toggle decides";
}

TEST_F(WindowTest, LosingTheFocusReleasesTheCapturedPointer) {
  Application::CapturePointer();
  EXPECT_TRUE(Application::cursorLocked());
  EXPECT_FALSE(Application::cursorVisible());
  // Losing the focus must undo both halves of the capture, the lock and the hidden cursor, and
  // SDL's relative mouse mode with them.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  engine_->Step();
  EXPECT_FALSE(Application::isFocused());
  EXPECT_FALSE(Application::cursorLocked());
  EXPECT_TRUE(Application::cursorVisible());
  EXPECT_FALSE(SDL_GetRelativeMouseMode());
}

TEST_F(WindowTest, AWindowIsNeverLargerThanItsDisplaysUsableArea) {
  const std::optional<DesktopArea> usable = Application::usableArea();
  ASSERT_TRUE(usable.has_value());
  // Both sides are too large and each is cut to its limit: with a usable area of 1000 x 700, a
  // request for 1500 x 1000 would give 1000 x 700.
  Application::SetResolution(usable->width + 500, usable->height + 300, false);
  EXPECT_EQ(Application::resolution(), (Resolution{usable->width, usable->height}));
  // A picture drawn off-screen takes the size asked for.
  Application::SetKeepWithinDisplay(false);
  Application::SetResolution(usable->width + 500, usable->height + 300, false);
  EXPECT_EQ(Application::resolution(), (Resolution{usable->width + 500, usable->height + 300}));
}

TEST_F(WindowTest, ClosingTheWindowRunsTheQuitHandlersBeforeTheLoopEnds) {
  std::vector<std::string> calls;
  // Records its call before it throws, so the list shows that it ran as well as that the second
  // handler still followed.
  engine_->AddQuitHandler([&] {
    // The engine and its world are still there for the game to store from.
    calls.push_back(Engine::HasCurrent() && engine_->quitting() ? "first" : "too late");
    throw std::runtime_error("disk full");
  });
  engine_->AddQuitHandler([&] { calls.push_back("second"); });
  // A quit event belongs to no window, so it is pushed directly and not through Push, which would
  // write a window id into it.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  LogCapture log;
  // The handlers run inside this Step, and false tells the caller's loop to end.
  EXPECT_FALSE(engine_->Step());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "a failing handler stops no other";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
  // Asking again after the loop has ended must not store a second time, so the count stays at two.
  engine_->Quit();
  EXPECT_EQ(calls.size(), 2u) << "the handlers run once";
}

}  // namespace
}  // namespace gorvak
