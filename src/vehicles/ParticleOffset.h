#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// Lifts its object by a hair on its first frame and leaves: smoke and fire
// hung exactly on an anchor then sort above the hull they rise from.
class ParticleOffset : public Behaviour {
 public:
  static constexpr float kLift = 0.0001f;

 protected:
  void Update() override;
};

}  // namespace gorvak
