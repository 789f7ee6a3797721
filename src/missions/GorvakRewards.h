#pragma once

#include "missions/RewardHero.h"

namespace gorvak {

class Gorvak;

// The hero, Gorvak, as pickups and shop items see him, for one call: his
// health record, his weapon slots (the mission's available weapons), his
// explosive, his gadgets, his skin, the jetpack and his invulnerability.
// A name he cannot take is refused with a warning.
class GorvakRewards : public RewardHero {
 public:
  explicit GorvakRewards(Gorvak& hero) : hero_(hero) {}

  float health() const override;
  float maxHealth() const override;
  void SetHealth(float health) override;
  std::vector<std::string> AvailableWeapons() const override;
  void AddWeapon(std::string_view weapon) override;
  void AddExplosiveAmmo(std::int32_t ammo) override;
  std::vector<std::string> OwnedGadgets() const override;
  void AddGadget(std::string_view gadget) override;
  void ChangeSkin(std::string_view skin) override;
  void CreateJetpack() override;
  void SetGodMode(bool godMode) override;

 private:
  Gorvak& hero_;
};

}  // namespace gorvak
