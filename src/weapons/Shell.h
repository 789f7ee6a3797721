#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/Projectile.h"

namespace gorvak {

class Rigidbody;

// A lobbed shell: a body under gravity, launched at 45 degrees towards its
// target (or, with none, a point 100 m below it) scattered by up to 12 m;
// it turns to face its path every physics step and blows up at the first
// thing its ray meets.
class Shell : public Projectile {
 public:
  glm::vec3 previousPosition{0.0f};
  Handle<GameObject> trail;
  bool trailActive = false;

  void Destroy() override;

 protected:
  void InitializeSpecific() override;
  void FixedUpdate() override;
  void UpdateSpecific() override;
  void OnDestroy() override;

  virtual void Launch(Rigidbody& aBody);
  virtual std::string ExplosionName() const { return "Default"; }
  virtual std::string AreaDamageName() const { return "Small"; }

  Rigidbody* body() const { return body_.get(); }

 private:
  void DropTrail();

  Handle<Rigidbody> body_;
  bool trailEnabled_ = false;
};

// A bomb: let go with one push along its nose, then falling; the big blast.
class Bomb : public Shell {
 protected:
  void Launch(Rigidbody& aBody) override;
  std::string ExplosionName() const override { return "DefaultMedium"; }
  std::string AreaDamageName() const override { return "Large"; }
};

}  // namespace gorvak
