#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/PlacementResult.h"
#include "platform/core/GameObject.h"
#include "vehicles/DestructibleManager.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

// What the mission manager asks of the other managers while it sets up,
// starts and ends a mission, in one place. The defaults go to the managers
// themselves; a test puts its own in to see the calls and their order.
struct MissionCalls {
  struct Step {
    std::string name;  // the manager's name, for logs and tests
    std::function<void()> initialize;
  };

  // The per-mission managers in the order they are set up.
  std::vector<Step> initializeSteps;
  // The hero of type "Gorvak" under the player's control at aSpawnObject.
  std::function<PlacementResult(GameObject& aSpawnObject)> addHero;
  std::function<void(std::string_view aSetting)> cameraSettings;
  std::function<void()> initializeShopItems;
  std::function<void(GameObject& aParent, const DestructibleRequest& aRequest)> addDestructiblesFromChildren;
  std::function<void(GameObject& aParent, VehicleManager::CONTROLLER aController, bool aCreateMapIcon)>
      addVehiclesFromChildren;

  // Mission input, in the order it is switched.
  std::function<void(bool)> heroInput;
  std::function<void(bool)> cameraInput;
  std::function<void(bool)> enemiesInput;
  std::function<void(bool)> vehiclesActive;
  std::function<void(bool)> spawnersActive;
  std::function<void(bool)> showCursor;

  // The end-of-mission reset, in order.
  std::function<void()> resetSpawners;
  std::function<void()> resetVehicles;

  static MissionCalls Default();
};

}  // namespace gorvak
