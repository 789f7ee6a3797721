#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/PointerTargets.h"

union SDL_Event;

namespace gorvak {

class CanvasRenderer;
class WindowBackend;

// The interface service: keeps every canvas at the window's size, feeds the
// window's pointer, key and controller events to the event system at the
// start of each frame, and draws the canvases after the 3D scene.
//
// Keys: arrows and the controller's pad navigate; Return, keypad Enter,
// Space and the controller's A submit; Escape and B cancel. Scripted runs
// queue their events here too, and ask it where things are shown.
class UiSystem : public EngineSystem, public PointerTargets {
 public:
  // Headless (no window) it neither reads events nor draws.
  explicit UiSystem(WindowBackend* window);
  ~UiSystem() override;

  // Queues a window event (the window backend calls this).
  void Queue(const SDL_Event& event);

  void FrameStart() override;

  // The interface's canvas is the shown top-level canvas drawn first.
  glm::vec2 CanvasToPixel(const glm::vec2& canvasPoint) const override;
  std::optional<glm::vec2> ShownCentre(std::string_view name) const override;
  void Draw() override;

 private:
  void Deliver(const SDL_Event& event);

  WindowBackend* window_;
  std::vector<SDL_Event> pending_;
  std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace gorvak
