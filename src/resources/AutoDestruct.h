#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

template <class T>
class FieldTable;

// Destroys its object a while after it starts.
class AutoDestruct : public Behaviour {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<AutoDestruct>& Fields();

  // Seconds of game time; 0 means 2.
  float time = 0.0f;

 protected:
  void Start() override;
};

}  // namespace gorvak
