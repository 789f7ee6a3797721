#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Behaviour.h"

namespace gorvak {

class GameObject;

// Wires every button below `root` (inactive ones too) to call `onButton`
// with the button's object name when it is clicked or submitted, for the
// scenes and panels that answer their own buttons (the loader, the intro
// scene, the rating panel). The call goes through `owner`: once the owner is
// gone a click does nothing. Returns the number of buttons wired.
int BindNamedButtons(GameObject& root, Behaviour& owner, std::function<void(const std::string& name)> onButton);

// Shows or hides the object at `path` below `from` (a path with "/" in front
// starts at the scene's top); false when there is none.
bool SetReferencedActive(const GameObject& from, const std::string& path, bool active);

// Logs one error for each field whose path (below `from`, or from the
// scene's top after "/") finds nothing, naming the behaviour, its object,
// the field and the path; returns how many found nothing.
using PathField = std::pair<const char*, const std::string*>;
int ReportMissingPaths(const GameObject& from, std::string_view behaviour, std::initializer_list<PathField> fields);

}  // namespace gorvak
