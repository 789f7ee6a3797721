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
  report["grounded"] = hero->characterMotor ? hero->characterMotor->grounded : false;
  return report;
}

}  // namespace gorvak
