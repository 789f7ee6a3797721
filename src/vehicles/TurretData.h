#pragma once

#include <string>

#include "data/RecordFields.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

// A gun or missile turret's weapon, from its "TurretSettings" entry (by
// field name), and the parts it found. One per turret, owned by it.
struct TurretData {
  float idleToAimRange = 0.0f;
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;
  float rof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;  // the player's shot; the AI's are fixed

  // Set up by the turret, never by data.
  Handle<GameObject> turret;  // the head that turns
  Handle<GameObject> barrel;  // the mount that tilts
  // The flash anchors shots leave from, and the flashes' copies on them
  // (empty when the template is missing).
  Handle<GameObject> muzzlePoint1;
  Handle<GameObject> muzzlePoint2;
  Handle<GameObject> muzzleFlash1;
  Handle<GameObject> muzzleFlash2;
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> aimingSound;
  float currentRof = 0.0f;

  static const RecordFields<TurretData>& DataFields();
};

// The missile turret keeps the same record.
using MissileTurretData = TurretData;

}  // namespace gorvak
