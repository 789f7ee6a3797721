// The data check of the armour: each tank and turret of "Vehicles" needs its
// settings entries, a FLOAT "mass" in a tank's "CarSettings", projectiles
// that fly, flashes and sounds that exist, and a template holding every part
// it turns, aims and fires from. A problem names its file, line and key.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "ArmourNames.h"
#include "Checkers.h"
#include "ShotNames.h"
#include "TestTempDir.h"
#include "WeaponNames.h"
#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

namespace fs = std::filesystem;

// The line number (from 1) of the text's character at `at`.
TEST(ArmourDataCheck, EachNameOfATankOrTurretPointsSomewhere) {
  // Several rows turn on small details. #mass:30000 without a decimal point is reported just like
  // a missing mass, as it is not a FLOAT. "Shel," keeps its comma because "Shel" alone also
  // matches the start of "Shell". In the last row the slashes turn the GrenadeShell entry into a
  // comment, and the report then names the vehicle that fires it, MammothTank, rather than the set
  // the entry has gone from.
  const EntryChange cases[] = {
      {"CarSettings", "Tank", "#mass:30000.0,", "", "CarSettings/Tank: mass wants a FLOAT", ""},
      {"CarSettings", "Tank", "#mass:30000.0", "#mass:30000", "CarSettings/Tank: mass wants a FLOAT", ""},
      {"CarSettings", "MammothTank", "#mass:55000.0,", "", "CarSettings/MammothTank: mass wants a FLOAT", ""},
      {"Vehicles", "Tank", "#typeSetting:Tank", "#typeSetting:Tonk",
       "Vehicles/Tank: typeSetting Tonk names no CarSettings entry", "Tonk"},
      {"Vehicles", "Turret", "#typeSetting:Turret", "#typeSetting:Tower",
       "Vehicles/Turret: typeSetting Tower names no TurretSettings entry", "Tower"},
      {"TankSettings", "Tank", "#projectile:TankShell", "#projectile:TankShel",
       "TankSettings/Tank: projectile TankShel names no projectile that flies", "TankShel"},
      {"TankSettings", "MammothTank", "#projectile2:Shell", "#projectile2:Shel",
       "TankSettings/MammothTank: projectile2 Shel names no projectile that flies", "Shel,"},
      {"TankSettings", "Tank", "#muzzleFlash:TankMuzzleFlash", "#muzzleFlash:TankFlash",
       "TankSettings/Tank: muzzleFlash TankFlash names no template Prefabs/Effects/TankFlash_Prefab", "TankFlash"},
      {"TankSettings", "MammothTank", "#sound2:Weapons/GrenadeLaunch", "#sound2:Weapons/GrenadeLunch",
       "TankSettings/MammothTank: sound2 Weapons/GrenadeLunch needs the recipe", "Weapons/GrenadeLunch"},
      {"TurretSettings", "MissileTurret", "#sound:Weapons/MissileTurretShot", "#sound:Weapons/Missile",
       "TurretSettings/MissileTurret: sound Weapons/Missile needs the recipe", "Weapons/Missile"},
      {"TurretSettings", "Turret", "#rof:0.15", "#rof:1", "TurretSettings/Turret: rof: Got uninitialized float", ""},
      {"Vehicles", "Tank", "#prefab:Tank,", "#prefab:Tonk,",
       "Vehicles/Tank: prefab Tonk names no template Prefabs/Vehicles/Tonk_Prefab", "Tonk"},
      {"Projectiles", "GrenadeShell", "GrenadeShell [", "// GrenadeShell [",
       "Vehicles/MammothTank: fires GrenadeShell, which needs a Projectiles entry", ""},
  };
  ExpectEntryChangesReported(cases);
}

// The parts are checked in a copy of the asset tree whose template lost one.
TEST(ArmourDataCheck, ATemplateWithoutAPartTheVehicleUsesIsNamed) {
  struct Case {
    const char* prefab;
    // The trailing space or brace ends the name, so "object TankTurret {" cannot match "object
    // TankTurretBarrel {".
    const char* from;  // replaced in the template
    const char* to;
    // Only a part of the message, looked for with find(), so most rows can leave out its
    // beginning.
    const char* message;
  };
  // Some parts are reported by their full path, others, like the tracks, as lacking below the
  // vehicle's root object. The last row removes nothing: it adds a child Hatch with a collider
  // inside the turret. Its own braces balance, so the turret's brace is still closed by the one
  // already in the template.
  const Case cases[] = {
      {"Tank", "object TankTurret {", "object TankTurrt {",
       "the template Prefabs/Vehicles/Tank_Prefab lacks Tank/TankTurret"},
      {"Tank", "object TankTurretBarrel {", "object TankBarrel {", "lacks Tank/TankTurret/TankTurretBarrel"},
      {"Tank", "object TankMuzzleFlash ", "object TankMuzzle ",
       "lacks Tank/TankTurret/TankTurretBarrel/TankMuzzleFlash"},
      {"Tank", "object TankLeftTrack {", "object TankTrackLeft {", "lacks TankLeftTrack below Tank"},
      {"MammothTank", "object MammothTankLaunchers {", "object MammothTankTubes {",
       "lacks MammothTank/MammothTankTurret/MammothTankLaunchers"},
      {"MammothTank", "object MammothTankMuzzleFlash4 ", "object MammothTankMuzzleFlash5 ",
       "lacks MammothTank/MammothTankTurret/MammothTankLaunchers/MammothTankMuzzleFlash4"},
      {"MammothTank", "object MammothTankTrackRight {", "object MammothTankRightTrack {",
       "lacks MammothTankTrackRight below MammothTank"},
      {"Turret", "object TurretGuns {", "object TurretGun {", "lacks Turret/TurretTurret/TurretGuns"},
      {"MissileTurret", "object MissileTurretMuzzleFlash2 ", "object MissileTurretMuzzle2 ",
       "lacks MissileTurret/MissileTurretTurret/MissileTurretPods/MissileTurretMuzzleFlash2"},
      {"MissileTurret", "object MissileTurretTurret {", "object MissileTurretTurret { object Hatch { BoxCollider { } }",
       "has a collider on Hatch, whose name lacks \"MissileTurret\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::TestTempDir tree("armour-check");
    // Each case gets its own copy, so no earlier rename is left in it and the shipped files stay
    // untouched. Without an overwrite option fs::copy throws on a file that already exists, so the
    // directory must not hold these files yet.
    fs::copy(GORVAK_DEFAULT_ASSETS_DIR, tree.path(), fs::copy_options::recursive);
    const fs::path prefab = tree.path() / "Prefabs" / "Vehicles" / (std::string(c.prefab) + "_Prefab.prefab");
    std::string text = test::ReadTestFile(prefab);
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the check reads it.
    std::ofstream(prefab) << text;
    const std::string file = (tree.path() / "SharedData.txt").string();
    const std::string shared = test::ReadTestFile(file);
    // The shared data is unchanged; the fault is in a template it leads to. The path handed over
    // lies in the copied tree, and the check has to find the altered template from there.
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, shared);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find(c.message), std::string::npos) << problem->message;
    // Tank also has entries in CarSettings and TankSettings, so the search starts at
    // Vehicles_Begin. The newline in front keeps "Tank [" from matching inside "MammothTank [",
    // and the 1 added steps over it to the entry's first character; otherwise the position would
    // still belong to the line before.
    const std::size_t entry = shared.find("\n" + std::string(c.prefab) + " [", shared.find("Vehicles_Begin")) + 1;
    // The line expected is that of the vehicle's entry in the shared data, not one in the
    // template.
    EXPECT_EQ(problem->line, LineAt(shared, entry));
  }
}

}  // namespace
}  // namespace gorvak::datatool
