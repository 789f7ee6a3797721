#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gorvak {

// The 32 layers a scene object can sit on. Physics masks and camera culling
// masks are bit sets over these numbers: bit n stands for layer n.
//
//   0 Default   5 Interface   8 Projectiles   9 PickUps   10 Gorvak (the hero)
//  11 Enemies  12 Player     13 Buildings    14 Destructibles   15 Vehicles
//  16 Skybox   17 Map        18 Triggers (plain trigger volumes, outside every mask)
class Layers {
 public:
  static constexpr int kCount = 32;

  static constexpr int kDefault = 0;
  static constexpr int kInterface = 5;
  static constexpr int kProjectiles = 8;
  static constexpr int kPickUps = 9;
  static constexpr int kGorvak = 10;
  static constexpr int kEnemies = 11;
  static constexpr int kPlayer = 12;
  static constexpr int kBuildings = 13;
  static constexpr int kDestructibles = 14;
  static constexpr int kVehicles = 15;
  static constexpr int kSkybox = 16;
  static constexpr int kMap = 17;
  static constexpr int kTriggers = 18;

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for an unnamed or out-of-range number.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);

  static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace gorvak
