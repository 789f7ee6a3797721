#include "startup/GameNavigation.h"

#include "data/GameLayers.h"
#include "platform/core/Layers.h"
#include "platform/navigation/SceneNavigation.h"

namespace gorvak {

namespace {

// Streets, pavements and parks lie on the default layer and are slabs; a
// box thicker than this is a wall or a building.
constexpr float kGroundThickness = 1.2f;
// The city's walls stand 351.5 m from its centre: the fields beyond them are
// no way anywhere.
constexpr float kCityHalfSize = 352.0f;
// A cell of a metre: the streets are 14 m wide and the hero 0.8 m across,
// so he still keeps a cell from every wall, and the city's mesh is built in
// a fraction of what finer cells take.
constexpr float kCellSize = 1.0f;
// Long edges along the blocks: fewer polygons for a path search to open.
constexpr float kMaxEdgeLength = 40.0f;

}  // namespace

void RegisterGameNavigation() {
  SceneNavigationRules city;
  city.walkableLayers = Layers::Bit(GameLayers::kDefault);
  city.groundThickness = kGroundThickness;
  city.settings.cellSize = kCellSize;
  city.settings.maxEdgeLength = kMaxEdgeLength;
  city.settings.areaLow = {-kCityHalfSize, -kCityHalfSize};
  city.settings.areaHigh = {kCityHalfSize, kCityHalfSize};
  SceneNavigation::SetSceneRules("Game", city);
}

}  // namespace gorvak
