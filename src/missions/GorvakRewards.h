#pragma once

#include "missions/RewardHero.h"

namespace gorvak {

class Gorvak;

// The hero, Gorvak, as pickups and shop items see him, for one call. What he
// cannot take yet (weapons in hand, grenades, gadgets of his own) is refused
// with a warning instead of being handed to nothing.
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
