#include "platform/core/Layers.h"

#include <array>

namespace gorvak {

namespace {

constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
  std::array<std::string_view, Layers::kCount> names{};
  names[Layers::kDefault] = "Default";
  names[Layers::kInterface] = "Interface";
  names[Layers::kProjectiles] = "Projectiles";
  names[Layers::kPickUps] = "PickUps";
  names[Layers::kGorvak] = "Gorvak";
  names[Layers::kEnemies] = "Enemies";
  names[Layers::kPlayer] = "Player";
  names[Layers::kBuildings] = "Buildings";
  names[Layers::kDestructibles] = "Destructibles";
  names[Layers::kVehicles] = "Vehicles";
  names[Layers::kSkybox] = "Skybox";
  names[Layers::kMap] = "Map";
  names[Layers::kTriggers] = "Triggers";
  return names;
}();

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return kNames[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= Bit(layer);
  }
  return mask;
}

}  // namespace gorvak
