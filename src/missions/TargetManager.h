#pragma once

#include "missions/TargetData.h"
#include "platform/core/GameObject.h"

namespace gorvak {

// The one picture of its target that every AI, spawner and pickup works
// from: the hero, or the vehicle he drives.
class TargetManager {
 public:
  TargetManager() = delete;

  static void Initialize() {}
  // The hero (or his vehicle) seen from anAsker; no target and infinite
  // distances while there is no hero.
  static TargetData GetTargetData(const GameObject& anAsker);
};

}  // namespace gorvak
