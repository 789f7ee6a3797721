#include "missions/PickUpManager.h"

namespace gorvak {

PickUpManager& PickUpManager::Get() {
  static PickUpManager instance;
  return instance;
}

void PickUpManager::Initialize() {}

PlacementResult PickUpManager::AddPickUp(std::string_view, const glm::vec3&) { return PlacementResult::Refused; }

}  // namespace gorvak
