/*
 * Carries out rewards on the hero it refers to. Weapon and gadget names are turned into enum kinds
 * and passed to the hero's own methods, while health, grenades and god mode are written straight
 * into his data. An unknown name or a missing explosive leaves him unchanged and logs a warning.
 * The health and god mode calls need his characterData to be set already.
 */
#include "missions/GorvakRewards.h"

#include <string>

#include "characters/GadgetManager.h"
#include "characters/Gorvak.h"
#include "characters/Jetpack.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "weapons/WeaponManager.h"

namespace gorvak {

float GorvakRewards::health() const { return hero_.characterData->health; }

float GorvakRewards::maxHealth() const { return hero_.characterData->maxHealth; }

// Stored as given, without holding it to maxHealth; a caller that wants that limit applies it
// first.
void GorvakRewards::SetHealth(float health) { hero_.characterData->health = health; }

std::vector<std::string> GorvakRewards::AvailableWeapons() const { return hero_.availableWeapons; }

void GorvakRewards::AddWeapon(std::string_view weapon) {
  // The hero himself refuses a kind he has no slot for, and says so.
  const auto kind = EnumFromName<WeaponManager::WEAPONS>(weapon);
  if (!kind) {
    Log::Warning("[PickUpManager] " + std::string(weapon) + " is no weapon the hero can carry; nothing is given");
    return;
  }
  hero_.AddWeapon(*kind);
}

void GorvakRewards::AddExplosiveAmmo(std::int32_t ammo) {
  // An explosive that exists but is not initialized is refused too. Otherwise the amount is added
  // with no upper limit: 3 grenades and a reward of 5 give 8.
  if (!hero_.explosive || !hero_.explosive->initialized()) {
    Log::Warning("[PickUpManager] the hero carries no explosive: " + std::to_string(ammo) + " grenades are not given");
    return;
  }
  hero_.explosive->explosiveData.ammo += ammo;
}

std::vector<std::string> GorvakRewards::OwnedGadgets() const {
  std::vector<std::string> names;
  for (const std::unique_ptr<Gadget>& gadget : hero_.gadgets) {
    // Empty slots are left out, so a position in the result need not match the slot.
    if (gadget) names.push_back(gadget->type);
  }
  return names;
}

void GorvakRewards::AddGadget(std::string_view gadget) {
  const auto kind = EnumFromName<GadgetManager::GADGETS>(gadget);
  if (!kind) {
    Log::Warning("[PickUpManager] " + std::string(gadget) + " is no gadget; nothing is given");
    return;
  }
  hero_.AddGadget(*kind);
}

void GorvakRewards::ChangeSkin(std::string_view skin) { hero_.ChangeSkin(skin); }

void GorvakRewards::CreateJetpack() { hero_.gameObject().AddComponent<Jetpack>()->Initialize(); }

void GorvakRewards::SetGodMode(bool godMode) { hero_.characterData->godMode = godMode; }

}  // namespace gorvak
