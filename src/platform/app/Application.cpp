#include "platform/app/Application.h"

#include <algorithm>

#include <SDL.h>

#include "platform/app/Engine.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

struct State {
  bool fullScreen = false;
  Resolution size{1280, 720};
  bool cursorVisible = true;
  bool cursorLocked = false;
};

State& TheState() {
  static State state;
  return state;
}

SDL_Window* Window() {
  if (!Engine::HasCurrent()) return nullptr;
  const WindowBackend* window = Engine::Current().window();
  return window ? window->window() : nullptr;
}

}  // namespace

bool Application::fullScreen() {
  if (SDL_Window* window = Window()) return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  return TheState().fullScreen;
}

void Application::SetFullScreen(bool on) {
  TheState().fullScreen = on;
  if (SDL_Window* window = Window()) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Resolution Application::resolution() {
  if (SDL_Window* window = Window()) {
    Resolution size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
  }
  return TheState().size;
}

void Application::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  TheState().size = Resolution{width, height};
  SetFullScreen(fullScreen);
  if (SDL_Window* window = Window(); window && !fullScreen) SDL_SetWindowSize(window, width, height);
}

std::vector<Resolution> Application::resolutions() {
  std::vector<Resolution> list;
  if (!Window()) return list;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    const Resolution size{mode.w, mode.h};
    if (std::find(list.begin(), list.end(), size) == list.end()) list.push_back(size);
  }
  return list;
}

bool Application::cursorVisible() { return TheState().cursorVisible; }

void Application::SetCursorVisible(bool visible) {
  TheState().cursorVisible = visible;
  if (Window()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Application::cursorLocked() { return TheState().cursorLocked; }

void Application::SetCursorLocked(bool locked) {
  TheState().cursorLocked = locked;
  if (Window()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

bool Application::isFocused() {
  if (!Engine::HasCurrent()) return true;
  const WindowBackend* window = Engine::Current().window();
  return window ? window->focused() : true;
}

int Application::targetFrameRate() { return Engine::HasCurrent() ? Engine::Current().targetFrameRate() : -1; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  if (Engine::HasCurrent()) Engine::Current().SetTargetFrameRate(framesPerSecond);
}

void Application::Reset() { TheState() = State{}; }

}  // namespace gorvak
