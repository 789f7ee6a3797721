#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// A shot in flight: it moves its object every frame, tests the stretch it
// covers with one short ray, and ends at its hit, its blast or the end of
// its lifetime. The model points along its local up axis. A projectile ends
// once: whatever ends it later in the same frame finds it ended.
class Projectile : public Behaviour {
 public:
  ProjectileData projectileData;
  HitData hitData;
  std::uint32_t layerMask = kProjectileLayerMask;
  RaycastHit rayCastHit;

  // Places the object clear of the muzzle, turned along the shot, on the
  // projectiles' layer; fromPool says whether the object came from the pool
  // named by the record's prefab (it then always goes back there).
  void Initialize(const ProjectileData& aProjectileData, bool fromPool = false);
  // Ends the projectile: its sound stops and its object goes back to its
  // pool, or away. Only the first call does anything.
  virtual void Destroy();

  bool ended() const { return ended_; }

 protected:
  virtual void InitializeSpecific() {}
  // The step of the frame; not called while the game is paused or after
  // the end.
  virtual void UpdateSpecific();
  void Update() override;

  // The ray ahead: true, with hitData filled, when it meets something.
  bool CastAhead(const glm::vec3& aDirection, float aLength);
  // Position, strength fading with life, and the end when life runs out.
  void AgeAndEnd();
  // The object back to its pool, or away when it came from none.
  void ReleaseObject();

  bool fromPool_ = false;
  bool ended_ = false;
};

// The rotation that points a model's up axis along aDirection.
glm::quat UpAlong(const glm::vec3& aDirection);

}  // namespace gorvak
