#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace gorvak {

// The buttons the interface has bound to its dispatcher. Each frame it
// gathers the buttons that are on below the interface's root, in hierarchy
// order, and says whether they differ from the ones bound last: only then
// do they need binding again, so a newly shown button dispatches on its
// first click without every button being rebound every frame.
class ButtonBindings {
 public:
  // Gathers the buttons on below root (root included); true when they are
  // not the ones last bound (then they count as bound from now on).
  bool Gather(const GameObject& root);

  // The buttons of the last gathering, in hierarchy order.
  const std::vector<Button*>& active() const { return active_; }

  // Forgets the bound set: the next gathering binds again.
  void Forget() { bound_.clear(); }

 private:
  void Collect(const GameObject& object);

  std::vector<Button*> active_;
  std::vector<Handle<Button>> bound_;
};

}  // namespace gorvak
