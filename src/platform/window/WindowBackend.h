#pragma once

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Backend.h"

namespace gorvak {

struct WindowSettings {
  std::string title = "Gorvak";
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  bool vsync = true;
  // Seconds of game time per frame however long the frame took; 0 for the
  // real time. Pictures of frame N then show the same moment on any machine.
  float fixedFrameStep = 0.0f;
};

// A desktop window with an OpenGL 3.3 core context, on SDL2.
class WindowBackend final : public Backend {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  // Throws std::runtime_error with SDL's reason when no window can be made.
  explicit WindowBackend(const WindowSettings& settings);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  bool IsHeadless() const override { return false; }
  bool PumpEvents() override;
  double Now() override;
  float NextFrameStep() override;
  void BeginDraw() override;
  void Present() override;
  void ShowFatalError(const std::string& message) override;

  // Input, the interface and the renderer see every window event, the
  // pointer's place in drawable pixels like everything drawn (a
  // high-density display counts the window in points).
  void AddEventHandler(EventHandler handler);
  // What the application does on the desktop's own requests, before the
  // handlers see the event: the focus went to another program; F11 or
  // Alt+Enter was pressed.
  void SetFocusLostAction(std::function<void()> action) { focusLost_ = std::move(action); }
  void SetFullScreenKeyAction(std::function<void()> action) { fullScreenKey_ = std::move(action); }

  SDL_Window* window() const { return window_; }
  void drawableSize(int& width, int& height) const;
  // Drawable pixels per window unit: 2 on a high-density display whose
  // window system counts in points, else 1.
  float pixelsPerPoint() const;
  bool focused() const { return focused_; }
  void SetClearColor(float r, float g, float b);
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  void InPixels(SDL_Event& event) const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::vector<EventHandler> handlers_;
  std::function<void()> focusLost_;
  std::function<void()> fullScreenKey_;
  Uint64 start_ = 0;
  Uint64 lastFrame_ = 0;
  int targetFrameRate_ = -1;
  float fixedFrameStep_ = 0.0f;
  bool focused_ = true;
  bool shown_ = false;
  float clear_[3] = {0.42f, 0.58f, 0.78f};
};

}  // namespace gorvak
