#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/ui/UiEventHandler.h"

namespace gorvak {

// Listeners for an element's events, set up with the scene (a rollover
// sound, a touch button pressed and released).
class UiEventTrigger : public Component, public UiEventHandler {
 public:
  static const FieldTable<UiEventTrigger>& Fields();

  enum class Event { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Submit, Cancel, Select, Deselect };
  using Listener = std::function<void()>;

  // The events whose listeners run; all of them when empty. A layout names
  // the ones its trigger is for, so listeners added for others stay silent.
  std::vector<Event> events;

  void AddListener(Event event, Listener listener);
  void RemoveAllListeners() { listeners_.clear(); }

  void OnPointerEnter() override { Fire(Event::PointerEnter); }
  void OnPointerExit() override { Fire(Event::PointerExit); }
  void OnPointerDown() override { Fire(Event::PointerDown); }
  void OnPointerUp() override { Fire(Event::PointerUp); }
  void OnPointerClick() override { Fire(Event::PointerClick); }
  void OnSubmit() override { Fire(Event::Submit); }
  void OnCancel() override { Fire(Event::Cancel); }
  void OnSelect() override { Fire(Event::Select); }
  void OnDeselect() override { Fire(Event::Deselect); }

 private:
  void Fire(Event event);

  struct Entry {
    Event event;
    Listener listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace gorvak
