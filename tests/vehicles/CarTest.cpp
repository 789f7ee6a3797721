/*
 * These tests pin down how cars drive, first as plain arithmetic and then on a live car. The
 * CarHandling tests pass settings and speeds straight to static functions and compare the numbers
 * that come back. The CarTest cases work in a simulated world: a car is placed, its wheel is
 * taken, controls or velocity are set, time is run, and the pose, speed and frozen flag are read.
 * A placed car starts frozen, so the driving cases take the wheel before they run time. The world,
 * the vehicle list and the platform setting outlive one round of a loop, so looped cases clear up
 * after each round.
 */
#include <cmath>
#include <string>

#include "VehicleFixture.h"
#include "data/Data.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "vehicles/CarData.h"
#include "vehicles/CarHandling.h"

namespace gorvak::test {
namespace {

using CarTest = VehicleFixture;

// Builds settings from round numbers so that expected values can be worked out by hand. The field
// maxSpeedInverse holds the top speed backwards as a negative speed, not a reciprocal: a top speed
// of 20 gives -10.
CarData Settings(float aMaxSpeed, float aTurnGain) {
  CarData data;
  data.maxSpeed = aMaxSpeed;
  data.maxSpeedInverse = -0.5f * aMaxSpeed;
  data.turnGain = aTurnGain;
  data.accelerationGain = 0.2f;
  data.decelerationGain = 0.3f;
  data.mass = 1000.0f;
  data.grip = 3.0f;
  data.driftGrip = 1.0f;
  return data;
}

// With a top speed of 20 the rows follow speed / 4.5, held at 1: 2.25 gives 0.5 and 0.23 gives
// 0.0511. At 0.224 the ratio would still be 0.0498, yet the factor is 0, so steering cuts off with
// a small jump instead of fading out. The sign of the speed does not matter.
TEST(CarHandling, SteeringTakesFullGainFromAQuarterOfTopSpeedAndNoneBelowTheCutOff) {
  const CarData car = Settings(20.0f, 1.0f);
  const struct {
    float speed, factor;
  } rows[] = {{5.0f, 1.0f},     {-5.0f, 1.0f},  {4.5f, 1.0f}, {2.25f, 0.5f},
              {0.23f, 0.0511f}, {0.224f, 0.0f}, {0.2f, 0.0f}, {0.0f, 0.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.speed);
    EXPECT_NEAR(CarHandling::SteeringFactor(car, row.speed), row.factor, 1e-4f);
  }
}

// The force is mass times the share of wheels on the ground, times the speed still missing, times
// a gain. The throttle picks the target speed, and the missing part is capped at 30. In the last
// row the target is -10 and the speed -12, so 2 is missing and the force is 1000 * 2 * 0.3 = 600
// forwards. Reversing uses the deceleration gain, not the acceleration gain.
TEST(CarHandling, DriveForceGrowsWithTheSpeedLeftUpToThirty) {
  const struct {
    float maxSpeed, throttle, speed, ground, force;
  } rows[] = {
      {20.0f, 1.0f, 0.0f, 1.0f, 1000.0f * 20.0f * 0.2f},
      {50.0f, 1.0f, 0.0f, 1.0f, 1000.0f * 30.0f * 0.2f},    // the cap
      {50.0f, 1.0f, 0.0f, 0.5f, 500.0f * 30.0f * 0.2f},     // half the wheels down
      {20.0f, 0.005f, 0.0f, 1.0f, 0.0f},                    // inside the dead zone
      {20.0f, -1.0f, 0.0f, 1.0f, -1000.0f * 10.0f * 0.3f},  // backwards towards -10
      {20.0f, -1.0f, -10.0f, 1.0f, 0.0f},                   // settled at half top speed backwards
      {20.0f, -1.0f, -12.0f, 1.0f, 1000.0f * 2.0f * 0.3f},  // beyond it: pushed forwards
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.maxSpeed) + " " + std::to_string(row.throttle) + " " + std::to_string(row.speed));
    EXPECT_NEAR(CarHandling::DriveForce(Settings(row.maxSpeed, 1.0f), row.throttle, row.speed, row.ground), row.force,
                1e-2f);
  }
}

// Three things must hold at once: the platform is PC, the throttle is outside its dead zone, and
// its sign is opposite to the speed's. The last row pulls back by only 0.005, which does not count
// as pulling.
TEST(CarHandling, PullingAgainstTheMotionBrakesOnlyOnPc) {
  const struct {
    bool pc;
    float throttle, speed;
    bool braking;
  } rows[] = {{true, -1.0f, 5.0f, true},   {true, 1.0f, -5.0f, true},   {true, 1.0f, 5.0f, false},
              {true, -1.0f, -5.0f, false}, {false, -1.0f, 5.0f, false}, {true, -0.005f, 5.0f, false}};
  for (const auto& row : rows) EXPECT_EQ(CarHandling::Braking(row.pc, row.throttle, row.speed), row.braking);
}

TEST(CarHandling, DriftDropsTheGripAndItClimbsBackByATenthAStep) {
  const CarData car = Settings(20.0f, 1.0f);
  bool slip = false;
  float grip = car.grip;
  // The flag slip is passed in and updated by the call, so the same variable has to be carried
  // from step to step along with the grip.
  grip = CarHandling::StepGrip(car, true, grip, slip);
  EXPECT_NEAR(grip, 1.1f, 1e-5f);
  grip = CarHandling::StepGrip(car, true, grip, slip);
  EXPECT_NEAR(grip, 1.1f, 1e-5f) << "held, it stays there";
  int steps = 0;
  // From 1.1 to 3.0 at 0.1 a step takes 19 steps, and the limit of 20 leaves one for rounding or
  // for clearing the flag. The bound of 100 keeps a flag that never clears from hanging the test.
  while (slip && steps < 100) {
    const float before = grip;
    grip = CarHandling::StepGrip(car, false, grip, slip);
    // The step that clears the flag may be cut short at full grip, so its size is not checked.
    if (slip) {
      EXPECT_NEAR(grip - before, 0.1f, 1e-4f);
    }
    ++steps;
  }
  EXPECT_NEAR(grip, 3.0f, 1e-5f);
  EXPECT_LE(steps, 20);
  for (int i = 0; i < 5; ++i) grip = CarHandling::StepGrip(car, false, grip, slip);
  EXPECT_FLOAT_EQ(grip, 3.0f);
}

// A car of the test's own: a box body and the wheels the row names.
GameObject* CarOfWheels(World& aWorld, const std::vector<std::string>& aWheels) {
  // The holder is shared by all rows: it is made once, found again later, and handed to the
  // manager as the parent whose children become vehicles.
  GameObject* holder = aWorld.Find("Traffic");
  if (!holder) holder = aWorld.CreateObject("Traffic");
  GameObject* root = aWorld.CreateObject("TestCar_Prefab", holder);
  GameObject* body = aWorld.CreateObject("TestCar", root);
  body->transform().SetLocalPosition(glm::vec3(0.0f, 0.3f, 0.0f));
  body->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
  body->AddComponent<MeshRenderer>();
  body->AddComponent<BoxCollider>()->SetSize(glm::vec3(1.8f, 1.0f, 4.0f));
  float z = 1.4f;
  for (const std::string& wheel : aWheels) {
    GameObject* part = aWorld.CreateObject("TestCar" + wheel, body);
    // The box mesh scaled to 0.66 high gives the wheel radius of 0.33 that the test expects.
    part->transform().SetLocalScale(glm::vec3(0.2f, 0.66f, 0.66f));
    // The capital letter decides the side: "WheelLF" holds an L and goes to -0.8, while the small
    // l that ends "Wheel" does not match.
    part->transform().SetLocalPosition(glm::vec3(wheel.find('L') != std::string::npos ? -0.8f : 0.8f, 0.03f, z));
    // Only a right wheel moves z on, so a left wheel and the right one named after it share an
    // axle: the first pair sits at 1.4, the next at 0.5, then -0.4.
    if (wheel.find('R') != std::string::npos) z -= 0.9f;
    part->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    part->AddComponent<MeshRenderer>();
  }
  return root;
}

TEST_F(CarTest, TheWheelsAreFoundAxleByAxleAndTheSearchStopsAtAMissingLeftWheel) {
  WithEntry(
      "Vehicles",
      "TestCar [#type:Car,#prefab:TestCar,#typeSetting:Saloon,#cameraSetting:TrafficSedan,#health:50.0,#mass:1200]");
  struct Row {
    const char* name;
    std::vector<std::string> wheels;
    std::size_t found;  // 0: the car cannot be built
  };
  const Row rows[] = {
      {"four", {"WheelLF", "WheelRF", "WheelLB1", "WheelRB1"}, 4},
      {"two rear axles", {"WheelLF", "WheelRF", "WheelLB1", "WheelRB1", "WheelLB2", "WheelRB2"}, 6},
      {"a gap before the fourth",
       {"WheelLF", "WheelRF", "WheelLB1", "WheelRB1", "WheelLB2", "WheelRB2", "WheelLB4", "WheelRB4"},
       6},
      {"ten",
       {"WheelLF", "WheelRF", "WheelLB1", "WheelRB1", "WheelLB2", "WheelRB2", "WheelLB3", "WheelRB3", "WheelLB4",
        "WheelRB4"},
       10},
      {"no front right wheel", {"WheelLF", "WheelLB1", "WheelRB1"}, 0},
      {"a left wheel without its right", {"WheelLF", "WheelRF", "WheelLB1"}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The manager is a singleton, so the cars of earlier rows are dropped first; otherwise the
    // check for an empty list would see them.
    VehicleManager::Get().vehicles.clear();
    GameObject* root = CarOfWheels(world(), row.wheels);
    LogCapture log;
    VehicleManager::Get().AddVehiclesFromChildren(*root->parent(), VehicleManager::CONTROLLER::Empty, false);
    Car* car = root->GetComponent<Car>();
    if (row.found == 0) {
      EXPECT_EQ(car, nullptr) << "an adopted child whose set-up fails loses the behaviour";
      EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
    } else {
      ASSERT_NE(car, nullptr);
      EXPECT_EQ(car->wheelList.size(), row.found);
      EXPECT_NEAR(car->wheelRadiusList[0], 0.33f, 1e-3f);
      EXPECT_NEAR(car->carData->hoverOffset, 0.12f + 0.33f, 1e-3f);
      EXPECT_FLOAT_EQ(car->carData->maxSpeedInverse, -0.5f * car->carData->maxSpeed);
      EXPECT_TRUE(car->frozen);
    }
    world().Destroy(root);
    Run(1);
  }
}

// An up.y above 0.999 allows a tilt of about 2.5 degrees at most.
TEST_F(CarTest, DroppedAMetreItSettlesLevelWithinTwoSeconds) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f, 1.0f, 0.0f));
  ASSERT_NE(car, nullptr);
  TakeWheel(*car);
  RunSeconds(2.0f);
  const glm::vec3 up = car->transform().up();
  EXPECT_GT(up.y, 0.999f);
  EXPECT_LT(glm::length(car->rigidBody->velocity()), 0.1f);
  EXPECT_NEAR(car->transform().position().y, 0.09f, 0.05f) << "on its springs, the wheels on the ground";
  EXPECT_TRUE(car->hovering);
}

TEST_F(CarTest, FullThrottleGoesForwardAndFullBackSettlesAtHalfTopSpeedBackwards) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
  TakeWheel(*car);
  RunSeconds(0.5f);
  Controls(*car).verAxis = 1.0f;
  RunSeconds(1.0f);
  EXPECT_GT(car->transform().position().z, 1.5f);
  EXPECT_GT(car->carData->currentSpeed, 3.0f);
  Controls(*car).verAxis = -1.0f;
  // The drive force shrinks with the speed still missing, so the last bit takes longest; hence the
  // long run and the tolerance of 0.5.
  RunSeconds(19.0f);  // it approaches its top reverse speed ever more slowly
  EXPECT_NEAR(car->carData->currentSpeed, -0.5f * car->carData->maxSpeed, 0.5f);
}

TEST_F(CarTest, OnPcPullingBackWhileRollingForwardDoesNotSteer) {
  for (const char* platform : {"PC", "Mobile"}) {
    SCOPED_TRACE(platform);
    Data::Get().platform = platform;
    Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
    TakeWheel(*car);
    RunSeconds(0.3f);
    car->rigidBody->SetVelocity(glm::vec3(0.0f, 0.0f, 15.0f));
    Controls(*car).verAxis = -1.0f;
    Controls(*car).horAxis = 1.0f;
    RunSeconds(0.3f);
    const float yaw = car->transform().eulerAngles().y;
    // The angle wraps at 360, so a slight turn to the other side reads as 359.5, not -0.5.
    // Anything within one degree of straight counts as not turned.
    const bool turned = yaw > 1.0f && yaw < 359.0f;
    EXPECT_EQ(turned, std::string(platform) != "PC");
    // The car is left and removed before the next platform places another at the same spot.
    car->ExitVehicle();
    VehicleManager::Get().RemoveVehicle(&car->gameObject());
    Run(1);
  }
  // The platform is global state and would carry over into later tests.
  Data::Get().platform = "PC";
}

// Both directions are covered because slowness must be judged by the size of the speed: 6 is too
// fast to freeze at once, while -3 is already slow enough. The half second at the wheel first lets
// the car settle on its wheels.
TEST_F(CarTest, LeftRollingItFreezesTheFirstStepItIsSlowOnItsWheelsAlsoBackwards) {
  for (const float speed : {6.0f, -3.0f}) {
    SCOPED_TRACE(speed);
    Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
    TakeWheel(*car);
    RunSeconds(0.5f);
    car->rigidBody->SetVelocity(glm::vec3(0.0f, 0.0f, speed));
    car->ExitVehicle();
    Run(1);
    if (speed > 0.0f) {
      EXPECT_FALSE(car->frozen) << "it rolls on";
      RunSeconds(30.0f);
    }
    EXPECT_TRUE(car->frozen);
    EXPECT_TRUE(car->rigidBody->isKinematic());
    VehicleManager::Get().RemoveVehicle(&car->gameObject());
    Run(1);
  }
}

TEST_F(CarTest, LeftInMidAirItFreezesOnlyAfterLanding) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f, 0.0f, 0.0f));
  TakeWheel(*car);
  RunSeconds(0.5f);
  car->transform().SetPosition(glm::vec3(0.0f, 6.0f, 0.0f));
  // With its speed set to zero the car counts as slow at once, so only the missing ground contact
  // can keep it from freezing here.
  car->rigidBody->SetVelocity(glm::vec3(0.0f));
  Run(2);
  car->ExitVehicle();
  Run(10);
  EXPECT_FALSE(car->frozen);
  EXPECT_GT(car->transform().position().y, 1.0f) << "still falling, not hung in the air";
  RunSeconds(3.0f);
  EXPECT_TRUE(car->frozen);
  EXPECT_LT(car->transform().position().y, 0.3f);
}

TEST_F(CarTest, ParkedCarsAreNotSimulatedAndIgnoreBlasts) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
  car->vehicleData->health = 500.0f;  // enough to outlive the blast
  const glm::vec3 at = car->transform().position();
  // The counter is read before the blast and compared after a second of running, which shows that
  // the wheel rays are skipped altogether and not merely without effect.
  const std::uint64_t rays = car->raysCast;
  AreaDamageManager::Get().AddAreaDamage("Small", glm::vec3(0.0f, 0.0f, 3.0f), nullptr);
  RunSeconds(1.0f);
  ASSERT_FALSE(car->vehicleData->destroyed);
  EXPECT_TRUE(car->frozen);
  EXPECT_EQ(car->transform().position(), at);
  EXPECT_EQ(car->raysCast, rays) << "a parked car casts no wheel rays";
  EXPECT_LT(car->vehicleData->health, 500.0f) << "it is hurt, not pushed";
}

TEST_F(CarTest, ResetCarOnlyLogsAndStopsIt) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
  TakeWheel(*car);
  RunSeconds(0.3f);
  car->rigidBody->SetVelocity(glm::vec3(3.0f, 0.0f, 0.0f));
  LogCapture log;
  car->ResetCar();
  EXPECT_TRUE(log.Contains("Not working yet!"));
  // No frame runs between the call and this check, so gravity has had no chance to add speed
  // again.
  EXPECT_EQ(car->rigidBody->velocity(), glm::vec3(0.0f));
}

TEST_F(CarTest, OnItsRoofAndStoppedForTwoSecondsItIsStoppedDead) {
  Car* car = PlaceCar("TrafficSedan", glm::vec3(0.0f));
  TakeWheel(*car);
  car->transform().SetPositionAndRotation(glm::vec3(0.0f, 2.0f, 0.0f),
                                          glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
  LogCapture log;
  // Three seconds leave time for the fall from 2 m before the two seconds of standing still begin
  // to count.
  RunSeconds(3.0f);
  EXPECT_TRUE(log.Contains("Not working yet!"));
  EXPECT_LT(car->transform().up().y, 0.3f) << "not righted";
}

}  // namespace
}  // namespace gorvak::test
