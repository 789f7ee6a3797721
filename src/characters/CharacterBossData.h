#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A boss's script state, made at its set-up and shared with its AI. The
// script is laid out in the level: stages of marker objects ("dummies")
// below "BossMission<N>/BossDummies/Stage<n>", worked through in order.
struct CharacterBossData {
  bool active = false;  // awake: the AI runs and hits count
  std::string prefab;
  std::vector<Handle<GameObject>> stageList;
  std::int32_t amountOfStages = 1;
  std::int32_t currentStage = 0;
  float switchStageHealth = 0.0f;  // percent of maxHealth at or below which the stage ends
  std::vector<Handle<GameObject>> dummyList;
  Handle<GameObject> targetDummy;
  glm::vec3 targetPosition{0.0f};  // the ground below targetDummy
  std::int32_t amountOfDummys = 1;  // one more than the dummies found
  std::int32_t currentDummy = 0;
  float attackTimer = 0.0f;
  std::int32_t amountOfHitsTaken = 0;
  glm::vec3 dodgePosition{0.0f};  // nothing sets it
  bool dodged = false;
  Handle<AudioSource> tauntSound;
  float tauntSoundTimer = 0.0f;
  float tauntTimer = 0.0f;
};

}  // namespace gorvak
