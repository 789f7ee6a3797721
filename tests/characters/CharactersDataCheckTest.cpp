// The data check of the characters' set: every name an entry gives (its
// weapon, explosive, power, AI set, spawners, pickups and template) must
// point somewhere, and a value of the wrong kind is named with its entry.

#include <gtest/gtest.h>

#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

TEST(CharactersDataCheck, EveryNameOfAnEntryPointsSomewhere) {
  const EntryChange cases[] = {
      {"Characters", "EnemySuit", "#weapon:EnemyPistol", "#weapon:EnemyPistl",
       "Characters/EnemySuit: weapon EnemyPistl is not in Weapons", "EnemyPistl"},
      {"Characters", "Gorvak", "#explosive:Grenade", "#explosive:Granade",
       "Characters/Gorvak: explosive Granade is not in Explosives", "Granade"},
      {"Characters", "Gorvak", "#power:None", "#power:Flight", "Characters/Gorvak: power Flight is no power", "Flight"},
      {"Characters", "Gorvak", "#power:None", "#power:SlowMo", "", ""},
      {"Characters", "EnemySwat", "#AIData:Swat", "#AIData:Swt",
       "Characters/EnemySwat: AIData Swt is not in CharactersAIData", "Swt"},
      {"Characters", "EnemySwat", "#AIData:Swat", "#AIData:None", "", ""},
      {"Characters", "EnemySoldier", "#spawners:[]", "#spawners:[Random,SuitSquad,Squad9]",
       "Characters/EnemySoldier: spawners Squad9 is not in Spawners", "[Random"},
      {"Characters", "EnemySoldier", "#spawners:[]", "#spawners:[Random,None,SuitSquad]", "", ""},
      {"Characters", "EnemyArmored", "#pickUps:[]", "#pickUps:[Medkit]",
       "Characters/EnemyArmored: pickUps Medkit is not in PickUps", "[Medkit"},
      {"Characters", "Gorvak", "#prefab:Gorvak", "#prefab:Gorvk",
       "Characters/Gorvak: prefab Gorvk has no template Prefabs/Gorvak/Gorvk_Prefab", "Gorvk"},
      {"Characters", "Gorvak", "#health:100.0", "#health:100", "Characters/Gorvak: health: Got uninitialized float",
       ""},
      {"Characters", "EnemySuit", "#score:100", "#score:100.0", "Characters/EnemySuit: score: Got uninitialized int",
       ""},
  };
  ExpectEntryChangesReported(cases);
}

}  // namespace
}  // namespace gorvak::datatool
