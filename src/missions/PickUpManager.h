#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The registry of the mission's pickups (health, ammunition, weapons, cash,
// the hidden package). For now it places none: every pickup is refused.
class PickUpManager {
 public:
  static PickUpManager& Get() { return ServiceSlot<PickUpManager>::Get(); }

  // The object "PickUps" every pickup hangs under.
  Handle<GameObject> pickUpHolder;
  // Set by the magnet gadget: pickups within reach fly to the hero.
  bool pickUpMagnetActive = false;

  // At mission set-up.
  void Initialize();
  // One pickup of aType (a key of the shared "PickUps") on the ground at
  // aPosition; failed when the type has no entry or no template.
  PlacementResult AddPickUp(std::string_view aType, const glm::vec3& aPosition);
  // Each pickup of the list dropped around aPosition ("None" drops nothing).
  void AddPickUps(const glm::vec3& aPosition, std::vector<std::string> aPickups, float aRadius = 1.0f);
};

}  // namespace gorvak
