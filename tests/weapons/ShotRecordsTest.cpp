// The records of a shot and of what it hit.

#include <gtest/gtest.h>

#include <cmath>

#include "data/GenericFunctionsScript.h"
#include "data/TextLoader.h"
#include "data/GameLayers.h"
#include "platform/core/Layers.h"
#include "startup/GameState.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {
namespace {

// Wraps the bare entry in a "Projectiles" set under the name "Shot", so the test's text takes the
// loader's route from text to dictionary to fields. KeepSourceValues is left to the caller, so the
// source values still hold their defaults on return.
ProjectileData FromEntry(const char* anEntry) {
  DataDictionary shared;
  TextLoader::LoadText(std::string("Projectiles_Begin\nShot ") + anEntry + "\nProjectiles_End\n", shared);
  ProjectileData data;
  GenericFunctionsScript::ParseDictionaryToClass(shared["Projectiles"].d()["Shot"].d(), data);
  return data;
}

TEST(ShotRecords, ANewHitReportsNothingHitInfinitelyFarFacingUp) {
  const HitData hit;
  EXPECT_FALSE(hit.result);
  EXPECT_FALSE(hit.gameObject);
  EXPECT_TRUE(std::isinf(hit.distance));
  EXPECT_EQ(hit.direction, glm::vec3(0, 1, 0));
  EXPECT_EQ(hit.position, glm::vec3(0));
}

TEST(ShotRecords, AnEntryWithoutStrengthAndLifetimeKeepsOneAndThree) {
  const ProjectileData data = FromEntry("[#prefab:Bullet,#speed:300.0,#damage:12.5,#explosion:Small]");
  EXPECT_EQ(data.prefab, "Bullet");
  EXPECT_FLOAT_EQ(data.speed, 300.0f);
  EXPECT_FLOAT_EQ(data.damage, 12.5f);
  EXPECT_EQ(data.explosion, "Small");
  EXPECT_FLOAT_EQ(data.strength, 1.0f);
  EXPECT_FLOAT_EQ(data.lifetime, 3.0f);
  EXPECT_EQ(data.sound, "None");
  EXPECT_EQ(data.areaDamage, "None");
}

TEST(ShotRecords, KeysThatNameNoPublicFieldAreIgnoredAndTheSourceValuesNeverComeFromData) {
  // The entry sets the strength to 4 and the source strength to 9, yet the source strength stays
  // 1: "sourceStrength" and "sourceLifeTime" are ignored just as "colour" is.
  ProjectileData data = FromEntry("[#strength:4.0,#lifetime:8.0,#sourceStrength:9.0,#sourceLifeTime:9.0,#colour:Red]");
  EXPECT_FLOAT_EQ(data.strength, 4.0f);
  EXPECT_FLOAT_EQ(data.lifetime, 8.0f);
  EXPECT_FLOAT_EQ(data.sourceStrength(), 1.0f);
  EXPECT_FLOAT_EQ(data.sourceLifeTime(), 3.0f);
  // Copies the parsed strength and lifetime into the source values, so it has to come after
  // parsing.
  data.KeepSourceValues();
  EXPECT_FLOAT_EQ(data.sourceStrength(), 4.0f);
  EXPECT_FLOAT_EQ(data.sourceLifeTime(), 8.0f);
}

TEST(ShotRecords, ShotsTestTheDefaultLayerTheHeroTheEnemiesTheBuildingsAndTheVehicles) {
  // 60417 is 1 + 1024 + 2048 + 8192 + 16384 + 32768: bits 0, 10, 11, 13, 14 and 15, one for each
  // of the six layers named below.
  EXPECT_EQ(kProjectileLayerMask, 60417u);
  // The mask below is looked up by name, so the layers get their names first.
  GameLayers::NameHostLayers();
  EXPECT_EQ(kProjectileLayerMask,
            Layers::Mask({"Default", "Gorvak", "Enemies", "Buildings", "Destructibles", "Vehicles"}));
  const GameState game;
  EXPECT_EQ(ProjectileManager::Get().projectileLayerMask, kProjectileLayerMask);
}

}  // namespace
}  // namespace gorvak
