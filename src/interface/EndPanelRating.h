#pragma once

#include <string>
#include <string_view>

namespace gorvak {

class GameObject;

// The rating offer at the end of a mission: while no rating was submitted
// ("#ShowRateUsPanel" holds 0 or nothing) and none is open, a copy of the
// rating panel at the end panel's place, which then holds Escape and the
// focus until it closes.
namespace EndPanelRating {

// The copy made; none when none was due or the template does not load
// (logged with the panel's class name).
GameObject* Offer(const GameObject& panel, const std::string& ratePanelPrefab, std::string_view owner);

}  // namespace EndPanelRating

}  // namespace gorvak
