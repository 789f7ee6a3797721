/*
 * Measures the hero, or the vehicle he is in, from an asker's position; nothing is kept between
 * calls.
 */
#include "missions/TargetManager.h"

#include <glm/glm.hpp>

#include "characters/VehicleUser.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

GameObject* TargetObject(Behaviour& hero) {
  if (const auto* user = dynamic_cast<const VehicleUser*>(&hero)) {
    if (GameObject* vehicle = user->CurrentVehicle().get()) return vehicle;
  }
  return &hero.gameObject();
}

}  // namespace

TargetData TargetManager::GetTargetData(const GameObject& anAsker) {
  TargetData data;
  Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) return data;
  GameObject* target = TargetObject(*hero);
  const glm::vec3 asker = anAsker.transform().position();
  data.target = true;
  data.gameObject = target;
  data.position = target->transform().position();
  // For an asker at (0, 10, 0) and a target at (3, 6, 0) the distance is 5, the leveled distance 3
  // and the vertical offset 4, positive because the asker is higher.
  data.distance = glm::distance(asker, data.position);
  data.distanceLeveled = glm::distance(asker, glm::vec3(data.position.x, asker.y, data.position.z));
  data.verticalOffset = asker.y - data.position.y;
  return data;
}

}  // namespace gorvak
