#include "characters/CharacterClasses.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationEventCatcher.h"
#include "characters/CharacterInputController.h"
#include "characters/CharacterUserInput.h"
#include "characters/Gorvak.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterCharacterClasses() {
  ComponentRegistry::Register<Character>("Character");
  ComponentRegistry::Register<CharacterInputController>("CharacterInputController");
  ComponentRegistry::Register<CharacterAnimationEventCatcher>("CharacterAnimationEventCatcher");
  ComponentRegistry::Register<CharacterUserInput>("CharacterUserInput");
  ComponentRegistry::Register<Gorvak>("Gorvak");
}

}  // namespace gorvak
