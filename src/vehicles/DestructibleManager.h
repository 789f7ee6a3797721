#pragma once

#include <string>

#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"

namespace gorvak {

// How the children of a branch of the level become destructibles.
struct DestructibleRequest {
  std::string type;               // "Dynamic" or "Building"
  std::string exclusionWildcard;  // children whose names hold it stay scenery ("None": no exclusion)
  std::string behaviour;          // the class attached ("Destructible", "DestructibleBuilding"; empty: the default)
  bool reparent = false;          // hang each under the surface below it
};

// The registry of the level's and the mission's destructible props and
// buildings. For now every prop stays plain scenery.
class DestructibleManager {
 public:
  static DestructibleManager& Get() { return ServiceSlot<DestructibleManager>::Get(); }

  // At mission set-up.
  void Initialize();
  // Makes destructibles of the children of aParent.
  void AddDestructiblesFromChildren(GameObject& aParent, const DestructibleRequest& aRequest);
};

}  // namespace gorvak
