#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace gorvak {

template <class T>
class FieldTable;

// A trigger volume in the level (a box on the layer "Triggers") that starts
// a cinematic moment in the interface when the hero enters it, on foot or
// driving. It fires once per mission: it switches its object off.
class TriggerInterface : public Behaviour {
 public:
  std::string triggerName;  // empty: the object's own name

  static const FieldTable<TriggerInterface>& Fields();

  // Whether a collider entering a trigger is the hero's: his own object on
  // foot, or a collider of the vehicle he drives.
  static bool IsHero(const Collider& other);

 protected:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace gorvak
