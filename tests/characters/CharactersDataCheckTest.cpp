// The data check of the characters' set: every name an entry gives (its
// weapon, explosive, power, AI set, spawners, pickups and template) must
// point somewhere, and a value of the wrong kind is named with its entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "AircraftChecks.h"
#include "Checkers.h"
#include "DestructibleNames.h"
#include "ShotNames.h"
#include "WeaponNames.h"
#include "ArmourNames.h"
#include "VehicleNames.h"
#include "TestTempDir.h"

namespace gorvak::datatool {
namespace {

TEST(CharactersDataCheck, EveryNameOfAnEntryPointsSomewhere) {
  const std::string file = (std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt").string();
  const std::string shared = test::ReadTestFile(file);
  EXPECT_FALSE(CheckSharedDataFile(file, shared)) << "the shipped characters check";

  struct Case {
    const char* entry;
    const char* from;  // replaced in the entry's line
    const char* to;
    const char* message;  // empty: no problem
    const char* value;    // where the column points
  };
  const Case cases[] = {
      {"EnemySuit", "#weapon:EnemyPistol", "#weapon:EnemyPistl",
       "Characters/EnemySuit: weapon EnemyPistl is not in Weapons", "EnemyPistl"},
      {"Gorvak", "#explosive:Grenade", "#explosive:Granade",
       "Characters/Gorvak: explosive Granade is not in Explosives", "Granade"},
      {"Gorvak", "#power:None", "#power:Flight", "Characters/Gorvak: power Flight is no power", "Flight"},
      {"Gorvak", "#power:None", "#power:SlowMo", "", ""},
      {"EnemySwat", "#AIData:Swat", "#AIData:Swt", "Characters/EnemySwat: AIData Swt is not in CharactersAIData",
       "Swt"},
      {"EnemySwat", "#AIData:Swat", "#AIData:None", "", ""},
      {"EnemySoldier", "#spawners:[]", "#spawners:[Random,SuitSquad,Squad9]",
       "Characters/EnemySoldier: spawners Squad9 is not in Spawners", "[Random"},
      {"EnemySoldier", "#spawners:[]", "#spawners:[Random,None,SuitSquad]", "", ""},
      {"EnemyArmored", "#pickUps:[]", "#pickUps:[Medkit]", "Characters/EnemyArmored: pickUps Medkit is not in PickUps",
       "[Medkit"},
      {"Gorvak", "#prefab:Gorvak", "#prefab:Gorvk",
       "Characters/Gorvak: prefab Gorvk has no template Prefabs/Gorvak/Gorvk_Prefab", "Gorvk"},
      {"Gorvak", "#health:100.0", "#health:100", "Characters/Gorvak: health: Got uninitialized float", ""},
      {"EnemySuit", "#score:100", "#score:100.0", "Characters/EnemySuit: score: Got uninitialized int", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string changed = shared;
    const std::size_t at = changed.find("\n" + std::string(c.entry) + " [", changed.find("Characters_Begin"));
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = changed.find(c.from, at);
    ASSERT_LT(from, changed.find('\n', at + 1));
    changed.replace(from, std::string(c.from).size(), c.to);
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, changed);
    if (!*c.message) {
      EXPECT_FALSE(problem) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message.substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(problem->line,
              1 + static_cast<int>(std::count(changed.begin(), changed.begin() + static_cast<long>(at) + 1, '\n')));
    if (*c.value) {
      const std::size_t lineStart = at + 1;
      const std::size_t valueAt = changed.find(c.value, lineStart);
      EXPECT_EQ(problem->column, static_cast<int>(valueAt - lineStart) + 1);
    }
  }
}

}  // namespace
}  // namespace gorvak::datatool
