#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/RecordFields.h"

namespace gorvak {

// One entry of "Destructibles": how much a prop or building takes, what it
// scores and what its destruction sets off. The data keys are the field
// names; keys an entry leaves out keep these values.
struct DestructibleData {
  std::string type = "Default";  // the entry it was made from, unless the entry sets "type"
  bool destroyed = false;
  float health = 100.0f;
  std::int32_t score = 10;
  bool dynamic = false;  // a physics body from the start
  std::int32_t mass = 0;
  std::string impact = "Default";     // "Impacts" entry a shot on it plays
  std::string explosion = "Default";  // "Explosions" entry when a prop breaks
  float lifetime = 3.0f;              // seconds the debris stays; below 0 for good
  std::vector<std::string> spawners;  // started where it is destroyed
  std::vector<std::string> pickUps;   // dropped where it is destroyed
  bool reParent = false;              // set by set-up, not by data

  static const RecordFields<DestructibleData>& DataFields();
};

}  // namespace gorvak
