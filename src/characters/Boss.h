#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "characters/Character.h"
#include "characters/CharacterBossData.h"

namespace gorvak {

class CharacterBossInput;
class Weapon;

// The target of a boss mission (Zelka, the juggernaut, the big boss): a
// character that follows the script its level lays out (CharacterBossInput)
// instead of chasing the hero. It sleeps, and takes no hits, until the hero
// walks into its activation trigger. Killed, it plays one of four deaths or
// falls pushed by the shot, drops its pickups, starts its spawners, books
// itself as a destroyed target and goes 5 s later.
class Boss : public Character {
 public:
  static constexpr float kRemoveAfterDeath = 5.0f;
  static constexpr int kReactions = 4;

  std::shared_ptr<CharacterBossData> bossData;
  // The weapon it should hold, and the one it holds now.
  std::string currentWeapon;
  std::string previousWeapon;
  std::unique_ptr<Weapon> weapon;
  glm::vec3 targetLocation{0.0f};

  Boss();
  ~Boss() override;

  void InitializeSpecific() override;
  // A sleeping boss takes nothing; a dead one returns false at once. Then
  // the damage (unless godMode), the kill (true) or a hit reaction.
  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill(const ProjectileData& aProjectileData, const HitData& aHitData);

  CharacterBossInput* bossInput() const;

 protected:
  void Update() override;

 private:
  void TakeWeapon();
  void Aim();
  void PlayHitReaction();
  void PlayDeath();
  void AddTauntSound();
};

}  // namespace gorvak
