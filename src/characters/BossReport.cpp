/*
 * Finds the living boss and describes it as JSON. CurrentBoss starts from the liveBoss handle that
 * Boss::InitializeSpecific sets and drops it if it is dead or being destroyed. BossReport builds
 * on that, with fallbacks for an absent script or controller.
 */
#include "characters/BossReport.h"

#include "characters/Boss.h"
#include "characters/CharacterBossInput.h"
#include "characters/CharacterManager.h"

namespace gorvak {

Boss* CurrentBoss() {
  auto* boss = dynamic_cast<Boss*>(CharacterManager::Get().liveBoss.get());
  if (boss && boss->characterData && !boss->IsDead() && !boss->gameObject().IsDestroying()) return boss;
  return nullptr;
}

nlohmann::ordered_json BossReport() {
  const Boss* boss = CurrentBoss();
  // The nullptr converts to a JSON null, not to an empty object.
  if (!boss) return nullptr;
  const CharacterData& data = *boss->characterData;
  const CharacterBossData* script = boss->bossData.get();
  const CharacterBossInput* input = boss->bossInput();
  const GameObject* dummy = script ? script->targetDummy.get() : nullptr;
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  report["type"] = boss->type;
  report["active"] = script != nullptr && script->active;
  report["health"] = data.health;
  report["maxHealth"] = data.maxHealth;
  // currentStage counts from 0, so stage 0 is reported as 1; a reported 0 means there is no
  // script.
  report["stage"] = script ? script->currentStage + 1 : 0;
  report["state"] = input ? CharacterBossInput::StateName(input->state) : "IDLE";
  report["dummy"] = dummy ? nlohmann::ordered_json(dummy->name()) : nullptr;
  return report;
}

}  // namespace gorvak
