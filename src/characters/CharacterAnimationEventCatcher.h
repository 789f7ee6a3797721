#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"

namespace gorvak {

// Takes the animation events a dead character's clips still send after its
// character behaviour is gone, and only logs them.
class CharacterAnimationEventCatcher : public Behaviour {
 public:
  virtual void SetAnimation(std::string_view anAnimation);
  virtual void ResetAnimation(std::string_view anAnimation);
  virtual void PlaySFX(std::string_view aSoundEffect);

 protected:
  void DefineOperations(Operations& ops) override;
};

}  // namespace gorvak
