#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// Answers the events the humanoid clips call on the menu's figure: its
// footsteps and falls sound where it stands. The hero's "ResetAnimation"
// clears a hit bool of the hero's controller; the menu's controller holds
// none, so there is nothing to reset.
class MenuFigureEvents : public Behaviour {
 protected:
  void DefineOperations(Operations& ops) override;
};

}  // namespace gorvak
