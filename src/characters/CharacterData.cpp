/*
 * Maps text keys to the members of CharacterData, so that a data entry can be read into a record
 * by name.
 */
#include "characters/CharacterData.h"

namespace gorvak {

const RecordFields<CharacterData>& CharacterData::DataFields() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. A new member needs an Add() here, and a changed key no longer matches entries that use
  // the old one.
  static const RecordFields<CharacterData> table =
      RecordFields<CharacterData>()
          .Add("AI", &CharacterData::AI)
          .Add("AIData", &CharacterData::AIData)
          .Add("playerDead", &CharacterData::playerDead)
          .Add("prefab", &CharacterData::prefab)
          .Add("weapon", &CharacterData::weapon)
          .Add("explosive", &CharacterData::explosive)
          .Add("power", &CharacterData::power)
          .Add("health", &CharacterData::health)
          .Add("maxHealth", &CharacterData::maxHealth)
          .Add("healthAsPercentage", &CharacterData::healthAsPercentage)
          .Add("bulletTimeAsPercentage", &CharacterData::bulletTimeAsPercentage)
          .Add("godMode", &CharacterData::godMode)
          .Add("autoAim", &CharacterData::autoAim)
          .Add("speed", &CharacterData::speed)
          .Add("jumpHeight", &CharacterData::jumpHeight)
          .Add("score", &CharacterData::score)
          .Add("spawners", &CharacterData::spawners)
          .Add("pickUps", &CharacterData::pickUps);
  return table;
}

}  // namespace gorvak
