#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// The trigger volume that wakes a boss mission's boss: when the hero walks
// (or drives) into it, the boss named by the mission's target wakes and the
// trigger switches itself off. Entered before the boss exists, it warns and
// stays armed, waking the boss as soon as there is one while the hero is
// still inside.
class BossActivationTrigger : public Behaviour {
 public:
  // Wakes the mission's boss; false (with a warning) when there is none.
  bool Activate();

 protected:
  void OnTriggerEnter(Collider& other) override;
  void Update() override;

 private:
  bool HeroInside() const;
  bool waiting_ = false;  // entered while there was no boss
};

}  // namespace gorvak
