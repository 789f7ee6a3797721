/*
 * Turns pointer and navigation input into events on scene objects. Pointer calls find the topmost
 * graphic under the last known pixel, climb to the nearest object with a handler and compare it
 * with the remembered hovered and pressed objects to decide who is told what. Navigate, Submit and
 * Cancel work on the selected object instead. Both kinds of input meet in SetSelectedGameObject,
 * which moves the focus. The same draw order serves the renderer and the hit test, so what is seen
 * on top is hit first.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {

// The enabled systems in the order they were enabled. current() gives the first; when that one is
// disabled, the next takes its place.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// One component seen two ways: as the owner named to Guarded, and as the interface that gets the
// call.
struct HandlerOf {
  Component* component;
  UiEventHandler* handler;
};

// Gathers the handlers before any is called, so a handler that adds a component does not disturb a
// walk of the component list.
std::vector<HandlerOf> HandlersOf(GameObject* object) {
  std::vector<HandlerOf> handlers;
  if (!object) return handlers;
  for (const auto& component : object->components()) {
    if (component->IsDestroying() || !component->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<UiEventHandler*>(component.get())) handlers.push_back({component.get(), handler});
  }
  return handlers;
}

// An event handler is game code like any callback: what it throws is
// logged and the other handlers still get the event.
template <class Call>
void Send(GameObject* object, Call call) {
  for (const HandlerOf& found : HandlersOf(object)) {
    Guarded(*found.component, "interface event", [&] { call(*found.handler); });
  }
}

// Parents come before their children and siblings in order, so children draw over parents. An
// inactive object hides its whole branch; a nested canvas is reached here through the one above
// it.
void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) out.push_back(graphic);
  for (const auto& child : object.children()) CollectGraphics(*child, out);
}

std::vector<Graphic*> DrawOrderOf(const std::vector<Canvas*>& canvases) {
  std::vector<Graphic*> graphics;
  for (const Canvas* canvas : canvases) CollectGraphics(canvas->gameObject(), graphics);
  return graphics;
}

}  // namespace

std::vector<Graphic*> CollectDrawOrder() { return DrawOrderOf(CanvasList::Shown()); }

// Lets a child without a handler, such as a label on a button, pass its events up to the button.
// The object itself is tried first.
GameObject* FindEventTarget(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    if (!HandlersOf(o).empty()) return o;
  }
  return nullptr;
}

EventSystem* EventSystem::current() {
  const auto& systems = Systems();
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
  auto& systems = Systems();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

Graphic* EventSystem::Raycast(const glm::vec2& pixel) {
  // A pointer outside the window (none yet, or gone) reaches nothing. Left
  // of or above the window it is known outside without a look at the scene,
  // which spares a walk of the whole world each frame of a run that never
  // moved the pointer.
  if (!(pixel.x >= 0.0f && pixel.y >= 0.0f)) return nullptr;
  const std::vector<Canvas*> canvases = CanvasList::Shown();
  const bool inside = std::any_of(canvases.begin(), canvases.end(), [&pixel](const Canvas* canvas) {
    const glm::vec2 size = canvas->screenSize();
    // The far edges are outside: in a window 1280 wide, x 1279 is in and 1280 is out.
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < size.x && pixel.y < size.y;
  });
  if (!inside) return nullptr;
  const std::vector<Graphic*> graphics = DrawOrderOf(canvases);
  // Walked backwards, since the last drawn is on top. A graphic that is no raycast target lets the
  // pointer through to those beneath.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->raycastTarget || !graphic->IsShown()) continue;
    const RectTransform* rect = graphic->rectTransform();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (canvas && rect->ContainsCanvasPoint(canvas->ScreenToCanvas(pixel))) return graphic;
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // Selecting the same object again sends no events.
  if (selected_.get() == object) return;
  GameObject* previous = selected_.get();
  // Stored before the events go out, so a handler that asks for the selection sees the new one,
  // and one that selects the same object again returns at once.
  selected_ = object;
  Send(previous, [](UiEventHandler& h) { h.OnDeselect(); });
  Send(object, [](UiEventHandler& h) { h.OnSelect(); });
}

void EventSystem::UpdateHover() {
  Graphic* hit = Raycast(pointer_);
  // The top graphic hides those beneath it even when neither it nor a parent has a handler; the
  // target is then null.
  GameObject* target = hit ? FindEventTarget(&hit->gameObject()) : nullptr;
  GameObject* previous = hovered_.get();
  // Events go out only on a change, so calling this each frame does not repeat them.
  if (target == previous) return;
  hovered_ = target;
  Send(previous, [](UiEventHandler& h) { h.OnPointerExit(); });
  Send(target, [](UiEventHandler& h) { h.OnPointerEnter(); });
}

void EventSystem::PointerMove(const glm::vec2& pixel) {
  pointer_ = pixel;
  UpdateHover();
}

void EventSystem::Refresh() {
  // A switched-off element is forgotten quietly: it receives nothing.
  if (GameObject* hovered = hovered_.get(); hovered && !hovered->activeInHierarchy()) hovered_.reset();
  UpdateHover();
  // Comes after UpdateHover, whose handlers may themselves switch the selected object off.
  if (GameObject* selected = selected_.get(); selected && !selected->activeInHierarchy()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown() {
  // The scene may have changed under a pointer that stayed still, so the target is found afresh.
  UpdateHover();
  GameObject* target = hovered_.get();
  pressed_ = target;
  // A press on nothing leaves the selection as it was, as does one on an object that cannot be
  // selected.
  if (!target) return;
  Send(target, [](UiEventHandler& h) { h.OnPointerDown(); });
  if (Selectable* selectable = target->GetComponent<Selectable>(); selectable && selectable->IsSelectable()) {
    SetSelectedGameObject(target);
  }
}

void EventSystem::PointerUp() {
  UpdateHover();
  GameObject* pressed = pressed_.get();
  // Forgotten before the handlers run, so one press yields at most one release and one click.
  pressed_.reset();
  if (!pressed) return;
  Send(pressed, [](UiEventHandler& h) { h.OnPointerUp(); });
  // A click needs press and release on the same object: pressed on A and released over B, A gets
  // only the release. Activity is checked after OnPointerUp, which may have switched the object
  // off.
  if (pressed == hovered_.get() && pressed->activeInHierarchy()) {
    Send(pressed, [](UiEventHandler& h) { h.OnPointerClick(); });
  }
}

void EventSystem::Navigate(MoveDirection direction) {
  GameObject* selected = selected_.get();
  Selectable* from = selected ? selected->GetComponent<Selectable>() : nullptr;
  if (!from || !from->IsSelectable()) {
    // Nothing usable has the focus: the first one that can take it does.
    for (Selectable* candidate : Selectable::All()) {
      // Only the focus is set this time; the direction takes effect from the next call on.
      if (candidate->IsSelectable()) {
        SetSelectedGameObject(&candidate->gameObject());
        return;
      }
    }
    return;
  }
  // With no neighbour that way, the selection stays.
  if (Selectable* next = from->FindSelectable(direction)) SetSelectedGameObject(&next->gameObject());
}

void EventSystem::Submit() {
  GameObject* selected = selected_.get();
  // Checked here too, as the object may have been switched off since the last Refresh.
  if (selected && selected->activeInHierarchy()) Send(selected, [](UiEventHandler& h) { h.OnSubmit(); });
}

void EventSystem::Cancel() {
  GameObject* selected = selected_.get();
  if (selected && selected->activeInHierarchy()) Send(selected, [](UiEventHandler& h) { h.OnCancel(); });
}

const FieldTable<EventSystem>& EventSystem::Fields() {
  static const FieldTable<EventSystem> table =
      FieldTable<EventSystem>().Add("sendNavigationEvents", &EventSystem::sendNavigationEvents);
  return table;
}

}  // namespace gorvak
