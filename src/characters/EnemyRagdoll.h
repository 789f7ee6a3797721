#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// Limb bodies of an enemy template, switched between following the
// animation (kinematic triggers, animator on) and falling freely (solid
// bodies, animator off). They follow the animation from the start.
class EnemyRagdoll : public Behaviour {
 public:
  void SetRagdoll(bool aState);

 protected:
  void Awake() override;
};

}  // namespace gorvak
