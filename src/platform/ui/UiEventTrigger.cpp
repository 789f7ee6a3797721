#include "platform/ui/UiEventTrigger.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/FieldRules.h"

namespace gorvak {

void UiEventTrigger::AddListener(Event event, Listener listener) {
  listeners_.push_back(Entry{event, std::move(listener)});
}

void UiEventTrigger::Fire(Event event) {
  if (!events.empty() && std::find(events.begin(), events.end(), event) == events.end()) return;
  // A listener may add listeners; walk a copy.
  const std::vector<Entry> entries = listeners_;
  for (const Entry& entry : entries) {
    if (entry.event == event && entry.listener) Guarded(*this, "event listener", entry.listener);
  }
}

namespace {

const Choices<UiEventTrigger::Event> kEvents = {{"PointerEnter", UiEventTrigger::Event::PointerEnter},
                                                {"PointerExit", UiEventTrigger::Event::PointerExit},
                                                {"PointerDown", UiEventTrigger::Event::PointerDown},
                                                {"PointerUp", UiEventTrigger::Event::PointerUp},
                                                {"PointerClick", UiEventTrigger::Event::PointerClick},
                                                {"Submit", UiEventTrigger::Event::Submit},
                                                {"Cancel", UiEventTrigger::Event::Cancel},
                                                {"Select", UiEventTrigger::Event::Select},
                                                {"Deselect", UiEventTrigger::Event::Deselect}};

}  // namespace

const FieldTable<UiEventTrigger>& UiEventTrigger::Fields() {
  static const FieldTable<UiEventTrigger> table = FieldTable<UiEventTrigger>().Add(
      "events", ValueKind::List,
      [](const UiEventTrigger& t) {
        std::vector<std::string> names;
        for (const Event event : t.events) names.push_back(ChoiceName(event, kEvents).AsString());
        return FieldValue::List(std::move(names));
      },
      [](UiEventTrigger& t, const FieldValue& v) {
        t.events.clear();
        for (const std::string& name : v.AsList()) t.events.push_back(Choose(FieldValue::String(name), kEvents));
      });
  return table;
}

}  // namespace gorvak
