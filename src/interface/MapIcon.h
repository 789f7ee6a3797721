#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// One icon on the radar: it follows its object's world x and z at its own
// height among the icons, and goes the frame after its object is gone.
class MapIcon : public Behaviour {
 public:
  static const FieldTable<MapIcon>& Fields();

  Handle<GameObject> itemTransform;
  // A static icon stays where it was made.
  bool staticItem = false;
  // Turns with its object's heading (the hero's arrow), set in the template.
  bool turnWithItem = false;
  float initialHeight = 0.0f;
  // The kind it was made for ("Target", "EnemySuit", ...): the report counts by it.
  std::string kind;

  // Still on the radar: neither it nor its object is on the way out.
  bool following() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();
};

}  // namespace gorvak
