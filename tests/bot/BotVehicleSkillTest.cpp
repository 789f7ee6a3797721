/*
 * Steps the bot's vehicle skill through hand-made scenes and checks the phase it enters and the
 * controls it gives back. The skill remembers earlier steps, so the order of scenes within a test
 * matters: on foot to boarding, or riding to landing, leaving and on foot again. Nothing is
 * simulated between steps; a position or health changes only because the next scene says so. An
 * empty result means the skill gives no controls for that step.
 */
#include "bot/BotVehicleSkill.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "startup/GameState.h"

namespace gorvak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Scenes of a mission against helicopters: the hero beside an empty gunship
// and an enemy one further off.
class BotVehicleSkillTest : public ::testing::Test {
 protected:
  BotVehicleSkillTest() {
    apache_ = world_.CreateObject("Apache_Prefab");
    enemy_ = world_.CreateObject("Helicopter_Prefab");
  }

  VehicleScene OnFoot() const {
    VehicleScene scene;
    scene.hero = {0.0f, 0.1f, 0.0f};
    scene.heroAlive = true;
    scene.view = ViewPose{{0.0f, 1.5f, -3.0f}, {0.0f, 0.0f, 1.0f}};
    // The gunship stands 12 ahead along the view and must stay the first entry, because Riding()
    // changes vehicles[0].
    scene.vehicles.push_back({"Apache", {0.0f, 1.0f, 12.0f}, false, false, false, 3.0f, apache_});
    scene.vehicles.push_back({"Helicopter", {200.0f, 25.0f, 100.0f}, true, false, false, 3.0f, enemy_});
    return scene;
  }

  // The ride is described twice, as the ridden entry of the list and as scene.ride, and the hero
  // is moved to the same spot. Keep the three in step. The view stays where OnFoot() put it.
  VehicleScene Riding(float health, const glm::vec3& at) const {
    VehicleScene scene = OnFoot();
    scene.inVehicle = true;
    scene.vehicles[0].ridden = true;
    scene.vehicles[0].position = at;
    RiddenVehicle ride;
    ride.key = "Apache";
    ride.family = "Apache";
    ride.position = at;
    ride.health = health;
    ride.object = apache_;
    scene.ride = ride;
    scene.hero = at;
    return scene;
  }

  // Members are built in this order and destroyed in reverse, so gameState_ outlives world_. The
  // two pointers refer to objects made through world_, and the fixture does not delete them.
  GameState gameState_;
  World world_;
  GameObject* apache_ = nullptr;
  GameObject* enemy_ = nullptr;
};

TEST_F(BotVehicleSkillTest, WalksToTheGunshipAndTapsUseOnceTheHudOffersIt) {
  BotVehicleSkill skill("Helicopter");
  const auto walking = skill.Step(OnFoot(), kFrame);
  ASSERT_TRUE(walking.has_value());
  EXPECT_EQ(skill.phase(), BotVehicleSkill::Phase::Boarding);
  EXPECT_EQ(skill.ride().get(), apache_);
  EXPECT_GT(walking->vertical, 0.5f);
  EXPECT_FALSE(walking->use);

  VehicleScene atTheDoor = OnFoot();
  atTheDoor.canEnter = true;
  atTheDoor.enterable = apache_;
  const auto getIn = skill.Step(atTheDoor, kFrame);
  ASSERT_TRUE(getIn.has_value());
  EXPECT_TRUE(getIn->use);
  // Not again at once: the tap takes a frame to read.
  EXPECT_FALSE(skill.Step(atTheDoor, kFrame)->use);
}

TEST_F(BotVehicleSkillTest, StaysOnFootWhenTheMissionOffersNothingWorthRiding) {
  BotVehicleSkill traffic("Traffic");
  EXPECT_FALSE(traffic.Step(OnFoot(), kFrame).has_value());
  EXPECT_EQ(traffic.phase(), BotVehicleSkill::Phase::OnFoot);
  VehicleScene far = OnFoot();
  // The hero stands at z = 0, so this is beyond the reach by 20 whatever the constant is set to.
  far.vehicles[0].position = {0.0f, 1.0f, BotVehicleSkill::kRideReach + 20.0f};
  BotVehicleSkill helicopters("Helicopter");
  EXPECT_FALSE(helicopters.Step(far, kFrame).has_value());
}

TEST_F(BotVehicleSkillTest, InTheAirItClimbsAndHeadsForTheTarget) {
  BotVehicleSkill skill("Helicopter");
  // A fresh skill that finds itself in a vehicle goes straight to Riding, without Boarding first.
  const auto controls = skill.Step(Riding(200.0f, {0.0f, 1.0f, 12.0f}), kFrame);
  ASSERT_TRUE(controls.has_value());
  EXPECT_EQ(skill.phase(), BotVehicleSkill::Phase::Riding);
  EXPECT_TRUE(controls->jump);
  // The target lies to the right: the view turns that way.
  EXPECT_GT(controls->look.x, 0.0f);
  // From here the enemy lies 200 to the right and 88 ahead, so the sum of both stick axes is
  // positive whichever of them leads.
  const auto high = skill.Step(Riding(200.0f, {0.0f, 60.0f, 12.0f}), kFrame);
  EXPECT_GT(high->vertical + high->horizontal, 0.0f);
}

TEST_F(BotVehicleSkillTest, ANearlyWreckedGunshipLandsAndIsLeftForGood) {
  BotVehicleSkill skill("Helicopter");
  // Puts the skill into Riding with good health first, so that the next step shows the change to
  // Landing.
  skill.Step(Riding(200.0f, {0.0f, 40.0f, 12.0f}), kFrame);
  // Health exactly at the limit already counts as too low. At a height of 40 the skill must sink
  // without pressing Use, which would put the hero out in mid-air.
  const auto sinking = skill.Step(Riding(BotVehicleSkill::kLeaveHealth, {0.0f, 40.0f, 12.0f}), kFrame);
  EXPECT_EQ(skill.phase(), BotVehicleSkill::Phase::Landing);
  EXPECT_TRUE(sinking->crouch);
  EXPECT_FALSE(sinking->use);
  // Near the ground this step moves the phase on to Leaving; the press of Use is checked on the
  // step after it.
  skill.Step(Riding(BotVehicleSkill::kLeaveHealth, {0.0f, 1.0f, 12.0f}), kFrame);
  EXPECT_EQ(skill.phase(), BotVehicleSkill::Phase::Leaving);
  EXPECT_TRUE(skill.Step(Riding(BotVehicleSkill::kLeaveHealth, {0.0f, 1.0f, 12.0f}), kFrame)->use);
  // Out: it does not walk back to the same wreck.
  EXPECT_FALSE(skill.Step(OnFoot(), kFrame).has_value());
  // The same scene sends a fresh skill to Boarding, so the refusal comes from what this one
  // remembers.
  EXPECT_EQ(skill.phase(), BotVehicleSkill::Phase::OnFoot);
}

}  // namespace
}  // namespace gorvak
