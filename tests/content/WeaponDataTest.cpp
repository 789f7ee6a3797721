// The shipped weapon, projectile and blast sets of SharedData.txt read as the
// weapon code will read them: each key of the kind it is read as, and every
// name they use pointing at a set entry, a template or a sound recipe.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "platform/core/Paths.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAssetFile(const std::string& path) {
  return ReadTestFile(fs::path(GORVAK_DEFAULT_ASSETS_DIR) / path);
}

class WeaponDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    Data::Get().Initialize(ReadAssetFile("Texts/Globals.txt"), ReadAssetFile("SharedData.txt"));
    for (const auto& entry : fs::directory_iterator(fs::path(GORVAK_DEFAULT_ASSETS_DIR) / "Audio/Recipes")) {
      // All recipes are joined into one text, as the tests only ask whether a sound is declared
      // somewhere and not in which file.
      recipes_ += ReadAssetFile("Audio/Recipes/" + entry.path().filename().string());
    }
  }

  static const DataDictionary& Set(const char* name) { return Data::Get().Shared->At(name).d(); }
  static bool HasTemplate(const std::string& path) {
    return fs::exists(fs::path(GORVAK_DEFAULT_ASSETS_DIR) / (path + ".prefab"));
  }
  // The closing quote is part of the search, so a name that is merely the beginning of a longer
  // one does not count as found.
  bool HasSound(const std::string& path) const { return recipes_.find("sound \"" + path + "\"") != std::string::npos; }
  // A data name "Name_N" plays one of Name1 to Name(N-1).
  bool HasVariants(const std::string& folder, const std::string& name) const {
    const auto underscore = name.find('_');
    // Exactly one underscore is accepted, so that the split into name and number is beyond doubt.
    if (underscore == std::string::npos || name.find('_', underscore + 1) != std::string::npos) return false;
    // The number is one more than the count of variants: "Boom_4" needs Boom1, Boom2 and Boom3. If
    // no digits follow the underscore, stoi throws and the test fails with that exception.
    const int count = std::stoi(name.substr(underscore + 1));
    // With 0 or 1 there would be no variant to look for, and the loop below would report success
    // for a sound that does not exist.
    if (count < 2) return false;
    for (int variant = 1; variant < count; ++variant) {
      if (!HasSound("Audio/SFX/" + folder + "/" + name.substr(0, underscore) + std::to_string(variant) + "_SFX")) {
        return false;
      }
    }
    return true;
  }

  GameState gameState_;
  std::string recipes_;
};

// Checks the type of the listed keys that are present. A missing key passes, so keys that must be
// there need a check of their own.
void ExpectKinds(const DataDictionary& entry, const std::string& name,
                 std::initializer_list<std::pair<const char*, EntryType>> keys) {
  for (const auto& [key, type] : keys) {
    if (!entry.Contains(key)) continue;
    EXPECT_EQ(entry.At(key).type, type) << name << " " << key << " is a " << EntryTypeName(type);
  }
}

TEST_F(WeaponDataTest, EveryWeaponNamesItsModelProjectileEffectsAndSound) {
  for (const auto& [name, value] : Set("Weapons")) {
    const DataDictionary& weapon = value->d();
    // Weapon keys start with a capital, while those of the grenade start with a small letter, as
    // the last test demands. A key in the wrong style is reported by name.
    for (const auto& [key, unused] : weapon) EXPECT_TRUE(std::isupper(key.front())) << name << " " << key;
    // Burst and BurstRof are not in this list: a weapon may go without them, but when they are
    // present their types are checked below.
    for (const char* key : {"Prefab", "Rof", "Projectile", "Amount", "Accuracy", "Recoil", "Shake", "Ammo",
                            "UnlimitedAmmo", "MuzzleFlash", "Shell", "Sound"}) {
      EXPECT_TRUE(weapon.Contains(key)) << name << " needs " << key;
    }
    ExpectKinds(weapon, name,
                {{"Rof", EntryType::FLOAT},
                 {"BurstRof", EntryType::FLOAT},
                 {"Accuracy", EntryType::FLOAT},
                 {"Recoil", EntryType::FLOAT},
                 {"Shake", EntryType::FLOAT},
                 {"Amount", EntryType::INT},
                 {"Burst", EntryType::INT},
                 {"Ammo", EntryType::INT},
                 {"UnlimitedAmmo", EntryType::BOOL}});
    // The data holds short names and the paths are put together here: a MuzzleFlash of "Pistol"
    // stands for the template Prefabs/Effects/PistolMuzzleFlash_Prefab.
    EXPECT_TRUE(HasTemplate("Prefabs/Weapons/" + weapon.At("Prefab").s() + "_Prefab")) << name;
    EXPECT_TRUE(Set("Projectiles").Contains(weapon.At("Projectile").s())) << name;
    EXPECT_TRUE(HasTemplate("Prefabs/Effects/" + weapon.At("MuzzleFlash").s() + "MuzzleFlash_Prefab")) << name;
    const std::string shell = weapon.At("Shell").s();
    // Weapons that throw no case say "None"; the key itself is still required above.
    if (shell != "None") {
      EXPECT_TRUE(HasTemplate("Prefabs/Effects/" + shell + "Shell_Prefab")) << name;
    }
    EXPECT_TRUE(HasSound("Audio/SFX/Weapons/" + weapon.At("Sound").s() + "_SFX")) << name;
  }
}

// The values expected of one weapon, in the order of the table below. Retuning a weapon in the
// shared data means changing its row as well.
struct HeroWeapon {
  const char* kind;
  float rof;
  int amount;
  float accuracy;
  float shake;
  int ammo;
  bool unlimited;
};

TEST_F(WeaponDataTest, TheHerosWeaponsAreTunedAsDesigned) {
  const HeroWeapon weapons[] = {{"DesertEagle", 0.35f, 1, 0.97f, 0.6f, 12, true},
                                {"Magnum", 0.5f, 1, 0.99f, 1.2f, 6, true},
                                {"Remington", 0.9f, 8, 0.88f, 2.0f, 24, false},
                                {"AK47", 0.1f, 1, 0.93f, 0.5f, 150, false},
                                {"Rpg", 1.2f, 1, 1.0f, 3.0f, 6, false}};
  for (const HeroWeapon& w : weapons) {
    const DataDictionary& weapon = Set("Weapons").At(w.kind).d();
    // The data's numbers are read from text as floats, so they are compared with a tolerance of a
    // few rounding steps; whole numbers and flags must match exactly.
    EXPECT_FLOAT_EQ(weapon.At("Rof").f(), w.rof) << w.kind;
    EXPECT_EQ(weapon.At("Amount").i(), w.amount) << w.kind;
    EXPECT_FLOAT_EQ(weapon.At("Accuracy").f(), w.accuracy) << w.kind;
    EXPECT_FLOAT_EQ(weapon.At("Shake").f(), w.shake) << w.kind;
    EXPECT_EQ(weapon.At("Ammo").i(), w.ammo) << w.kind;
    EXPECT_EQ(weapon.At("UnlimitedAmmo").b(), w.unlimited) << w.kind;
  }
  // The enemies' rifle has its own model but the AK47's sound.
  EXPECT_EQ(Set("Weapons").At("EnemyRifle").d().At("Prefab").s(), "Carbine");
  EXPECT_EQ(Set("Weapons").At("EnemyRifle").d().At("Sound").s(), "AK47Fire");
}

TEST_F(WeaponDataTest, EveryProjectileNamesItsTemplateTrailAndBlastKinds) {
  EXPECT_TRUE(Set("Projectiles").Contains("AreaDamage")) << "an area damage hurts as this kind";
  for (const auto& [name, value] : Set("Projectiles")) {
    const DataDictionary& projectile = value->d();
    ExpectKinds(projectile, name,
                {{"speed", EntryType::FLOAT},
                 {"damage", EntryType::FLOAT},
                 {"strength", EntryType::FLOAT},
                 {"lifetime", EntryType::FLOAT}});
    // Read without asking whether it exists, so each projectile must have this key, with "None"
    // for one that has no body to draw. The trail, explosion and area damage further down may be
    // left out, but when given they must lead somewhere.
    const std::string prefab = projectile.At("prefab").s();
    if (prefab != "None") {
      EXPECT_TRUE(HasTemplate("Prefabs/Projectiles/" + prefab + "_Prefab")) << name;
    }
    if (projectile.Contains("trail")) {
      EXPECT_TRUE(HasTemplate("Prefabs/Effects/" + projectile.At("trail").s() + "_Prefab")) << name;
    }
    if (projectile.Contains("explosion")) {
      // Explosions and area damage are entries of other sets in the same data, so the name is
      // looked up there and not among the asset files.
      EXPECT_TRUE(Set("Explosions").Contains(projectile.At("explosion").s()));
    }
    if (projectile.Contains("areaDamage")) {
      EXPECT_TRUE(Set("AreaDamage").Contains(projectile.At("areaDamage").s()));
    }
  }
}

TEST_F(WeaponDataTest, EveryBlastAndImpactNamesItsEffectAndSoundVariants) {
  for (const auto& [name, value] : Set("Explosions")) {
    const DataDictionary& explosion = value->d();
    ExpectKinds(explosion, name, {{"range", EntryType::FLOAT}, {"shake", EntryType::FLOAT}});
    EXPECT_TRUE(HasTemplate("Prefabs/Effects/" + explosion.At("prefab").s() + "_Prefab")) << name;
    // The sound must have the numbered form, and each of its variants needs a recipe in the
    // Effects folder. A plain name without a number fails here.
    EXPECT_TRUE(HasVariants("Effects", explosion.At("sound").s())) << name;
  }
  for (const auto& [name, value] : Set("Impacts")) {
    const DataDictionary& impact = value->d();
    EXPECT_TRUE(HasTemplate("Prefabs/Effects/" + impact.At("prefab").s() + "_Prefab")) << name;
    EXPECT_TRUE(HasVariants("Effects", impact.At("sound").s())) << name;
  }
  for (const auto& [name, value] : Set("AreaDamage")) {
    // No list of keys is needed, because each value in these entries has to be a float. A number
    // that was read as an integer fails under its entry and key.
    for (const auto& [key, entry] : value->d()) EXPECT_EQ(entry->type, EntryType::FLOAT) << name << " " << key;
  }
  const DataDictionary& grenade = Set("Explosives").At("Grenade").d();
  for (const auto& [key, unused] : grenade) EXPECT_TRUE(std::islower(key.front())) << key;
  ExpectKinds(grenade, "Grenade", {{"rof", EntryType::FLOAT}, {"ammo", EntryType::INT}});
  // The grenade's sound is one recipe in the Weapons folder, named directly and without numbered
  // variants.
  EXPECT_TRUE(HasSound("Audio/SFX/Weapons/" + grenade.At("sound").s() + "_SFX"));
}

}  // namespace
}  // namespace gorvak::test
