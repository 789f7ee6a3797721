/*
 * Passes menu requests to the interface controller as named operations, looking it up afresh on
 * each call, while sounds go straight to the audio manager.
 */
#include "interface/MenuHooks.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

Behaviour* Controller() { return Scripts::Get().interfaceScript.get(); }

}  // namespace

void MenuHooks::Fade(std::string_view fadeName) {
  if (Behaviour* controller = Controller()) controller->CallOperation("Fade", fadeName);
}

void MenuHooks::EndMenu() {
  if (Behaviour* controller = Controller()) controller->CallOperation("EndMenu");
}

void MenuHooks::Focus(GameObject* object) {
  if (!object) return;
  // The operation takes text, so the object goes as its path; when the call does not succeed, the
  // event system is given the object itself.
  if (Behaviour* controller = Controller();
      controller && controller->CallOperation("SetSelectedGameObject", object->Path())) {
    return;
  }
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(object);
}

void MenuHooks::PlaySFX(const std::string& name) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX(name);
}

}  // namespace gorvak
