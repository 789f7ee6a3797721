#pragma once

#include <functional>

#include "platform/navigation/NavigationMesh.h"

namespace gorvak {

class World;

// The scene's static boxes as navigation geometry. A static box is an active
// box collider that is no trigger and has no body. One on a walkable layer
// no thicker than groundThickness is ground (a street, a park, a
// pavement); every other one (buildings, walls, props) is an obstacle.
NavigationGeometry StaticSceneGeometry(const World& world, const std::function<bool(int layer)>& walkableLayer,
                                       float groundThickness);

}  // namespace gorvak
