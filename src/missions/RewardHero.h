#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// What pickups and bought shop items hand to the hero, and what they need
// to know of him first. The hero's own class answers it; while there is no
// hero in the level nothing is given.
class RewardHero {
 public:
  virtual ~RewardHero() = default;

  virtual float health() const = 0;
  virtual float maxHealth() const = 0;
  virtual void SetHealth(float health) = 0;
  // The names of the weapons the mission offers (WeaponManager.availableWeapons),
  // the pistol first.
  virtual std::vector<std::string> AvailableWeapons() const = 0;
  // Puts the weapon of that name in his hand (or refills it when he has it).
  virtual void AddWeapon(std::string_view weapon) = 0;
  virtual void AddExplosiveAmmo(std::int32_t ammo) = 0;
  // The type names of the gadgets he owns.
  virtual std::vector<std::string> OwnedGadgets() const = 0;
  virtual void AddGadget(std::string_view gadget) = 0;
  virtual void ChangeSkin(std::string_view skin) = 0;
  // A jetpack fixed to him and set up.
  virtual void CreateJetpack() = 0;
  virtual void SetGodMode(bool godMode) = 0;
};

// Finds the hero of the running level, or none. The answer is used at once
// and let go: it may be a view made for the one call.
using RewardHeroFinder = std::function<std::shared_ptr<RewardHero>()>;

// The hero registered in Scripts::gorvak, as rewards see him; none while the
// level has no hero.
std::shared_ptr<RewardHero> FindRewardHero();

}  // namespace gorvak
