/*
 * Collects the usable buttons depth first, parents before children, and compares them with the set
 * bound last, which it replaces only when they differ.
 */
#include "interface/ButtonBindings.h"

#include <algorithm>

namespace gorvak {

void ButtonBindings::Collect(const GameObject& object) {
  // An inactive object ends the walk for its whole branch.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    auto* button = dynamic_cast<Button*>(component.get());
    if (button && button->enabled() && !button->IsDestroying()) active_.push_back(button);
  }
  for (const auto& child : object.children()) Collect(*child);
}

bool ButtonBindings::Gather(const GameObject& root) {
  active_.clear();
  Collect(root);
  // Compared position by position, so the same buttons in another order also count as a change.
  const bool same = active_.size() == bound_.size() &&
                    std::equal(active_.begin(), active_.end(), bound_.begin(),
                               [](const Button* now, const Handle<Button>& before) { return before.get() == now; });
  if (same) return false;
  bound_.assign(active_.begin(), active_.end());
  return true;
}

}  // namespace gorvak
