#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "characters/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class CharacterEnemyInput;
class Weapon;

// An ordinary enemy (suit, swat, soldier, armoured): a character steered by
// its AI (CharacterEnemyInput). It shoots from its spine at the hero, plays
// a hit reaction when hurt and, killed, either plays a death or falls over
// pushed by the shot; it then drops its pickups, starts its spawners,
// books itself as a destroyed target and is gone 1.5 s later.
class Enemy : public Character {
 public:
  // The capsule of an enemy.
  static constexpr glm::vec3 kEnemyCapsuleCenter{0.0f, 1.07f, 0.0f};
  static constexpr float kEnemyCapsuleRadius = 0.25f;
  static constexpr float kEnemyCapsuleHeight = 2.0f;
  static constexpr float kEnemyCapsuleSlopeLimit = 45.0f;
  static constexpr float kAimDistance = 500.0f;
  static constexpr float kRemoveAfterDeath = 1.5f;
  // A kill whose strength times remaining life reaches this throws the body.
  static constexpr float kStrongKill = 1.0f;
  // The body thrown by a strong kill: its drag and the box it lands on.
  static constexpr float kBodyDrag = 0.9f;
  static constexpr float kBodyAngularDrag = 0.6f;
  static constexpr glm::vec3 kBodyBoxSize{0.4f, 0.8f, 0.3f};
  static constexpr float kBodyBoxAboveHips = 0.3f;

  // The weapon it should hold, and the one it holds now.
  std::string currentWeapon;
  std::string previousWeapon;
  // The held weapon (an enemy weapon tuned by its "Weapons" entry).
  std::unique_ptr<Weapon> weapon;
  // The spawn point it walks to after appearing.
  glm::vec3 targetLocation{0.0f};
  // The bone "TYPE Spine1": shots start there.
  Handle<GameObject> spine;

  Enemy();
  ~Enemy() override;

  void InitializeSpecific() override;
  // A dead enemy takes no more hits (false at once); otherwise the damage
  // (unless godMode), then the kill (true) or one hit reaction.
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);

  CharacterEnemyInput* enemyInput() const;

 protected:
  void Update() override;

 private:
  void SetUpCapsuleAndMotor();
  // A new enemy weapon for the current weapon's entry, set up in the hand.
  void TakeWeapon();
  void Aim();
  void PlayHitReaction();
  void PlayDeath();
};

}  // namespace gorvak
