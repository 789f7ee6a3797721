#pragma once

#include <string_view>

namespace gorvak {

class GameObject;

// How the interface finds things inside its panels and talks to the
// panels' behaviours.
namespace PanelLookup {

// The object itself or a descendant of that name, inactive ones too; the
// first in hierarchy order.
GameObject* FindBelow(GameObject& from, std::string_view name);

// Calls the operation on every behaviour of the object that is on and has
// it; true when one had it.
bool CallOn(GameObject* object, std::string_view operation, std::string_view argument = {});

}  // namespace PanelLookup

}  // namespace gorvak
