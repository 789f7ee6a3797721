#pragma once

#include <array>
#include <string_view>

#include "platform/core/Layers.h"

namespace gorvak {

// The layers the game puts its objects on, by number, and the names data
// and code look them up by. Physics masks are fixed over these numbers:
// the hero 10, enemies 11, buildings 13, destructibles 14 and vehicles 15.
struct GameLayers {
  static constexpr int kDefault = 0;
  static constexpr int kInterface = 5;
  static constexpr int kProjectiles = 8;
  static constexpr int kPickUps = 9;
  static constexpr int kGorvak = 10;  // the hero
  static constexpr int kEnemies = 11;
  static constexpr int kPlayer = 12;  // what the player owns besides the hero
  static constexpr int kBuildings = 13;
  static constexpr int kDestructibles = 14;
  static constexpr int kVehicles = 15;
  static constexpr int kSkybox = 16;
  static constexpr int kMap = 17;
  static constexpr int kTriggers = 18;  // plain trigger volumes, outside every mask

  struct Entry {
    int layer;
    std::string_view name;
  };
  static constexpr std::array<Entry, 13> kTable{{
      {kDefault, "Default"},
      {kInterface, "Interface"},
      {kProjectiles, "Projectiles"},
      {kPickUps, "PickUps"},
      {kGorvak, "Gorvak"},
      {kEnemies, "Enemies"},
      {kPlayer, "Player"},
      {kBuildings, "Buildings"},
      {kDestructibles, "Destructibles"},
      {kVehicles, "Vehicles"},
      {kSkybox, "Skybox"},
      {kMap, "Map"},
      {kTriggers, "Triggers"},
  }};

  // Gives the host's layers the names of the table (before any scene or
  // template is read: their files name layers).
  static void NameHostLayers();
};

}  // namespace gorvak
