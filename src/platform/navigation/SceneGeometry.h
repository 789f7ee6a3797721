#pragma once

#include <functional>

#include "platform/navigation/NavigationMesh.h"

namespace gorvak {

class World;

// The scene's static colliders as navigation geometry: its active box and
// mesh colliders that are no triggers and have no body. One on a walkable
// layer no thicker than groundThickness is ground (a street, a park, a
// pavement; of a mesh, the faces level enough to stand on); every other one
// (buildings, walls, props) is an obstacle, and a box or a convex mesh is
// solid through.
NavigationGeometry StaticSceneGeometry(const World& world, const std::function<bool(int layer)>& walkableLayer,
                                       float groundThickness);

}  // namespace gorvak
