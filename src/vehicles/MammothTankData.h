#pragma once

#include <string>

#include "data/RecordFields.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

// The heavy tank's twin cannon and twin grenade launcher, from its
// "TankSettings" entry (by field name), and the parts it found for them.
struct MammothTankData {
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;  // turret, barrels and launchers
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;  // seconds between cannon shots
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;
  float rof2 = 0.0f;        // seconds between launcher shots
  std::string projectile2;  // what the player's launcher fires
  std::string muzzleFlashImage2;
  std::string sound2;

  // Set up by the heavy tank, never by data.
  Handle<GameObject> turret;
  Handle<GameObject> barrel;    // both guns
  Handle<GameObject> launcher;  // both tubes
  // The flash anchors (1 and 2 the guns', 3 and 4 the tubes') and the
  // flashes' copies on them (empty when a template is missing).
  Handle<GameObject> muzzlePoints[4];
  Handle<GameObject> muzzleFlash1;
  Handle<GameObject> muzzleFlash2;
  Handle<GameObject> muzzleFlash3;
  Handle<GameObject> muzzleFlash4;
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> aimingSound;
  Handle<AudioSource> drivingSound;
  float currentRof = 0.0f;
  float currentRof2 = 0.0f;

  static const RecordFields<MammothTankData>& DataFields();
};

}  // namespace gorvak
