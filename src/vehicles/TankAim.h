#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace gorvak {

class Vehicle;

// How the hero aims a tank's gun: at the point under the view's centre.
namespace TankAim {

// The point the camera's centre rests on (1000 m along the view on a miss),
// seen from the tank: its own parts are passed through, and a point on its
// own ground footprint counts as a miss, so aiming at his own hull aims
// ahead. While the ray is cast aHidden, when given, sits on the
// ignore-raycast layer.
glm::vec3 CameraAimPoint(const Vehicle& aTank, GameObject* aHidden);
// The barrel looks at the point, raised at most 20 degrees.
void PointBarrel(Transform& aBarrel, const glm::vec3& aPoint);

}  // namespace TankAim

}  // namespace gorvak
