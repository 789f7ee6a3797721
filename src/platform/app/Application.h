#pragma once

#include <vector>

namespace gorvak {

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

// The running game as the player's machine sees it: the window (full
// screen or not, its size), the pointer (shown, held in the window),
// whether the window has the focus, and the frame rate asked for. In a
// headless run the settings are only kept, so game code behaves the same.
class Application {
 public:
  static bool fullScreen();
  static void SetFullScreen(bool on);
  // The window's size in pixels; in full screen the desktop's own.
  static Resolution resolution();
  static void SetResolution(int width, int height, bool fullScreen);
  // What the display offers, largest first; empty headless.
  static std::vector<Resolution> resolutions();

  static bool cursorVisible();
  static void SetCursorVisible(bool visible);
  // A locked pointer stays in the window and reports only its motion.
  static bool cursorLocked();
  static void SetCursorLocked(bool locked);

  // Whether the window has the keyboard focus (always headless).
  static bool isFocused();

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Back to a fresh start's values (a new engine, or a test).
  static void Reset();
};

}  // namespace gorvak
