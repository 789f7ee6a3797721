#pragma once

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "vehicles/FlightModel.h"

namespace gorvak {

class GameObject;
class Rigidbody;
class VehicleInputController;

// What the player controllers of the aircraft share: reading the flight
// buttons, turning with the mouse or a touch stick, and the point under the
// screen's centre.
namespace AircraftControls {

// The player takes the controls: the aircraft stands upright about its
// heading, its body weightless and turned by the controls alone.
void TakeControls(GameObject& root, Rigidbody* body);
// The player leaves: the body is free again and falls.
void ReleaseControls(Rigidbody* body);

// The axes, "Jump" up, "Crouch" down, "Fire1" (or its trigger) and "Use"
// pressed this frame.
void ReadFlightInput(VehicleInputController& aControls);

// Turns the body about its up axis: x degrees a frame with the mouse, or,
// on a touch screen, towards storedY + x times maxAngle (storedY follows the
// heading while the stick rests).
void TurnWithMouse(Rigidbody& aBody, const GameObject& aRoot, float x, bool continuesX, float& storedY, float maxAngle,
                   float lerpFactor);

// The point under the screen's centre: a ray of 1000 along the view from
// beyond the aircraft (the camera's distance to it plus 3), skipping the
// aircraft itself; the ray's end when it hits nothing.
glm::vec3 ViewCentrePoint(const GameObject& anAircraft, RaycastHit& aHit);

// One frame of a helicopter's flight: the controls' force on the body
// (acting for the frame's time) and the visible hull tilted with the speed.
// Returns the velocity in the root's axes, as read before the push.
glm::vec3 Fly(Rigidbody& aBody, const GameObject& aRoot, GameObject* aHull, const FlightTuning& aTuning,
              const VehicleInputController* aControls);

}  // namespace AircraftControls

}  // namespace gorvak
