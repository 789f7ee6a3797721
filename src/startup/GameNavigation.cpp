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

}  // namespace

void RegisterGameNavigation() {
  SceneNavigationRules city;
  city.walkableLayers = Layers::Bit(GameLayers::kDefault);
  city.groundThickness = kGroundThickness;
  city.settings.areaLow = {-kCityHalfSize, -kCityHalfSize};
  city.settings.areaHigh = {kCityHalfSize, kCityHalfSize};
  SceneNavigation::SetSceneRules("Game", city);
}

}  // namespace gorvak
