#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/Projectile.h"

namespace gorvak {

// A rocket: with a target it turns towards the aimed point and blows up at
// the first thing it meets or as it passes the point; without one it flies
// straight, rolling, and vanishes at the end of its life. All its damage
// comes from the blast. A smoke trail follows it and fades where it ends.
class Rocket : public Projectile {
 public:
  Handle<GameObject> trail;
  bool trailEnabled = false;
  bool homeTo = true;
  float distance = 500.0f;  // the nearest it has been to the aimed point

  void Destroy() override;

 protected:
  void InitializeSpecific() override;
  void UpdateSpecific() override;
  void OnDestroy() override;

  virtual void Explode();
  // What tells the kinds of guided projectile apart.
  virtual std::string ExplosionName() const { return projectileData.explosion; }
  virtual std::string AreaDamageName() const { return projectileData.areaDamage; }
  virtual const char* TrailPath() const { return "Effects/RocketTrail_Prefab"; }
  virtual float TrailLinger() const { return 3.0f; }  // seconds the smoke stays after the end
  virtual bool HomesOn() const;
  // Whether a shot at a target leaves the launcher slightly scattered.
  virtual bool ScattersAtLaunch() const { return true; }
  // Turns towards the aimed point; true when the rocket has blown up.
  virtual bool Steer();

  void TurnTowards(const glm::vec3& aPoint);
  void EnableTrailOnce();
  void MoveAndAge();
  void DropTrail();
};

}  // namespace gorvak
