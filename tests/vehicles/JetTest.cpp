// The jet as a player and an enemy meet it: the AI's climb-out (also at 12
// frames a second), its patrol round its own spawn, a bombing run that ends
// however many bombs fell, the crash, the player's rails, engine and glide,
// and a missile's target through the jet's own body.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "AircraftFixture.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/F22.h"
#include "vehicles/F22AIController.h"
#include "vehicles/F22UserController.h"

namespace gorvak::test {
namespace {

using CONTROLLER = VehicleManager::CONTROLLER;
using State = F22AIController::State;

class JetTest : public AircraftFixture {
 protected:
  // Gives null when the jet is flown by another kind of controller, so a test checks the result
  // before it relies on it.
  F22AIController* AI(F22& aJet) { return dynamic_cast<F22AIController*>(aJet.controller.get()); }
};

TEST_F(JetTest, AnAIJetClimbsOutToItsPatrolHeightAndLevelsOutAtSixtyAndAtTwelveFramesASecond) {
  for (const int fps : {60, 12}) {
    SCOPED_TRACE(fps);
    AtFrameRate(fps);
    PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
    // The start depends on the rate, 6000 m out at 60 and 1200 m at 12, so the two jets do not
    // share a place.
    F22* jet = Place<F22>("F22", CONTROLLER::AI, glm::vec3(100.0f * fps, 0.0f, 0.0f));
    ASSERT_NE(jet, nullptr);
    F22AIController* ai = AI(*jet);
    ASSERT_NE(ai, nullptr);
    EXPECT_NEAR(jet->transform().position().y, 10.0f, 0.01f) << "lifted 10 m off its spawn";
    // A frame at 12 a second climbs more than the 2 m band: crossing the
    // height ends the climb as well.
    ASSERT_TRUE(RunUntil(30.0f, [&] { return ai->state != State::LIFTOFF; }));
    EXPECT_EQ(ai->state, State::PATROL);
    // The allowed error follows the size of a frame's climb: at 12 frames a second the jet may
    // overshoot by more than 2 m before the crossing is noticed.
    EXPECT_NEAR(jet->f22Data.turret->transform().position().y, jet->f22Data.baseHeight, fps == 12 ? 3.0f : 1.0f);
    EXPECT_NEAR(jet->transform().eulerAngles().x, 0.0f, 0.5f) << "levelled out";
    VehicleManager::Get().RemoveVehicle(&jet->gameObject());
    Run(1);
  }
}

TEST_F(JetTest, AJetPlacedAboveItsPatrolHeightHeadsDownForItInsteadOfClimbingOn) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::AI, glm::vec3(0.0f, 290.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  // The target lies below the jet, which starts near 300 m after the 10 m lift. The climb-out
  // state must therefore also end when the height is reached from above.
  EXPECT_FLOAT_EQ(jet->f22Data.liftOffTarget.y, jet->f22Data.baseHeight);
  F22AIController* ai = AI(*jet);
  ASSERT_TRUE(RunUntil(20.0f, [&] { return ai->state != State::LIFTOFF; }));
  EXPECT_EQ(ai->state, State::PATROL);
  EXPECT_NEAR(jet->f22Data.turret->transform().position().y, jet->f22Data.baseHeight, 1.5f);
}

TEST_F(JetTest, AJetPlacedLikeASpawnerPlacesItCirclesItsOwnSpawnNotTheTemplatesOrigin) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  const glm::vec3 spawn(400.0f, 150.0f, 400.0f);
  F22* jet = Place<F22>("F22", CONTROLLER::AI, spawn, 0.0f);
  ASSERT_NE(jet, nullptr);
  // 300 ahead of where it stood, at its patrol height.
  const glm::vec3 expected(400.0f, 150.0f + 10.0f + 200.0f, 700.0f);
  // With no turn the jet faces +Z, so 300 m ahead of z = 400 is z = 700, and the height is 150 +
  // 10 + 200 = 360 m.
  EXPECT_LT(glm::distance(jet->f22Data.liftOffTarget, expected), 0.5f);
  GameObject* marker = jet->f22Data.patrolObject.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_LT(glm::distance(marker->transform().position(), expected), 0.5f);
  // It circles there: a ring of about 86 m.
  float farthest = 0.0f;
  Run(600);
  // The marker starts on the ring at the expected point, so its greatest distance from there
  // approaches the diameter, 2 * 86 = 172 m. More than 100 m shows that it really goes round, and
  // the upper bound of 177 m fails for a ring centred somewhere else.
  for (int i = 0; i < 600; ++i) {
    Run(1);
    farthest = std::max(farthest, glm::distance(marker->transform().position(), expected));
  }
  EXPECT_GT(farthest, 100.0f);
  EXPECT_LT(farthest, 2.0f * 86.0f + 5.0f);
}

TEST_F(JetTest, ABombingRunEndsOnceThePassIsOverEvenWhenItsRateLetsFewerThanFourBombsFall) {
  // Four bombs need three gaps: 1.05 s at a rate of 0.35, but 2.4 s at 0.8. The slower rate covers
  // a pass that is over before the fourth bomb, where a run that waited for its full count would
  // not end in time.
  for (const char* rof : {"0.35", "0.8"}) {
    SCOPED_TRACE(rof);
    WithEntry("PlaneSettings", std::string("F22 [#baseHeight:200.0,#idleToAimRange:250.0,#rof:") + rof +
                                   ",#projectile:F22Missile,#projectile2:Bomb,#muzzleFlash:RocketMuzzleFlash,"
                                   "#sound:Weapons/MissileTurretShot,#sound2:Weapons/BombRelease]");
    PlaceHero(glm::vec3(0.0f, 0.0f, 0.0f));
    // Level at its height, 200 m off, nose on the hero.
    F22* jet = Place<F22>("F22", CONTROLLER::AI, glm::vec3(0.0f, 190.0f, -200.0f));
    ASSERT_NE(jet, nullptr);
    F22AIController* ai = AI(*jet);
    ASSERT_TRUE(RunUntil(10.0f, [&] { return ai->state == State::FIRE; })) << "the run starts";
    // Shots() is a running total that includes the previous jet's bombs, so the run is measured as
    // a difference.
    const int before = Shots();
    ASSERT_TRUE(RunUntil(20.0f, [&] { return ai->state != State::FIRE; })) << "the run ends";
    EXPECT_EQ(ai->state, State::PATROL);
    // Leaving the run must clear both the range flag and the bomb count, or the next run would
    // start with part of its load already counted.
    EXPECT_FALSE(ai->targetInRange);
    EXPECT_EQ(ai->fired, 0);
    const int bombs = Shots() - before;
    EXPECT_LE(bombs, F22AIController::kBombsPerRun);
    EXPECT_GE(bombs, 1);
    if (std::string(rof) == "0.35") {
      EXPECT_EQ(bombs, 4) << "four fit one pass";
    }
    VehicleManager::Get().RemoveVehicle(&jet->gameObject());
    Run(1);
  }
}

TEST_F(JetTest, AnAIJetThatFliesIntoABuildingCrashesAndIsDestroyed) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::AI, glm::vec3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  // The crash destroys the jet and everything reached through it, so handles are taken beforehand;
  // they turn false once their object is gone, while the raw jet pointer may no longer be read.
  Handle<GameObject> root = &jet->gameObject();
  Handle<GameObject> marker = jet->f22Data.patrolObject;
  // A tower across its climb.
  GameObject* tower = Wall(glm::vec3(0.0f, 50.0f, 120.0f), glm::vec3(200.0f, 100.0f, 4.0f));
  // The tower spans heights 0 to 100 m and stands 120 m ahead, so a jet starting at 10 m cannot
  // clear it in time.
  tower->SetLayer(GameLayers::kBuildings);
  ASSERT_TRUE(RunUntil(6.0f, [&] { return !root; }));
  EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
  EXPECT_FALSE(marker) << "a crash takes its marker along";
}

TEST_F(JetTest, ThePlayersJetSettlesAtSixtyFiveBoostsToAHundredAndFiresFromRailsOneToFourInTurn) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::User, glm::vec3(0.0f, 300.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  Rigidbody* body = jet->f22Data.rigidBody.get();
  Run(300);
  EXPECT_NEAR(body->velocity().z, 65.0f, 0.5f);
  Input::Virtual()->PressButton("Jump");
  // Boost and brake are held together on purpose: the speed has to rise from 65 to 100 rather than
  // fall or stay.
  Input::Virtual()->PressButton("Crouch");
  Run(300);
  EXPECT_NEAR(body->velocity().z, 100.0f, 0.5f) << "boost wins over brake";
  Input::Virtual()->ReleaseButton("Jump");
  Input::Virtual()->ReleaseButton("Crouch");
  // Missiles 0.35 s apart from rails 1, 2, 3, 4, 1.
  const auto* user = dynamic_cast<const F22UserController*>(jet->controller.get());
  ASSERT_NE(user, nullptr);
  std::vector<int> rails;
  Input::Virtual()->PressButton("Fire1");
  // Five missiles need four gaps of 0.35 s, 1.4 s or about 84 frames, so 150 frames leave room and
  // still end the loop if the gun jams. The fifth shot is there to show the wrap from rail 4 back
  // to 1.
  for (int frame = 0; frame < 150 && rails.size() < 5; ++frame) {
    // The rail is read before the frame runs, because a shot moves currentLauncher on to the next
    // one.
    const int launcher = user->currentLauncher;
    const int before = Shots();
    Run(1);
    if (Shots() > before) rails.push_back(launcher);
  }
  EXPECT_EQ(rails, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(JetTest, ReleasedSteeringDiesAwayWithinAFewFrames) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::User, glm::vec3(0.0f, 300.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  const auto* user = dynamic_cast<const F22UserController*>(jet->controller.get());
  Input::Virtual()->SetAxis("Horizontal", 1.0f);
  Run(5);
  // Steering right gives a negative rotX, and five frames are enough to reach the full 1.5.
  EXPECT_FLOAT_EQ(user->rotX, -1.5f);
  Input::Virtual()->ClearAxis("Horizontal");
  Run(4);
  // From 1.5 to under 0.01 in four frames means that an even decay keeps less than about 29 % of
  // the value per frame.
  EXPECT_LT(std::abs(user->rotX), 0.01f);
}

TEST_F(JetTest, AJetLeftInTheAirGlidesDown) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::Empty, glm::vec3(0.0f, 300.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  Run(3);  // its body takes the placement at the first physics step
  // The jet starts empty and the hero boards it, so that getting out afterwards takes the same
  // path as in play.
  ASSERT_TRUE(jet->EnterVehicle(CONTROLLER::User, &hero()));
  Run(240);  // up to its speed
  // Height is taken while the jet is still flown, just before the hero leaves, so the later drop
  // measures the glide alone.
  const float height = jet->transform().position().y;
  Input::Virtual()->PressButton("Use");
  Run(1);
  Input::Virtual()->ReleaseButton("Use");
  EXPECT_FALSE(jet->inUse());
  EXPECT_EQ(jet->ControllerType(), "Empty");
  Run(180);
  // Drag of 0.5 over 3 s leaves a factor of about e^-1.5 = 0.22, so some 65 m/s falls to about
  // 14.5 m/s, still above the 10 asked for below.
  const Rigidbody* body = jet->f22Data.rigidBody.get();
  EXPECT_LT(jet->transform().position().y, height - 10.0f) << "it comes down";
  // The drag of 0.5 slows it, but after 3 s it still flies on.
  EXPECT_GT(glm::length(glm::vec2(body->velocity().x, body->velocity().z)), 10.0f) << "flying on as it falls";
}

TEST_F(JetTest, AMissileFiredThroughTheJetsOwnBodyGetsNoTargetAndOneBeyondItHomesThere) {
  PlaceHero(glm::vec3(0.0f, 0.0f, -900.0f));
  F22* jet = Place<F22>("F22", CONTROLLER::User, glm::vec3(0.0f, 100.0f, 0.0f));
  ASSERT_NE(jet, nullptr);
  Run(1);
  // The view from behind and above runs through the jet's hull.
  const glm::vec3 eye = jet->transform().position() + glm::vec3(0.0f, 1.2f, -20.0f);
  const glm::vec3 through = glm::normalize(jet->f22Data.turret->transform().position() + glm::vec3(0, 1.2f, 0) - eye);
  // No target on its own could also mean that the ray missed everything; the block placed next on
  // the same ray shows that the search passes through the hull and goes on.
  EXPECT_EQ(jet->MissileTarget(eye, through), nullptr);
  // The eye is 20 m behind the jet, so 80 m along the ray puts the block well beyond it.
  GameObject* tank = Wall(eye + through * 80.0f, glm::vec3(4.0f, 4.0f, 4.0f));
  tank->SetLayer(GameLayers::kVehicles);
  EXPECT_EQ(jet->MissileTarget(eye, through), tank);
}

}  // namespace
}  // namespace gorvak::test
