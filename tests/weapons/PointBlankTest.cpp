// A weapon's shots as the projectile manager resolves them: within one
// frame's flight every projectile of a shot lands on the aimed point, each
// with its full damage; beyond it each flies on its own spread.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "characters/CharacterData.h"
#include "weapons/WeaponFactory.h"

namespace gorvak::test {
namespace {

struct PointBlankCase {
  const char* weapon;
  float distance;  // from the muzzle to the aimed point on the enemy
  float damage;    // that the enemy takes from one shot
  std::size_t flying;
};

class PointBlank : public WeaponsFixture, public ::testing::WithParamInterface<PointBlankCase> {};

TEST_P(PointBlank, EveryProjectileOfAShotWithinOneFramesFlightLandsOnTheAimedPoint) {
  const PointBlankCase& c = GetParam();
  GameObject* owner = world().CreateObject("Owner");
  world().CreateObject("Gorvak R Hand", owner)->transform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  auto record = std::make_shared<CharacterData>();
  record->prefab = "Gorvak";
  auto weapon = WeaponFactory::Create(c.weapon);
  weapon->Initialize(record, owner, nullptr);
  Run(1);  // a frame of 1/60 s behind us
  const glm::vec3 muzzle = weapon->bulletOrigin();
  TargetDouble* enemy = Target("Enemy", muzzle + glm::vec3(0.0f, 0.0f, c.distance + 0.5f), GameLayers::kEnemies);
  enemy->health = 1000.0f;
  Physics::SyncTransforms();
  HitData aim = Aimed(&enemy->gameObject(), muzzle + glm::vec3(0.0f, 0.0f, c.distance), c.distance);
  const int ammo = weapon->ammo;
  weapon->rof = 0.0f;
  ASSERT_TRUE(weapon->Update(true, &aim));
  EXPECT_EQ(LiveProjectiles(), c.flying);
  EXPECT_FLOAT_EQ(enemy->TotalDamage(), c.damage);
  EXPECT_EQ(weapon->ammo, weapon->unlimitedAmmo ? ammo : ammo - 1);
}

// One frame's flight: 300 m/s (the shotgun's pellets) is 5 m, 400 m/s 6.7 m,
// 450 m/s 7.5 m.
INSTANTIATE_TEST_SUITE_P(
    Shots, PointBlank,
    ::testing::Values(PointBlankCase{"Remington", 2.0f, 8 * 9.0f, 0}, PointBlankCase{"Remington", 4.9f, 8 * 9.0f, 0},
                      PointBlankCase{"Remington", 10.0f, 0.0f, 8}, PointBlankCase{"DesertEagle", 6.0f, 25.0f, 0},
                      PointBlankCase{"AK47", 7.0f, 12.0f, 0}, PointBlankCase{"AK47", 9.0f, 0.0f, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace gorvak::test
