#pragma once

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/render/Bounds.h"
#include "vehicles/Destructible.h"

namespace gorvak {

class GameObject;

// A building of the level. A lethal hit starts its collapse: whatever is
// built into it is destroyed, dust rises round its foot and it sinks into
// the ground by its own height at 7.5 m a second, shaking, with small
// blasts on its walls, and is then removed and counted.
class DestructibleBuilding : public Destructible {
 public:
  enum class State { INACTIVE = 0, ACTIVE = 1, HIT_SHAKE = 2, SHAKE = 3, HIT_DESTROY = 4, DESTROY = 5, DEAD = 6 };

  static constexpr float kSinkSpeed = 7.5f;    // metres a second
  static constexpr float kWallOffset = 2.5f;   // the wall blasts stand this far out
  static constexpr float kDustMargin = 3.5f;   // the dust reaches this much wider than the foot
  static constexpr float kDustSettles = 1.2f;  // seconds the dust lingers after the building has gone
  static constexpr int kBlastEveryFrames = 5;
  static constexpr const char* kWallExplosion = "DefaultSmall";  // the "Explosions" entry of its wall blasts

  State state = State::INACTIVE;
  glm::vec3 sourcePosition{0.0f};  // where it stood

  bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData) override;
  void Kill() override;

  float height() const { return height_; }
  const Bounds& bounds() const { return bounds_; }
  const Handle<GameObject>& destructionEmitter() const { return destructionEmitter_; }

 protected:
  void InitializeSpecific() override;
  void Update() override;

 private:
  void StartCollapse();
  void Sink();
  void WallBlast();
  void KillChildren();

  float shakeIntensity_ = 0.0f;
  glm::vec3 shakeVector_{0.0f};
  float height_ = 0.0f;
  Bounds bounds_;
  Handle<GameObject> destructionEmitter_;
};

}  // namespace gorvak
