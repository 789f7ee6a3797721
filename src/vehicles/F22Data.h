#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "data/RecordFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AudioSource;
class MeshCollider;
class Rigidbody;

// The jet's settings, from "PlaneSettings" by the vehicle's typeSetting, and
// the parts of its template: the body, the missile rack with its four rails
// and the two engine exhausts.
struct F22Data {
  Handle<GameObject> turret;  // the body
  Handle<GameObject> barrel;  // the missile rack
  Handle<GameObject> F22Trail1;
  Handle<GameObject> F22Trail2;
  Handle<GameObject> muzzleFlash1;
  Handle<GameObject> muzzleFlash2;
  Handle<GameObject> muzzleFlash3;
  Handle<GameObject> muzzleFlash4;
  Handle<GameObject> patrolObject;
  float baseHeight = 200.0f;  // world height of the patrol
  glm::vec3 liftOffTarget{0.0f};
  Handle<Rigidbody> rigidBody;
  Handle<MeshCollider> collider;
  Handle<AudioSource> flyingSound;
  float idleToAimRange = 0.0f;
  float rof = 0.0f;  // missiles (player) and bombs (AI); at most 0.5 for four bombs a pass
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;
  std::string projectile2;
  std::string sound2;

  static const RecordFields<F22Data>& DataFields();
};

}  // namespace gorvak
