#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/GameLayers.h"
#include "data/RecordFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// One projectile: its tuning from the shared "Projectiles" entry of its kind
// (by field name) and its live state in flight. The strength and lifetime as
// read from data are kept aside when the shot is fired; data never sets them.
struct ProjectileData {
  std::string prefab;             // pool and template name ("Projectiles/" + prefab + "_Prefab")
  glm::vec3 startPosition{0.0f};  // the muzzle
  glm::vec3 endPosition{0.0f};    // the aimed-at point
  glm::vec3 position{0.0f};       // where it is now
  float speed = 0.0f;             // units per second
  glm::vec3 direction{0.0f};
  float damage = 0.0f;
  float strength = 1.0f;  // push strength, fading with the projectile's life
  float lifetime = 3.0f;  // seconds of flight left
  float lifePercentage = 1.0f;
  std::string sound = "None";  // stopped by name when the projectile ends
  std::string trail = "None";
  std::string explosion = "None";   // explosion kind on impact
  std::string areaDamage = "None";  // area damage kind on impact
  Handle<GameObject> target;        // what the shooter aimed at (homing)
  Handle<GameObject> sender;        // who fired, when the caller says so

  // strength and lifetime as data gave them, for the fading in flight.
  float sourceStrength() const { return sourceStrength_; }
  float sourceLifeTime() const { return sourceLifeTime_; }
  // Takes strength and lifetime as they are now as the source values (the
  // projectile manager, when it fires the shot).
  void KeepSourceValues();

  static const RecordFields<ProjectileData>& DataFields();

 private:
  float sourceStrength_ = 1.0f;
  float sourceLifeTime_ = 3.0f;
};

// Shots, aim rays and ground probes test these layers: the default layer,
// the hero, the enemies, the buildings and destructibles, and the vehicles.
constexpr std::uint32_t kProjectileLayerMask =
    Layers::Bit(GameLayers::kDefault) | Layers::Bit(GameLayers::kGorvak) | Layers::Bit(GameLayers::kEnemies) |
    Layers::Bit(GameLayers::kBuildings) | Layers::Bit(GameLayers::kDestructibles) | Layers::Bit(GameLayers::kVehicles);
static_assert(kProjectileLayerMask == 60417u);

}  // namespace gorvak
