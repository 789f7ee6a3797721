#pragma once

#include <string>

#include "data/RecordFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AudioSource;
class MeshCollider;
class Rigidbody;

// A gunship's settings, from "HelicopterSettings" by the vehicle's
// typeSetting, and the parts of its template the game drives. The parts are
// found by the body's name N: "N/NGuns", "N/NMainRotor", ...
struct HelicopterData {
  Handle<GameObject> body;
  Handle<GameObject> barrel;
  Handle<GameObject> mainRotor;
  Handle<GameObject> tailRotor;
  // The flash effects on the two gun anchors; a flash whose template is
  // missing leaves the anchor itself, so shots still start there.
  Handle<GameObject> muzzleFlash1;
  Handle<GameObject> muzzleFlash2;
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> rotorSound;  // empty when the loop is missing

  float baseHeight = 25.0f;  // hover height; the AI sets its own at lift-off
  float rotorSpeed = 0.0f;   // degrees per second
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;

  static const RecordFields<HelicopterData>& DataFields();
};

}  // namespace gorvak
