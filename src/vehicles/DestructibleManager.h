#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/GameLayers.h"
#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "vehicles/DestructibleData.h"

namespace gorvak {

class Destructible;

// How the children of a branch of the level become destructibles.
struct DestructibleRequest {
  std::string type = "Dynamic";            // "Dynamic" or "Building"
  std::string exclusionWildcard = "None";  // children whose names hold it stay scenery ("None": no exclusion)
  std::string behaviour =
      "Destructible";     // the class attached ("Destructible", "DestructibleBuilding"; empty: the default)
  bool reparent = false;  // hang each under the surface below it
};

// How many of the mission's destructibles stand, lie broken or have gone.
struct DestructibleCounts {
  std::size_t props = 0;       // props still whole
  std::size_t debris = 0;      // broken props not yet removed
  std::size_t buildings = 0;   // buildings standing
  std::size_t collapsing = 0;  // buildings sinking now
  std::size_t collapsed = 0;   // buildings sunk and removed
};

// The registry of the level's and the mission's destructible props and
// buildings: at set-up every mesh of the branches it is handed becomes a
// Destructible (or a DestructibleBuilding) with the record of its
// "Destructibles" entry.
class DestructibleManager {
 public:
  static DestructibleManager& Get() { return ServiceSlot<DestructibleManager>::Get(); }

  int destructibleLayer = GameLayers::kDestructibles;
  int buildingLayer = GameLayers::kBuildings;
  Handle<GameObject> debrisHolder;  // "Debris": every broken prop hangs below it
  std::vector<Handle<Destructible>> destructibles;

  // At mission set-up: the holder "Debris" and the pools of the break effects.
  void Initialize();
  // Every descendant of aParent that shows a mesh, in the order of the tree
  // as it was before any of them moved.
  void AddDestructiblesFromChildren(GameObject& aParent, const DestructibleRequest& aRequest = {});
  // The object as a destructible of its entry; none when it stays scenery
  // or its set-up failed (logged, naming the object).
  Destructible* AddDestructible(GameObject& aDestructible, const DestructibleRequest& aRequest = {});

  // "Debris", made anew when it has gone.
  GameObject* DebrisHolder();
  // "Effects/Debris_Material", read once; none when it does not load.
  MaterialPtr DebrisMaterial();

  DestructibleCounts Counts() const;
  // A building has sunk and gone.
  void CountCollapsed() { ++collapsed_; }

 private:
  // An entry's record, read once per mission; none when it does not map.
  const DestructibleData* Record(const std::string& anEntry, const GameObject& aFirstObject);
  bool HasEntry(const std::string& anEntry) const;
  bool IsPlainPartOfProp(const GameObject& aMesh, const GameObject& aBranch, const DestructibleRequest& aRequest) const;
  // The sounds of every entry's impact and break and of the buildings' wall
  // blasts, and the templates of the pickups they drop, made now: a blast
  // of fifty breaks would otherwise make them in the frame it happens.
  void PreloadBreakResources() const;

  std::map<std::string, std::optional<DestructibleData>> records_;
  std::set<std::string> reported_;
  std::size_t collapsed_ = 0;
  MaterialPtr debrisMaterial_;
  bool debrisMaterialRead_ = false;
};

}  // namespace gorvak
