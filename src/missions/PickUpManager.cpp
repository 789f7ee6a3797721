#include "missions/PickUpManager.h"

namespace gorvak {

void PickUpManager::Initialize() { pickUpMagnetActive = false; }

PlacementResult PickUpManager::AddPickUp(std::string_view, const glm::vec3&) { return PlacementResult::Refused; }

}  // namespace gorvak
