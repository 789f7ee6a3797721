#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// A thrown grenade: lobbed towards the aimed point (or a point along the
// camera's view), the thrower's own speed added, tumbling; it blows up at
// the first thing its ray meets or when its fuse runs out. Its blast spares
// nobody, its thrower included.
class Grenade : public Behaviour {
 public:
  ProjectileData projectileData;
  HitData hitData;
  std::uint32_t layerMask = kProjectileLayerMask;
  float deltaTime = 0.0f;
  float lifeTime = 5.0f;   // the fuse, seconds
  float maxRange = 35.0f;  // the throw without an aimed hit nearer than this

  void Initialize(const ProjectileData& aProjectileData, const HitData& aHitData, bool fromPool = false);
  // Blows up once; later calls do nothing.
  void Explode();

  bool ended() const { return ended_; }

 protected:
  void Update() override;

 private:
  glm::vec3 AimOffset(const HitData& aHitData) const;
  glm::vec3 ThrowerVelocity() const;

  Handle<Rigidbody> body_;
  bool fromPool_ = false;
  bool ended_ = false;
};

}  // namespace gorvak
