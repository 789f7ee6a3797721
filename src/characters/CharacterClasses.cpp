/*
 * Makes the twelve character classes known to the component registry, each under a text name. It
 * keeps no state of its own, and RegisterCharacterClasses() has to run before a component is
 * looked up by one of these names.
 */
#include "characters/CharacterClasses.h"

#include "characters/Boss.h"
#include "characters/BossActivationTrigger.h"
#include "characters/Character.h"
#include "characters/CharacterBossInput.h"
#include "characters/CharacterAnimationEventCatcher.h"
#include "characters/CharacterEnemyInput.h"
#include "characters/CharacterInputController.h"
#include "characters/CharacterUserInput.h"
#include "characters/Enemy.h"
#include "characters/EnemyRagdoll.h"
#include "characters/Gorvak.h"
#include "characters/Jetpack.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

// Each string equals its class name, yet nothing ties the two together: if a class is renamed, the
// string must stay as the data spells it.
void RegisterCharacterClasses() {
  ComponentRegistry::Register<Character>("Character");
  ComponentRegistry::Register<CharacterInputController>("CharacterInputController");
  ComponentRegistry::Register<CharacterAnimationEventCatcher>("CharacterAnimationEventCatcher");
  ComponentRegistry::Register<CharacterUserInput>("CharacterUserInput");
  ComponentRegistry::Register<Gorvak>("Gorvak");
  ComponentRegistry::Register<Enemy>("Enemy");
  ComponentRegistry::Register<CharacterEnemyInput>("CharacterEnemyInput");
  ComponentRegistry::Register<EnemyRagdoll>("EnemyRagdoll");
  ComponentRegistry::Register<Boss>("Boss");
  ComponentRegistry::Register<CharacterBossInput>("CharacterBossInput");
  ComponentRegistry::Register<BossActivationTrigger>("BossActivationTrigger");
  ComponentRegistry::Register<Jetpack>("Jetpack");
}

}  // namespace gorvak
