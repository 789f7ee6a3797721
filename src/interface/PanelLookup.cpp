/*
 * Searches a hierarchy depth first, testing an object before its children, and passes named
 * operations on to an object's behaviours.
 */
#include "interface/PanelLookup.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace gorvak::PanelLookup {

GameObject* FindBelow(GameObject& from, std::string_view name) {
  if (from.name() == name) return &from;
  for (const auto& child : from.children()) {
    if (GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

bool CallOn(GameObject* object, std::string_view operation, std::string_view argument) {
  if (!object) return false;
  bool called = false;
  for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
    // The state is tested first so that a switched-off behaviour is not called; the loop goes on
    // after a success because several may answer.
    if (behaviour->isActiveAndEnabled() && behaviour->CallOperation(operation, argument)) called = true;
  }
  return called;
}

}  // namespace gorvak::PanelLookup
