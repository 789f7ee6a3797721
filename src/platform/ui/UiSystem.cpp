/*
 * Collects window events as they arrive and hands them to the current event system at the start of
 * the next frame, then draws the canvases through a renderer. FrameStart sizes the canvases first,
 * delivers the queue in order of arrival and refreshes the event system last, so input meets
 * canvases already at the window's present size. ShownCentre goes the other way, from a named
 * element to its window pixel. Without a window there is no handler, resizing or drawing, though
 * events passed to Queue are still delivered.
 */
#include "platform/ui/UiSystem.h"

#include <map>

#include <SDL.h>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

// The first four must keep the order and values of MoveDirection, because Perform casts them
// straight across.
enum class Action { Left, Up, Right, Down, Submit, Cancel };

// By the key's place, which window events and scripted ones both carry.
const std::map<SDL_Scancode, Action>& KeyActions() {
  // Built on the first call and returned by reference, so Deliver may compare a find() from one
  // call with the end() of another.
  static const std::map<SDL_Scancode, Action> keys = {
      {SDL_SCANCODE_LEFT, Action::Left},     {SDL_SCANCODE_UP, Action::Up},
      {SDL_SCANCODE_RIGHT, Action::Right},   {SDL_SCANCODE_DOWN, Action::Down},
      {SDL_SCANCODE_RETURN, Action::Submit}, {SDL_SCANCODE_KP_ENTER, Action::Submit},
      {SDL_SCANCODE_SPACE, Action::Submit},  {SDL_SCANCODE_ESCAPE, Action::Cancel},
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
  // This switch silences submit and cancel as well as the arrows; pointer events do not pass
  // through here.
  if (!events.sendNavigationEvents) return;
  switch (action) {
    case Action::Submit: events.Submit(); break;
    case Action::Cancel: events.Cancel(); break;
    // Right, for example, has the value 2 and becomes the MoveDirection with the value 2.
    default: events.Navigate(static_cast<MoveDirection>(static_cast<int>(action))); break;
  }
}

// The top-level canvas drawn first, which holds the game's interface.
const Canvas* InterfaceCanvas() {
  const std::vector<Canvas*> shown = CanvasList::Shown();
  return shown.empty() ? nullptr : shown.front();
}

// A canvas point (y up, as rectangles are laid out) as a window pixel.
glm::vec2 PixelOf(const Canvas& canvas, const glm::vec2& point) {
  // With a scale of 2 on a screen 1080 high, the point (100, 50) becomes the pixel (200, 980).
  const float scale = canvas.scaleFactor();
  return glm::vec2(point.x * scale, canvas.screenSize().y - point.y * scale);
}

}  // namespace

glm::vec2 UiSystem::CanvasToPixel(const glm::vec2& canvasPoint) const {
  const Canvas* canvas = InterfaceCanvas();
  return canvas ? canvasPoint * canvas->scaleFactor() : canvasPoint;
}

std::optional<glm::vec2> UiSystem::ShownCentre(std::string_view name) const {
  if (!World::HasCurrent()) return std::nullopt;
  // Shown: one of its own graphics or of those below it is drawn. Of several
  // of one name, the one drawn last lies on top.
  const std::vector<Graphic*> drawn = CollectDrawOrder();
  const RectTransform* topmost = nullptr;
  std::size_t topmostOrder = 0;
  for (std::size_t order = 0; order < drawn.size(); ++order) {
    if (!drawn[order]->IsShown()) continue;
    // Climbs from the drawn graphic towards the root, so a parent without a graphic of its own is
    // found through its children. The nearest match ends the climb, and a later graphic in draw
    // order replaces an earlier find.
    for (const GameObject* o = &drawn[order]->gameObject(); o; o = o->parent()) {
      const RectTransform* rect = o->GetComponent<RectTransform>();
      if (o->name() == name && rect && rect->canvas() && (!topmost || order >= topmostOrder)) {
        topmost = rect;
        topmostOrder = order;
        break;
      }
    }
  }
  if (!topmost) return std::nullopt;
  // Half the sum of two opposite corners is the middle, even when the rectangle is turned.
  const auto corners = topmost->CanvasCorners();
  return PixelOf(*topmost->canvas(), (corners[0] + corners[2]) * 0.5f);
}

UiSystem::UiSystem(WindowBackend* window) : window_(window) {
  if (window_) {
    // The handler holds this pointer, so the system must stay alive while the window is still
    // pumping events.
    window_->AddEventHandler([this](const SDL_Event& event) { Queue(event); });
  }
}

// Defined here because the header only declares CanvasRenderer, and the unique_ptr needs the full
// type to delete it.
UiSystem::~UiSystem() = default;

void UiSystem::Queue(const SDL_Event& event) { pending_.push_back(event); }

void UiSystem::FrameStart() {
  if (window_ && World::HasCurrent()) {
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    for (Canvas* canvas : CanvasList::InWorld()) canvas->SetScreenSize(glm::vec2(width, height));
  }
  // A handler may queue more; those wait for the next frame.
  std::vector<SDL_Event> events;
  events.swap(pending_);
  for (const SDL_Event& event : events) Deliver(event);
  if (EventSystem* events = EventSystem::current()) events->Refresh();
}

void UiSystem::Deliver(const SDL_Event& event) {
  EventSystem* events = EventSystem::current();
  // With no event system the event is dropped, since FrameStart has already taken it off the
  // queue.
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
      if (auto found = KeyActions().find(event.key.keysym.scancode); found != KeyActions().end())
        Perform(*events, found->second);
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
  // Made at the first draw with a window, so a headless run never builds one.
  if (!renderer_) renderer_ = std::make_unique<CanvasRenderer>();
  int width = 0, height = 0;
  window_->drawableSize(width, height);
  renderer_->Draw(width, height);
}

}  // namespace gorvak
