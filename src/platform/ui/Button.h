#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace gorvak {

// A selectable that calls its listeners when clicked or submitted.
class Button : public Selectable {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Calls the listeners when the button can be used.
  void Press();

  void OnPointerClick() override { Press(); }
  void OnSubmit() override { Press(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace gorvak
