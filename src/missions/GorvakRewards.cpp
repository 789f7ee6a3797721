#include "missions/GorvakRewards.h"

#include <string>

#include "characters/GadgetOwner.h"
#include "characters/Gorvak.h"
#include "characters/Jetpack.h"
#include "platform/core/Log.h"

namespace gorvak {

float GorvakRewards::health() const { return hero_.characterData->health; }

float GorvakRewards::maxHealth() const { return hero_.characterData->maxHealth; }

void GorvakRewards::SetHealth(float health) { hero_.characterData->health = health; }

// The mission's weapons are not offered to the hero yet: a weapon pickup
// finds nothing beyond the pistol.
std::vector<std::string> GorvakRewards::AvailableWeapons() const { return {}; }

void GorvakRewards::AddWeapon(std::string_view weapon) {
  Log::Warning("[PickUpManager] the hero carries no weapons yet: " + std::string(weapon) + " is not given");
}

void GorvakRewards::AddExplosiveAmmo(std::int32_t ammo) {
  Log::Warning("[PickUpManager] the hero carries no explosive yet: " + std::to_string(ammo) +
               " grenades are not given");
}

std::vector<std::string> GorvakRewards::OwnedGadgets() const {
  std::vector<std::string> names;
  if (const auto* owner = dynamic_cast<const GadgetOwner*>(&hero_)) {
    for (const auto& gadget : owner->OwnedGadgets()) {
      if (gadget) names.push_back(gadget->type);
    }
  }
  return names;
}

void GorvakRewards::AddGadget(std::string_view gadget) {
  Log::Warning("[PickUpManager] the hero holds no gadgets yet: " + std::string(gadget) + " is not given");
}

void GorvakRewards::ChangeSkin(std::string_view skin) { hero_.ChangeSkin(skin); }

void GorvakRewards::CreateJetpack() { hero_.gameObject().AddComponent<Jetpack>()->Initialize(); }

void GorvakRewards::SetGodMode(bool godMode) { hero_.characterData->godMode = godMode; }

}  // namespace gorvak
