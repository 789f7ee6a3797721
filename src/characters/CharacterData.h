#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/RecordFields.h"

namespace gorvak {

// A character's tuning, filled by name from its "Characters" entry, and its
// live state (health, bullet-time charge, death). The character, its weapon
// and its controller share one record.
struct CharacterData {
  bool AI = false;              // set by the enemies and bosses at set-up
  std::string AIData = "None";  // its entry in "CharactersAIData"
  bool playerDead = false;      // from the killing hit on, the controller is ignored
  std::string prefab;           // template name
  std::string weapon;           // the weapon it starts with
  std::string explosive;        // its explosive kind
  std::string power;            // its power
  float health = 100.0f;
  float maxHealth = 100.0f;
  float healthAsPercentage = 1.0f;
  float bulletTimeAsPercentage = 1.0f;  // charge left, 0 to 1
  bool godMode = false;                 // damage is not subtracted
  bool autoAim = false;                 // the hero turns onto an enemy while firing
  float speed = 13.0f;                  // top running speed
  float jumpHeight = 10.0f;
  std::int32_t score = 0;             // booked when it is killed
  std::vector<std::string> spawners;  // started where it dies
  std::vector<std::string> pickUps;   // dropped where it dies

  static const RecordFields<CharacterData>& DataFields();
};

}  // namespace gorvak
