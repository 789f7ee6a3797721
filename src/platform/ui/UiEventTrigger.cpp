#include "platform/ui/UiEventTrigger.h"

#include "platform/core/CallbackGuard.h"

namespace gorvak {

void UiEventTrigger::AddListener(Event event, Listener listener) {
  listeners_.push_back(Entry{event, std::move(listener)});
}

void UiEventTrigger::Fire(Event event) {
  // A listener may add listeners; walk a copy.
  const std::vector<Entry> entries = listeners_;
  for (const Entry& entry : entries) {
    if (entry.event == event && entry.listener) Guarded(*this, "event listener", entry.listener);
  }
}

}  // namespace gorvak
