/*
 * Builds a JSON snapshot of the registered hero for the end-of-run report. It reads his state
 * without changing it and gives JSON null when no Gorvak is registered. Plain values go in first,
 * then weapons, grenades and gadgets; the ordered type keeps the keys in the order they are
 * written here.
 */
#include "characters/HeroReport.h"

#include "characters/Gorvak.h"
#include "startup/Scripts.h"

namespace gorvak {

nlohmann::ordered_json HeroReport() {
  const auto* hero = dynamic_cast<const Gorvak*>(Scripts::Get().gorvak.get());
  if (!hero) return nullptr;
  const CharacterData& data = *hero->characterData;
  const glm::vec3 position = hero->gameObject().transform().position();
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  report["position"] = {position.x, position.y, position.z};
  report["health"] = data.health;
  report["maxHealth"] = data.maxHealth;
  report["dead"] = data.playerDead;
  report["allowInput"] = hero->allowInput;
  report["bulletTime"] = hero->isInBulletTime;
  report["bulletTimeCharge"] = data.bulletTimeAsPercentage;
  report["inVehicle"] = hero->vehicleData.isInVehicle;
  // Null on foot, so a name left in vehicleData is not reported after he gets out.
  report["vehicle"] = hero->vehicleData.isInVehicle ? nlohmann::ordered_json(hero->vehicleData.name) : nullptr;
  report["grounded"] = hero->characterMotor ? hero->characterMotor->grounded : false;
  // The kind in hand, the rounds left in each owned weapon by its slot's
  // kind, the grenades and the gadgets.
  report["weapon"] = hero->weapon && hero->weapon->initialized ? EnumName(hero->currentWeapon) : std::string("None");
  // Starts as an object, so a hero without weapons gives {} and not null. The loop stops at the
  // shorter of the two lists, and placeholder slots, never initialized, are left out.
  nlohmann::ordered_json weapons = nlohmann::ordered_json::object();
  for (std::size_t slot = 0; slot < hero->availableWeapons.size() && slot < hero->weapons.size(); ++slot) {
    const Weapon* held = hero->weapons[slot].get();
    if (held && held->initialized) weapons[hero->availableWeapons[slot]] = held->ammo;
  }
  report["weapons"] = weapons;
  report["grenades"] = hero->explosive && hero->explosive->initialized()
                           ? nlohmann::ordered_json(hero->explosive->explosiveData.ammo)
                           : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json gadgets = nlohmann::ordered_json::array();
  for (const auto& gadget : hero->gadgets) {
    if (gadget) gadgets.push_back(gadget->type);
  }
  report["gadgets"] = gadgets;
  return report;
}

}  // namespace gorvak
