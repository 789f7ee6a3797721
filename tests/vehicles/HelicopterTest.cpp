// The gunships and the attack helicopter as a player and an enemy meet
// them: the player's climb at any frame rate, the AI's climb-out, hover and
// attack pattern (the Hind passes the gunship's table under its own names),
// a blocked way to the next point, and the guns' and pods' order.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AircraftFixture.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/Apache.h"
#include "vehicles/ApacheAIController.h"
#include "vehicles/ApacheUserController.h"
#include "vehicles/Helicopter.h"
#include "vehicles/HelicopterAIController.h"
#include "vehicles/HelicopterUserController.h"
#include "weapons/Projectile.h"

namespace gorvak::test {
namespace {

using CONTROLLER = VehicleManager::CONTROLLER;

class HelicopterTest : public AircraftFixture {
 protected:
  // The height a player's gunship gains with "Jump" held for one second, once
  // it has coasted to a stop (the damping takes the rest of its climb).
  float ClimbInOneSecond(int aFramesPerSecond) {
    AtFrameRate(aFramesPerSecond);
    Helicopter* helicopter = Place<Helicopter>("Helicopter", CONTROLLER::User, glm::vec3(0.0f, 1.0f, 0.0f));
    if (!helicopter) return 0.0f;
    PlaceHero(glm::vec3(200.0f, 0.0f, 0.0f));
    Run(2);  // the controller takes its first step
    const float start = helicopter->transform().position().y;
    Input::Virtual()->PressButton("Jump");
    Run(aFramesPerSecond);
    Input::Virtual()->ReleaseButton("Jump");
    Run(8 * aFramesPerSecond);
    return helicopter->transform().position().y - start;
  }

  // The start points of the projectiles in flight.
  std::vector<glm::vec3> ShotStarts() {
    std::vector<glm::vec3> starts;
    for (const Projectile* p : world().FindComponents<Projectile>()) starts.push_back(p->projectileData.startPosition);
    return starts;
  }
};

TEST_F(HelicopterTest, OneSecondOfJumpClimbsAsHighAtThirtySixtyAndAHundredFortyFourFramesASecond) {
  const float atSixty = ClimbInOneSecond(60);
  // Towards 30 m a second (the climb's target less its damping), and a coast
  // of what it had reached over the damping.
  EXPECT_GT(atSixty, 35.0f);
  EXPECT_LT(atSixty, 55.0f);
  for (const int fps : {30, 144}) {
    SCOPED_TRACE(fps);
    for (const Handle<GameObject>& vehicle : std::vector<Handle<GameObject>>(VehicleManager::Get().vehicles)) {
      VehicleManager::Get().RemoveVehicle(vehicle.get());
    }
    Run(1);
    EXPECT_NEAR(ClimbInOneSecond(fps), atSixty, 0.03f * atSixty);
  }
}

// What an AI gunship does, row by row: the state it reaches, how long after
// the row before (seconds of game time, within a tolerance), and how many
// projectiles it has fired by then.
struct TimedRow {
  const char* state;
  float after;
  float tolerance;
  int shots;
};

// Rotor spin-up (200 frames) and a 25 m climb at 6.25 m/s; two bursts of
// five paired shots 2 s apart; a two-second leg to the next point; then a
// burst after a 3 s rest... at 60 frames a second.
const TimedRow kGunshipPattern[] = {
    {"IDLE", 7.33f, 0.1f, 0},   {"AIM", 0.0f, 0.05f, 0},  {"COOLDOWN", 0.6f, 0.2f, 10}, {"IDLE", 2.0f, 0.1f, 10},
    {"MOVING", 0.6f, 0.2f, 20}, {"IDLE", 2.0f, 0.1f, 20}, {"COOLDOWN", 0.6f, 0.2f, 30}, {"IDLE", 3.0f, 0.1f, 30},
};

class GunshipPatternTest : public HelicopterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GunshipPatternTest, ClimbsTwentyFiveHoversFiresTwoBurstsOfFivePairsAndMoves) {
  const std::string key = GetParam();
  const glm::vec3 start(0.0f, 0.0f, 0.0f);
  PlaceHero(glm::vec3(40.0f, 0.0f, 0.0f));
  Helicopter* helicopter = Place<Helicopter>(key, CONTROLLER::AI, start);
  ASSERT_NE(helicopter, nullptr);
  const auto* ai = dynamic_cast<const HelicopterAIController*>(helicopter->controller.get());
  ASSERT_NE(ai, nullptr) << key << "AIController";
  EXPECT_EQ(helicopter->helicopterData.body->name(), key);
  EXPECT_EQ(helicopter->helicopterData.barrel->name(), key + "Guns");
  // The Hind's data is its own: a slower gun.
  const float rof = helicopter->helicopterData.rof;
  EXPECT_FLOAT_EQ(rof, key == "Hind" ? 0.2f : 0.12f);

  double last = Time::time();
  for (const TimedRow& row : kGunshipPattern) {
    SCOPED_TRACE(row.state);
    const bool reached = RunUntil(row.after + row.tolerance + 2.0f, [&] { return ai->StateName() == row.state; });
    ASSERT_TRUE(reached) << "still " << ai->StateName();
    // The Hind's slower gun stretches each burst: four gaps of its rof.
    const float stretch =
        std::string(row.state) == "COOLDOWN" || std::string(row.state) == "MOVING" ? 4.0f * (rof - 0.12f) : 0.0f;
    EXPECT_NEAR(Time::time() - last, row.after + stretch, row.tolerance + 0.05f);
    EXPECT_EQ(Shots(), row.shots);
    last = Time::time();
    if (std::string(row.state) == "IDLE" && row.shots == 0) {
      EXPECT_NEAR(helicopter->transform().position().y, start.y + 25.0f, 0.3f) << "hovers 25 m up";
    }
  }
  // The leg went to the point 25 m along +x.
  EXPECT_NEAR(helicopter->transform().position().x, start.x + 25.0f, 1.0f);
  EXPECT_EQ(helicopter->StateName(), ai->StateName()) << "the vehicle list shows the AI's state";
}

INSTANTIATE_TEST_SUITE_P(Gunships, GunshipPatternTest, ::testing::Values("Helicopter", "Hind"));

TEST_F(HelicopterTest, AGunshipWhoseNextPointIsBlockedTriesTheFollowingOne) {
  PlaceHero(glm::vec3(-40.0f, 0.0f, 0.0f));
  Helicopter* helicopter = Place<Helicopter>("Helicopter", CONTROLLER::AI, glm::vec3(0.0f));
  ASSERT_NE(helicopter, nullptr);
  // A tower on the way to the point 25 m along +x.
  Wall(glm::vec3(12.0f, 20.0f, 0.0f), glm::vec3(2.0f, 60.0f, 6.0f));
  const auto* ai = dynamic_cast<const HelicopterAIController*>(helicopter->controller.get());
  ASSERT_TRUE(RunUntil(20.0f, [&] { return ai->state == HelicopterAIController::State::MOVING; }));
  ASSERT_TRUE(RunUntil(4.0f, [&] { return ai->state == HelicopterAIController::State::IDLE; }));
  EXPECT_EQ(ai->currentPosition, 2) << "the +z point, after the blocked +x one";
  EXPECT_NEAR(helicopter->transform().position().z, 25.0f, 1.0f);
  EXPECT_NEAR(helicopter->transform().position().x, 0.0f, 1.0f);
}

TEST_F(HelicopterTest, ThePlayersGunFiresAtOnceOnEachPressAndThenAtItsRate) {
  PlaceHero(glm::vec3(300.0f, 0.0f, 0.0f));
  Helicopter* helicopter = Place<Helicopter>("Helicopter", CONTROLLER::User, glm::vec3(0.0f, 20.0f, 0.0f));
  ASSERT_NE(helicopter, nullptr);
  Run(2);
  Input::Virtual()->PressButton("Fire1");
  Run(1);
  EXPECT_EQ(Shots(), 1) << "the first shot comes at once";
  Run(59);
  // 0.12 s apart over the rest of the second.
  EXPECT_NEAR(Shots(), 1 + 59 / 7, 1);
  Input::Virtual()->ReleaseButton("Fire1");
  Run(2);
  const int held = Shots();
  Input::Virtual()->PressButton("Fire1");
  Run(1);
  EXPECT_EQ(Shots(), held + 1) << "a new press fires at once";
}

TEST_F(HelicopterTest, ThePlayersAttackHelicopterFiresItsFirstRocketFromPodThreeThenFourOneTwo) {
  PlaceHero(glm::vec3(300.0f, 0.0f, 0.0f));
  Apache* apache = Place<Apache>("Apache", CONTROLLER::User, glm::vec3(0.0f, 30.0f, 0.0f));
  ASSERT_NE(apache, nullptr);
  Run(2);
  EXPECT_FLOAT_EQ(apache->apacheData.rotorSpeed, ApacheUserController::kRotorSpeed) << "20 degrees a frame";
  Input::Virtual()->PressButton("Fire2");
  // Four rockets, half a second apart; each starts at its pod's anchor.
  std::vector<int> order;
  for (int frame = 0; frame < 150 && order.size() < 4; ++frame) {
    const int before = Shots();
    std::vector<glm::vec3> anchors;
    for (const Handle<GameObject>& pod : apache->apacheData.launchers) anchors.push_back(pod->transform().position());
    const std::vector<glm::vec3> seen = ShotStarts();
    Run(1);
    if (Shots() == before) continue;
    for (const glm::vec3& start : ShotStarts()) {
      if (std::find(seen.begin(), seen.end(), start) != seen.end()) continue;
      int nearest = 0;
      for (int pod = 1; pod < 4; ++pod) {
        if (glm::distance(start, anchors[pod]) < glm::distance(start, anchors[nearest])) nearest = pod;
      }
      order.push_back(nearest + 1);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(HelicopterTest, TheAttackHelicoptersAIFiresTwoGunBurstsThenTwoRocketPairsThenMovesAndWobblesAtItsHeight) {
  PlaceHero(glm::vec3(40.0f, 0.0f, 0.0f));
  Apache* apache = Place<Apache>("Apache", CONTROLLER::AI, glm::vec3(0.0f));
  ASSERT_NE(apache, nullptr);
  const auto* ai = dynamic_cast<const ApacheAIController*>(apache->controller.get());
  ASSERT_NE(ai, nullptr);
  using State = ApacheAIController::State;
  // Spin-up to 20 by 0.1 a frame, then the 25 m climb.
  ASSERT_TRUE(RunUntil(12.0f, [&] { return ai->state == State::IDLE; }));
  EXPECT_NEAR(Time::time(), 200.0 / 60.0 + 4.0, 0.2);
  const float base = apache->apacheData.baseHeight;
  EXPECT_NEAR(base, 25.0f, 0.1f) << "25 m over where it stood";
  // Each state entered, with the shots fired by then: the gun's two bursts of
  // five, then the rocket pairs from pods 1-2 and 3-4.
  struct Step {
    State state;
    int shots;
  };
  const Step steps[] = {{State::COOLDOWN, 5}, {State::IDLE, 5},   {State::COOLDOWN, 10},
                        {State::IDLE, 10},    {State::FIRE2, 10}, {State::IDLE, 14}};
  float lowest = 1e9f, highest = -1e9f;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(EnumName(step.state)));
    ASSERT_TRUE(RunUntil(10.0f, [&] {
      const float y = apache->transform().position().y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
      return ai->state == step.state;
    }));
    EXPECT_EQ(Shots(), step.shots);
    if (step.state == State::FIRE2) {
      Run(3);  // the two pairs fire on consecutive aimed frames
      EXPECT_EQ(ai->state, State::MOVING);
      EXPECT_EQ(Shots(), step.shots + 4);
    }
  }
  // The hover wobble: up and down about its height, never beyond a quarter
  // metre.
  EXPECT_GT(highest, base + 0.03f);
  EXPECT_LE(highest, base + 0.25f);
  EXPECT_LT(lowest, base - 0.03f);
  EXPECT_GE(lowest, base - 0.25f);
}

}  // namespace
}  // namespace gorvak::test
