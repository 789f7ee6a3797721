#pragma once

#include <array>
#include <string>

#include "data/RecordFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AudioSource;
class MeshCollider;
class Rigidbody;

// The attack helicopter's settings, from "HelicopterSettings" by the
// vehicle's typeSetting, and the parts of its template: a nose gun and four
// rocket pods. A flash whose template is missing leaves its anchor.
struct ApacheData {
  Handle<GameObject> body;
  Handle<GameObject> gun;
  Handle<GameObject> mainRotor;
  Handle<GameObject> tailRotor;
  Handle<GameObject> rocketLauncher;
  Handle<GameObject> muzzleFlash1;
  Handle<GameObject> muzzleFlash2;
  Handle<GameObject> muzzleFlash3;
  Handle<GameObject> muzzleFlash4;
  Handle<GameObject> muzzleFlash5;  // the gun's
  std::array<Handle<GameObject>, 4> launchers;
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> rotorSound;

  std::string projectile2;  // the rockets; the data check asks for it
  float baseHeight = 25.0f;
  float rotorSpeed = 0.0f;  // degrees per frame
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;
  std::string projectile;
  std::string muzzleFlash;

  static const RecordFields<ApacheData>& DataFields();
};

}  // namespace gorvak
