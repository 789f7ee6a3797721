#pragma once

#include <string_view>

#include "data/RecordFields.h"

namespace gorvak {

// How an ordinary enemy hunts: filled by field name from its entry of the
// shared "CharactersAIData".
struct CharacterEnemyData {
  // Within this straight-line distance of the hero it turns to him and
  // closes in.
  float homeRadius = 50.0f;
  // Within this horizontal distance it stops and shoots; tripled while it
  // stands at a ledge.
  float attackRadius = 10.0f;
  // The attack radius as data gave it.
  float sourceAttackRadius = 10.0f;

  static const RecordFields<CharacterEnemyData>& DataFields();

  // The entry anAIData of "CharactersAIData", with sourceAttackRadius taken
  // from attackRadius. Throws DataError naming the set and the entry when
  // there is none or it is no dictionary.
  static CharacterEnemyData Read(std::string_view anAIData);
};

}  // namespace gorvak
