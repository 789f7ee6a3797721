#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace gorvak {

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

// A rectangle on the desktop, in the window system's units.
struct DesktopArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DesktopArea&) const = default;
  bool Contains(const DesktopArea& other) const;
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
  // In a window the window takes that size, never larger than its
  // display's usable area unless that rule is off; in full screen the
  // display takes the mode of that size, else the nearest larger one
  // (DisplayModeFor).
  static void SetResolution(int width, int height, bool fullScreen);
  // Off for pictures drawn off-screen (--screenshot): they take the size
  // asked for, whatever stand-in display the off-screen driver reports.
  static void SetKeepWithinDisplay(bool keep);
  // What the display offers, largest first; empty headless.
  static std::vector<Resolution> resolutions();
  // The mode a full-screen picture of that size takes: the display's mode of
  // that size, else the smallest larger one; none when the size is larger
  // than every mode. Headless, where there are no modes, and for pictures
  // drawn off-screen (SetKeepWithinDisplay off), the size itself.
  static std::optional<Resolution> DisplayModeFor(Resolution size);
  // The same choice among the given modes (none when the list is empty).
  static std::optional<Resolution> NearestModeAtLeast(const std::vector<Resolution>& modes, Resolution size);

  // The window's place and size out of full screen: where it is now in a
  // window, where it goes back to from full screen. Kept as given headless.
  static DesktopArea windowedArea();
  static void SetWindowPosition(int x, int y);
  static void CentreWindow();
  // The part of the window's display that panels and docks leave free;
  // none headless.
  static std::optional<DesktopArea> usableArea();
  // The same for every display, so a stored position can be checked
  // against the displays there are now.
  static std::vector<DesktopArea> usableAreas();

  // F11 and Alt+Enter in a window ask for this. By default it flips full
  // screen; the game sets its own toggle, which also stores the choice.
  static void SetFullScreenToggle(std::function<void()> toggle);
  static void ToggleFullScreen();

  static bool cursorVisible();
  static void SetCursorVisible(bool visible);
  // A locked pointer stays in the window and reports only its motion.
  static bool cursorLocked();
  static void SetCursorLocked(bool locked);
  // Play holds the pointer: hidden and locked. Menus free it, and so does
  // the window losing the focus (the game captures it again when play
  // goes on).
  static void CapturePointer();
  static void ReleasePointer();

  // Whether the window has the keyboard focus (always headless).
  static bool isFocused();

  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Back to a fresh start's values (a new engine, or a test).
  static void Reset();
};

}  // namespace gorvak
