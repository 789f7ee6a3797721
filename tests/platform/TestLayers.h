#pragma once

#include "platform/core/Layers.h"

namespace gorvak {

// The host gives layers numbers only; these tests put objects on the
// numbers a game would use and name a few of them the way a game does.
struct TestLayers {
  static constexpr int kDefault = 0;
  static constexpr int kInterface = 5;
  static constexpr int kProjectiles = 8;
  static constexpr int kGorvak = 10;
  static constexpr int kEnemies = 11;
  static constexpr int kBuildings = 13;
  static constexpr int kDestructibles = 14;
  static constexpr int kVehicles = 15;
  static constexpr int kSkybox = 16;
  static constexpr int kMap = 17;
  static constexpr int kTriggers = 18;

  // Names for the files these tests read ("layer = Destructibles").
  static void Name() {
    Layers::SetName(kDefault, "Default");
    Layers::SetName(kDestructibles, "Destructibles");
  }
};

}  // namespace gorvak
