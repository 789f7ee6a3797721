#pragma once

#include <deque>
#include <memory>

#include <SDL.h>

#include "platform/core/EngineSystem.h"

namespace gorvak {

class CanvasRenderer;
class WindowBackend;

// The interface service: keeps every canvas at the window's size, feeds the
// window's pointer, key and controller events to the event system at the
// start of each frame, and draws the canvases after the 3D scene.
//
// Keys: arrows and the controller's pad navigate; Return, keypad Enter,
// Space and the controller's A submit; Escape and B cancel.
class UiSystem : public EngineSystem {
 public:
  // Headless (no window) it neither reads events nor draws.
  explicit UiSystem(WindowBackend* window);
  ~UiSystem() override;

  // Queues a window event (the window backend calls this).
  void Queue(const SDL_Event& event) { pending_.push_back(event); }

  void FrameStart() override;
  void Draw() override;

 private:
  void Deliver(const SDL_Event& event);

  WindowBackend* window_;
  std::deque<SDL_Event> pending_;
  std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace gorvak
