/*
 * Keeps the window and cursor settings in one state for the whole process and applies them to the
 * SDL window when the current engine has one. Without a window, size, place, full screen and
 * cursor settings are still remembered, and their getters answer from that state. Before entering
 * full screen the window's size and place are saved, so the size can be restored later.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/app/Engine.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

struct State {
  bool fullScreen = false;
  // With a window, the size it has or had out of full screen; without one, the size last asked
  // for.
  Resolution size{1280, 720};
  // The window's top left corner out of full screen.
  int x = 0;
  int y = 0;
  bool cursorVisible = true;
  bool cursorLocked = false;
  bool keepWithinDisplay = true;
  std::function<void()> fullScreenToggle;
};

State& TheState() {
  static State state;
  return state;
}

// Null when there is no engine, no window backend or no window. Callers take that as a sign to use
// the remembered state alone.
SDL_Window* Window() {
  if (!Engine::HasCurrent()) return nullptr;
  const WindowBackend* window = Engine::Current().window();
  return window ? window->window() : nullptr;
}

DesktopArea AreaOf(const SDL_Rect& rect) { return DesktopArea{rect.x, rect.y, rect.w, rect.h}; }

}  // namespace

// Edges may touch, so an area contains itself.
bool DesktopArea::Contains(const DesktopArea& other) const {
  return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

bool Application::fullScreen() {
  // SDL's desktop full screen flag includes this bit, so the test covers both kinds of full
  // screen.
  if (SDL_Window* window = Window()) return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  return TheState().fullScreen;
}

void Application::SetFullScreen(bool on) {
  State& state = TheState();
  state.fullScreen = on;
  SDL_Window* window = Window();
  if (!window) return;
  const bool wasFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // Already there: a display mode chosen for a size stays.
  if (on == wasFullScreen) return;
  if (on) {
    // Must be read before the switch; afterwards SDL would report the full screen size.
    SDL_GetWindowSize(window, &state.size.width, &state.size.height);
    SDL_GetWindowPosition(window, &state.x, &state.y);
  }
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back in a window, the window takes the size it had before, whatever
  // the window system remembered.
  if (wasFullScreen && !on) SDL_SetWindowSize(window, state.size.width, state.size.height);
}

Resolution Application::resolution() {
  if (SDL_Window* window = Window()) {
    Resolution size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
  }
  return TheState().size;
}

namespace {

// Full screen in the display mode nearest the size (never smaller).
void FullScreenAt(State& state, Resolution size) {
  SDL_Window* window = Window();
  if (!window) {
    state.fullScreen = true;
    state.size = size;
    return;
  }
  const std::optional<Resolution> mode = Application::DisplayModeFor(size);
  if (!mode) {
    // No mode is large enough, so the desktop's own mode is used.
    Application::SetFullScreen(true);
    return;
  }
  // Saved only when coming from a window. Going from one mode to another would otherwise replace
  // the windowed size with a full screen one.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_GetWindowSize(window, &state.size.width, &state.size.height);
    SDL_GetWindowPosition(window, &state.x, &state.y);
  }
  // SDL gives a negative index on failure; the first display then stands in.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_DisplayMode wanted{};
  wanted.w = mode->width;
  wanted.h = mode->height;
  SDL_DisplayMode closest{};
  if (SDL_GetClosestDisplayMode(display, &wanted, &closest) == nullptr) closest = wanted;
  state.fullScreen = true;
  SDL_SetWindowFullscreen(window, 0);
  // Set while out of full screen, then used by the plain full screen flag. The desktop flag would
  // ignore it.
  SDL_SetWindowDisplayMode(window, &closest);
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

}  // namespace

// Picks the smallest area among modes at least as large both ways; the first wins a tie. For 1600
// x 900, a 1280 x 720 mode is passed over and 1920 x 1080 beats 2560 x 1440. The area is computed
// in 64 bits so that large sizes cannot overflow.
std::optional<Resolution> Application::NearestModeAtLeast(const std::vector<Resolution>& modes, Resolution size) {
  std::optional<Resolution> best;
  for (const Resolution& mode : modes) {
    if (mode.width < size.width || mode.height < size.height) continue;
    const auto area = [](const Resolution& r) { return static_cast<long long>(r.width) * r.height; };
    if (!best || area(mode) < area(*best)) best = mode;
  }
  return best;
}

std::optional<Resolution> Application::DisplayModeFor(Resolution size) {
  // With no window or no limit the size is returned as it is, not matched against the list.
  if (!Window() || !TheState().keepWithinDisplay) return size;
  return NearestModeAtLeast(resolutions(), size);
}

void Application::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  if (fullScreen) {
    FullScreenAt(TheState(), Resolution{width, height});
    return;
  }
  if (const std::optional<DesktopArea> usable = usableArea();
      TheState().keepWithinDisplay && usable && usable->width > 0 && usable->height > 0) {
    // Each side is cut on its own, so the shape may change: 3000 x 900 on a usable 1920 x 1040
    // becomes 1920 x 900.
    width = std::min(width, usable->width);
    height = std::min(height, usable->height);
  }
  SetFullScreen(false);
  // After the switch, which keeps the window's size from before full screen.
  TheState().size = Resolution{width, height};
  if (SDL_Window* window = Window()) SDL_SetWindowSize(window, width, height);
}

void Application::SetKeepWithinDisplay(bool keep) { TheState().keepWithinDisplay = keep; }

std::vector<Resolution> Application::resolutions() {
  std::vector<Resolution> list;
  if (!Window()) return list;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    const Resolution size{mode.w, mode.h};
    // Displays often offer one size at several refresh rates; each size is listed once, in SDL's
    // order.
    if (std::find(list.begin(), list.end(), size) == list.end()) list.push_back(size);
  }
  return list;
}

// In full screen this gives the saved place and size, otherwise the window's present ones.
DesktopArea Application::windowedArea() {
  const State& state = TheState();
  DesktopArea area{state.x, state.y, state.size.width, state.size.height};
  SDL_Window* window = Window();
  if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_GetWindowPosition(window, &area.x, &area.y);
    SDL_GetWindowSize(window, &area.width, &area.height);
  }
  return area;
}

void Application::SetWindowPosition(int x, int y) {
  TheState().x = x;
  TheState().y = y;
  if (SDL_Window* window = Window()) SDL_SetWindowPosition(window, x, y);
}

void Application::CentreWindow() {
  SDL_Window* window = Window();
  if (!window) return;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  // The centring values are markers, not coordinates, so the real place is read back from SDL.
  SDL_GetWindowPosition(window, &TheState().x, &TheState().y);
}

std::optional<DesktopArea> Application::usableArea() {
  SDL_Window* window = Window();
  if (!window) return std::nullopt;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect rect;
  if (SDL_GetDisplayUsableBounds(display, &rect) != 0) return std::nullopt;
  return AreaOf(rect);
}

// Displays that SDL cannot measure are left out, so a place in this list need not be the display's
// number.
std::vector<DesktopArea> Application::usableAreas() {
  std::vector<DesktopArea> areas;
  if (!Window()) return areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int display = 0; display < count; ++display) {
    SDL_Rect rect;
    if (SDL_GetDisplayUsableBounds(display, &rect) == 0) areas.push_back(AreaOf(rect));
  }
  return areas;
}

void Application::SetFullScreenToggle(std::function<void()> toggle) { TheState().fullScreenToggle = std::move(toggle); }

void Application::ToggleFullScreen() {
  // A copy: the toggle may set another toggle while it runs.
  const std::function<void()> toggle = TheState().fullScreenToggle;
  if (toggle) {
    toggle();
  } else {
    SetFullScreen(!fullScreen());
  }
}

bool Application::cursorVisible() { return TheState().cursorVisible; }

void Application::SetCursorVisible(bool visible) {
  TheState().cursorVisible = visible;
  if (Window()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Application::cursorLocked() { return TheState().cursorLocked; }

void Application::SetCursorLocked(bool locked) {
  TheState().cursorLocked = locked;
  // In relative mode SDL reports movement without the pointer stopping at the screen's edge.
  if (Window()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Application::CapturePointer() {
  SetCursorVisible(false);
  SetCursorLocked(true);
}

// Undoes CapturePointer in the opposite order.
void Application::ReleasePointer() {
  SetCursorLocked(false);
  SetCursorVisible(true);
}

// Counts as focused when there is no engine or window to ask.
bool Application::isFocused() {
  if (!Engine::HasCurrent()) return true;
  const WindowBackend* window = Engine::Current().window();
  return window ? window->focused() : true;
}

int Application::targetFrameRate() { return Engine::HasCurrent() ? Engine::Current().targetFrameRate() : -1; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Without an engine the rate is dropped, not remembered for later.
  if (Engine::HasCurrent()) Engine::Current().SetTargetFrameRate(framesPerSecond);
}

// Resets the remembered values and drops the toggle, but leaves the SDL window and cursor as they
// are.
void Application::Reset() { TheState() = State{}; }

}  // namespace gorvak
