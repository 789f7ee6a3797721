// What the state report counts of shots and effects: projectiles in flight,
// effects showing and every pool's free and used copies.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "startup/StateReport.h"

namespace gorvak::test {
namespace {

TEST_F(WeaponsFixture, TheStateReportCountsProjectilesEffectsAndPoolCopies) {
  Run(1);
  ProjectileManager::Get().AddProjectile("RpgRocket", glm::vec3(0.0f), glm::vec3(0, 0, 1), HitData{});
  ProjectileManager::Get().AddProjectile("AK47", glm::vec3(0.0f), glm::vec3(0, 0, 1), HitData{});
  HitData hit;
  ImpactManager::Get().AddImpact("RicochetConcrete", hit);
  const nlohmann::ordered_json state = StateReport::Build();
  EXPECT_EQ(state["projectiles"], 2);
  EXPECT_EQ(state["effects"], 1);
  EXPECT_EQ(state["pools"]["RpgRocket"], nlohmann::ordered_json({{"free", 19}, {"used", 1}}));
  EXPECT_EQ(state["pools"]["DefaultBullet"], nlohmann::ordered_json({{"free", 99}, {"used", 1}}));
  EXPECT_EQ(state["pools"]["Ricochet"], nlohmann::ordered_json({{"free", 14}, {"used", 1}}));
  EXPECT_EQ(state["pools"].begin().key(), "DefaultBullet") << "in the order the pools were made";

  // The rocket flies 4 s and its smoke fades 3 s after.
  Run(7 * 60 + 5);
  const nlohmann::ordered_json after = StateReport::Build();
  EXPECT_EQ(after["projectiles"], 0);
  EXPECT_EQ(after["effects"], 0) << "the rocket's smoke has faded too";
  for (const auto& [name, pool] : after["pools"].items()) EXPECT_EQ(pool["used"], 0) << name;
}

}  // namespace
}  // namespace gorvak::test
