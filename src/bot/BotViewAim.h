#pragma once

#include <glm/glm.hpp>

namespace gorvak {

// Where the view looks from and along: the active camera, as the screen
// shows it.
struct ViewPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// The look axes ("Mouse X", "Mouse Y") of one frame that turn the view onto a
// point, as a player moves the mouse: a share of the angle still to go each
// frame, never more than a hand's sweep. Every controller that aims at the
// view's centre (the hero's gun, a tank's barrel, a gunship's guns) is aimed
// through the view.
namespace BotViewAim {

struct AimError {
  float yaw = 0.0f;    // degrees, positive when the point lies to the right
  float pitch = 0.0f;  // degrees, positive when it lies above the view's centre
};

struct LookTuning {
  float gain = 0.3f;       // axis units per degree still to go
  float maxAxis = 8.0f;    // the largest sweep of one frame
  float deadAngle = 0.2f;  // closer than this (degrees) the hand rests
};

AimError Error(const ViewPose& view, const glm::vec3& target);

// x is "Mouse X" (+ turns right), y is "Mouse Y" (+ looks up).
glm::vec2 LookAxes(const AimError& error, const LookTuning& tuning);

// The point lies within this many degrees of the view's centre.
bool OnTarget(const AimError& error, float degrees);

// The widest angle a body of this radius at this distance fills, degrees:
// within it a shot along the view hits.
float AngularRadius(float radius, float distance);

}  // namespace BotViewAim

}  // namespace gorvak
