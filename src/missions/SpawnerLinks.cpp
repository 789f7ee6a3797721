/*
 * Fills the spawners' outgoing calls with lambdas that pass each request on to the manager in
 * charge. The managers are looked up when a link is called, not when Default runs, so building the
 * links touches none of them.
 */
#include "missions/SpawnerLinks.h"

#include "characters/CharacterManager.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/TargetManager.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

// Units are placed by their own managers, under AI control; the target
// picture and the count of destroyed targets are the mission's.
SpawnerLinks SpawnerLinks::Default() {
  SpawnerLinks links;
  links.addCharacter = [](const std::string& subType, const SpawnData& spawnData) {
    return CharacterManager::Get().AddCharacter(subType, CharacterManager::CONTROLLER::AI, spawnData);
  };
  links.addVehicle = [](const std::string& subType, const SpawnData& spawnData) {
    VehicleManager& vehicles = VehicleManager::Get();
    const VehiclePlacement placement = vehicles.AddVehicle(subType, VehicleManager::CONTROLLER::AI, spawnData);
    // Only a placed vehicle is switched on; after any other result there is none to activate.
    if (placement.result == PlacementResult::Placed) vehicles.SetVehicleActive(placement.vehicle, true);
    return placement.result;
  };
  links.addPickUp = [](const std::string& subType, const glm::vec3& position) {
    // A null pickup becomes Failed, never Refused, so a spawner whose subType yields no pickup
    // stops for the mission instead of asking again each interval.
    return PickUpManager::Get().AddPickUp(subType, position) ? PlacementResult::Placed : PlacementResult::Failed;
  };
  links.getTargetData = [](const GameObject& asker) { return TargetManager::GetTargetData(asker); };
  links.processTarget = [](const std::string& target, std::int32_t score) {
    MissionManager::Get().ProcessTarget(target, score);
  };
  return links;
}

}  // namespace gorvak
