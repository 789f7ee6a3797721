#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// Destroys its object a while after it starts.
class AutoDestruct : public Behaviour {
 public:
  // Seconds of game time; 0 means 2.
  float time = 0.0f;

 protected:
  void Start() override;
};

}  // namespace gorvak
