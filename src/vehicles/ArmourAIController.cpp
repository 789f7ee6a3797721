/*
 * Opens an AI frame by refreshing the target, then the time step; a false return leaves deltaTime
 * at its earlier value.
 */
#include "vehicles/ArmourAIController.h"

#include "data/Data.h"
#include "missions/TargetManager.h"
#include "platform/core/Time.h"

namespace gorvak {

bool ArmourAIController::BeginFrame() {
  if (Data::Get().pause) return false;
  targetData = TargetManager::GetTargetData(gameObject());
  if (!targetData.target) return false;
  deltaTime = Time::deltaTime();
  return true;
}

}  // namespace gorvak
