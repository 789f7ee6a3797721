#include "platform/ui/Button.h"

#include "platform/core/CallbackGuard.h"

namespace gorvak {

void Button::Press() {
  if (!IsSelectable()) return;
  // A listener may change the list (rebinding buttons); call a copy.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& listener : listeners) {
    if (listener) Guarded(*this, "click listener", listener);
  }
}

}  // namespace gorvak
