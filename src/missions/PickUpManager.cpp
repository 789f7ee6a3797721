#include "missions/PickUpManager.h"

namespace gorvak {

void PickUpManager::Initialize() { pickUpMagnetActive = false; }

PlacementResult PickUpManager::AddPickUp(std::string_view, const glm::vec3&) { return PlacementResult::Refused; }

void PickUpManager::AddPickUps(const glm::vec3& aPosition, std::vector<std::string> aPickups, float) {
  for (const std::string& pickUp : aPickups) {
    if (pickUp != "None") AddPickUp(pickUp, aPosition);
  }
}

}  // namespace gorvak
