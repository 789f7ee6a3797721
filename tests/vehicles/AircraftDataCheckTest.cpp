// The data check of the aircraft: their settings in the shared data (the
// attack helicopter's rockets, the gunships' firing angle, the jet's rate
// of bombs, the names they give) and the parts their templates must hold,
// each reported with its file, line and key.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "AircraftChecks.h"
#include "Checkers.h"
#include "ShotNames.h"
#include "TestTempDir.h"
#include "WeaponNames.h"
#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

// Breaks one thing at a time in the shipped content and expects the data check to report that very
// thing. One test lists changes to entries of the shared data and leaves running them to a helper;
// the other renames an object in a template's text, in memory only, and passes that text to
// CheckTemplateFile. Both tables quote shipped text word for word, such as #rof:0.35, so a change
// to the content has to be followed here.
const std::filesystem::path kAssets(GORVAK_DEFAULT_ASSETS_DIR);

TEST(AircraftDataCheck, TheSettingsOfEveryAircraftAreReportedWithTheirLineAndKey) {
  // A row names the set, the entry, the text to replace, its replacement, the message and the
  // wrong value it quotes. Rows with an empty message hold values that are still allowed: rof 0.8
  // is above 0.5, but 0.5 itself passes, and an angle of 25.0 passes where 20.0 does not. #rof:1
  // has no decimal point and so does not count as a float. The row that drops projectile2 takes
  // the comma with it, so the list stays well formed.
  const EntryChange cases[] = {
      {"PlaneSettings", "F22", "#rof:0.35", "#rof:0.8",
       "PlaneSettings/F22: rof 0.8 is above 0.5: four bombs must fit one pass", "0.8"},
      {"PlaneSettings", "F22", "#rof:0.35", "#rof:0.5", "", ""},
      {"PlaneSettings", "F22", "#projectile2:Bomb", "#projectile2:Bmb",
       "PlaneSettings/F22: projectile2 Bmb is not in Projectiles", "Bmb"},
      {"PlaneSettings", "F22", "#rof:0.35", "#rof:1", "PlaneSettings/F22: rof: Got uninitialized float", ""},
      {"HelicopterSettings", "Helicopter", "#aimToFireAngle:30.0", "#aimToFireAngle:20.0",
       "HelicopterSettings/Helicopter: aimToFireAngle 20.0 is below 25", "20.0"},
      {"HelicopterSettings", "Helicopter", "#aimToFireAngle:30.0", "#aimToFireAngle:25.0", "", ""},
      {"HelicopterSettings", "Hind", "#aimToFireAngle:30.0", "#aimToFireAngle:12.5",
       "HelicopterSettings/Hind: aimToFireAngle 12.5 is below 25", "12.5"},
      // The attack helicopter aims its body, not its guns: a narrow angle is its own.
      {"HelicopterSettings", "Apache", "#aimToFireAngle:10.0", "#aimToFireAngle:5.0", "", ""},
      {"HelicopterSettings", "Apache", "#projectile2:ApacheRocket,", "",
       "HelicopterSettings/Apache: names no rockets: projectile2 is missing", ""},
      {"HelicopterSettings", "Apache", "#projectile2:ApacheRocket", "#projectile2:ApacheRockit",
       "HelicopterSettings/Apache: projectile2 ApacheRockit is not in Projectiles", "ApacheRockit"},
      {"HelicopterSettings", "Hind", "#projectile:HelicopterBullet", "#projectile:HindBullet",
       "HelicopterSettings/Hind: projectile HindBullet is not in Projectiles", "HindBullet"},
      {"HelicopterSettings", "Helicopter", "#muzzleFlash:RifleMuzzleFlash", "#muzzleFlash:GunFlash",
       "HelicopterSettings/Helicopter: muzzleFlash GunFlash has no template Effects/GunFlash_Prefab", "GunFlash"},
      {"Vehicles", "Hind", "#typeSetting:Hind", "#typeSetting:Hinde",
       "Vehicles/Hind: typeSetting Hinde is not in HelicopterSettings", "Hinde"},
      {"Vehicles", "F22", "#typeSetting:F22", "#typeSetting:Jet",
       "Vehicles/F22: typeSetting Jet is not in PlaneSettings", "Jet"},
  };
  ExpectEntryChangesReported(cases);
}

TEST(AircraftDataCheck, ATemplateWithoutARotorGunPodRailOrExhaustIsReportedAtItsParent) {
  struct Case {
    const char* templatePath;  // below Prefabs/
    // The space and brace belong to the match: "object Hind {" cannot hit "object HindMainRotor
    // {".
    const char* from;          // the object's declaration, renamed
    const char* to;
    const char* message;
    // The second to last step of the path in the message: for
    // Helicopter/HelicopterGuns/HelicopterMuzzleFlash2 it is HelicopterGuns. A path of one step,
    // like Trail, has the template's root object as its parent.
    const char* parent;  // the declaration the line points at
  };
  const Case cases[] = {
      {"Vehicles/Helicopter_Prefab", "object HelicopterTailRotor {", "object HelicopterTailRotorX {",
       "Helicopter_Prefab has no rotor child Helicopter/HelicopterTailRotor", "object Helicopter {"},
      {"Vehicles/Hind_Prefab", "object HindMainRotor {", "object MainRotor {",
       "Hind_Prefab has no rotor child Hind/HindMainRotor", "object Hind {"},
      {"Vehicles/Helicopter_Prefab", "object HelicopterMuzzleFlash2 {", "object HelicopterMuzzleFlashB {",
       "Helicopter_Prefab has no gun child Helicopter/HelicopterGuns/HelicopterMuzzleFlash2",
       "object HelicopterGuns {"},
      {"Vehicles/Apache_Prefab", "object ApacheGun {", "object ApacheCannon {",
       "Apache_Prefab has no gun child Apache/ApacheGun", "object Apache {"},
      {"Vehicles/Apache_Prefab", "object ApacheMuzzleFlash3 {", "object ApacheMuzzleFlashC {",
       "Apache_Prefab has no pod child Apache/ApacheMissilePods/ApacheMuzzleFlash3", "object ApacheMissilePods {"},
      {"Vehicles/F22_Prefab", "object F22MuzzleFlash4 {", "object F22MuzzleFlashD {",
       "F22_Prefab has no rail child F22/F22Missiles/F22MuzzleFlash4", "object F22Missiles {"},
      {"Effects/F22Trail_Prefab", "object Trail {", "object Smoke {", "F22Trail_Prefab has no exhaust child Trail",
       "object F22Trail_Prefab {"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string file = (kAssets / "Prefabs" / (std::string(c.templatePath) + ".prefab")).string();
    const std::string text = test::ReadTestFile(file);
    // Without this a fault already in the shipped template could pass for the one made below. A
    // failed ASSERT ends the whole test, so the later cases do not run.
    ASSERT_FALSE(CheckTemplateFile(file, text)) << "the shipped template checks";
    std::string changed = text;
    const std::size_t from = changed.find(c.from);
    // replace() throws when given npos as its position, so a declaration that is no longer in the
    // template has to stop the test here.
    ASSERT_NE(from, std::string::npos);
    // The length is that of the old text, so the new name may be longer or shorter.
    changed.replace(from, std::string(c.from).size(), c.to);
    // The path is still that of the shipped file, but the text checked is the changed copy;
    // nothing is written to disk.
    const std::optional<CheckProblem> problem = CheckTemplateFile(file, changed);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, c.message);
    // The missing child has no line of its own, so the line expected is that of its parent's
    // declaration.
    EXPECT_EQ(problem->line, LineAt(changed, changed.find(c.parent)));
  }
}

}  // namespace
}  // namespace gorvak::datatool
