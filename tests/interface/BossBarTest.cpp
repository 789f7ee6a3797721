// The boss bar of the shipped HUD: hidden while the boss sleeps, then its
// name and a fill that follows its health, hidden again once it falls.

#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "characters/Boss.h"
#include "characters/BossReport.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak::test {
namespace {

const std::string kArena = std::string(GORVAK_TEST_DATA_DIR) + "/../characters/fixture/BossMission1.scene";

class BossBarTest : public HudFixture {
 protected:
  Boss* PlaceZelka() {
    GameObject* spawner = world().CreateObject("BossSpawner");
    SpawnData spawn;
    spawn.gameObject = spawner;
    // A failed placement is reported but does not stop the helper: the fatal ASSERT forms need a
    // void function. The caller checks the returned pointer instead.
    EXPECT_EQ(CharacterManager::Get().AddCharacter("EnemyZelka", CharacterManager::CONTROLLER::AI, spawn),
              PlacementResult::Placed);
    Step(2);
    return CurrentBoss();
  }

  // The fill is the horizontal scale of its element, so 1 is full health and 0.75 is three
  // quarters.
  float Fill() const { return Element("BossBar/Bar/Fill").transform().localScale().x; }
};

TEST_F(BossBarTest, ItShowsTheAwakeBossesNameAndHealthAndHidesWhenItFalls) {
  RunMission().target = "EnemyZelka";
  ContentFiles::BuildScene(world(), kArena);
  ShowHud();
  EXPECT_TRUE(Shown("BossBar")) << "the bar's root is part of the HUD";
  EXPECT_FALSE(Shown("BossBar/Bar")) << "no boss";
  Boss* boss = PlaceZelka();
  ASSERT_NE(boss, nullptr);
  Step(2);
  EXPECT_FALSE(Shown("BossBar/Bar")) << "a sleeping boss has no bar";

  // The boss is woken by setting its flag directly; the HUD picks that up on the next Step.
  boss->bossData->active = true;
  Step();
  ASSERT_TRUE(Shown("BossBar/Bar"));
  EXPECT_EQ(TextOf("BossBar/Bar/Label"), "ZELKA");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  ProjectileData shot;
  shot.damage = 300.0f;
  shot.strength = 0.0f;
  boss->Damage(shot, HitData{});
  Step();
  EXPECT_FLOAT_EQ(Fill(), 0.75f) << "read live: 900 of 1200";

  // More than the 900 left, so this one shot brings the boss down; the bar is gone on the Step
  // after it.
  shot.damage = 5000.0f;
  boss->Damage(shot, HitData{});
  Step();
  EXPECT_FALSE(Shown("BossBar/Bar"));
}

}  // namespace
}  // namespace gorvak::test
