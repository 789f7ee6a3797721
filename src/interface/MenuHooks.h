#pragma once

#include <string>
#include <string_view>

namespace gorvak {

class GameObject;

// What the menu's panels ask of the interface controller, through its
// operations by name; each does nothing when the scene has no controller.
namespace MenuHooks {

void Fade(std::string_view fadeName);
void EndMenu();
// Gives the focus to an object (the controller decides whether keys or a
// pad are in use); without a controller the event system takes it.
void Focus(GameObject* object);
void PlaySFX(const std::string& name);

}  // namespace MenuHooks

}  // namespace gorvak
