#pragma once

#include <string>

#include "data/RecordFields.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

// A tank's gun, from its "TankSettings" entry (by field name), and the parts
// the tank found for it. One per tank, owned by it.
struct TankData {
  float idleToAimRange = 0.0f;  // the AI aims once its target is this near
  float aimSpeed = 0.0f;        // share of the turn to the aim per second
  float aimToFireAngle = 0.0f;  // degrees off the aim at which it may fire
  float rof = 0.0f;             // seconds between shots
  std::string projectile;
  std::string muzzleFlash;  // "Effects/" + muzzleFlash + "_Prefab"
  std::string sound;

  // Set up by the tank, never by data.
  Handle<GameObject> turret;
  Handle<GameObject> barrel;
  Handle<GameObject> muzzlePoint;   // the anchor shots leave from
  Handle<GameObject> muzzleFlash1;  // the flash's copy on it; empty when its template is missing
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> drivingSound;
  Handle<AudioSource> aimingSound;
  float currentRof = 0.0f;  // seconds until the next shot may fire

  static const RecordFields<TankData>& DataFields();
};

}  // namespace gorvak
