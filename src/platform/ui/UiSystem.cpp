#include "platform/ui/UiSystem.h"

#include <map>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

enum class Action { Left, Up, Right, Down, Submit, Cancel };

const std::map<SDL_Keycode, Action>& KeyActions() {
  static const std::map<SDL_Keycode, Action> keys = {
      {SDLK_LEFT, Action::Left},     {SDLK_UP, Action::Up},           {SDLK_RIGHT, Action::Right},
      {SDLK_DOWN, Action::Down},     {SDLK_RETURN, Action::Submit},   {SDLK_KP_ENTER, Action::Submit},
      {SDLK_SPACE, Action::Submit},  {SDLK_ESCAPE, Action::Cancel},
  };
  return keys;
}

const std::map<Uint8, Action>& PadActions() {
  static const std::map<Uint8, Action> buttons = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Action::Left}, {SDL_CONTROLLER_BUTTON_DPAD_UP, Action::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Action::Right}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Action::Down},
      {SDL_CONTROLLER_BUTTON_A, Action::Submit}, {SDL_CONTROLLER_BUTTON_B, Action::Cancel},
  };
  return buttons;
}

void Perform(EventSystem& events, Action action) {
  switch (action) {
    case Action::Submit: events.Submit(); break;
    case Action::Cancel: events.Cancel(); break;
    default: events.Navigate(static_cast<MoveDirection>(static_cast<int>(action))); break;
  }
}

}  // namespace

UiSystem::UiSystem(WindowBackend* window) : window_(window) {
  if (window_) {
    window_->AddEventHandler([this](const SDL_Event& event) { Queue(event); });
  }
}

UiSystem::~UiSystem() = default;

void UiSystem::FrameStart() {
  if (window_ && World::HasCurrent()) {
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    for (Canvas* canvas : World::Current().FindComponents<Canvas>(true)) canvas->SetScreenSize(glm::vec2(width, height));
  }
  while (!pending_.empty()) {
    const SDL_Event event = pending_.front();
    pending_.pop_front();
    Deliver(event);
  }
  if (EventSystem* events = EventSystem::current()) events->Refresh();
}

void UiSystem::Deliver(const SDL_Event& event) {
  EventSystem* events = EventSystem::current();
  if (!events) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      events->PointerMove(glm::vec2(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) events->PointerDown();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) events->PointerUp();
      break;
    case SDL_KEYDOWN:
      if (auto found = KeyActions().find(event.key.keysym.sym); found != KeyActions().end()) Perform(*events, found->second);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (auto found = PadActions().find(event.cbutton.button); found != PadActions().end()) Perform(*events, found->second);
      break;
    default:
      break;
  }
}

void UiSystem::Draw() {
  if (!window_) return;
  if (!renderer_) renderer_ = std::make_unique<CanvasRenderer>();
  int width = 0, height = 0;
  window_->drawableSize(width, height);
  renderer_->Draw(width, height);
}

}  // namespace gorvak
