// Projectiles in flight: how each kind moves, what ends it, and that its
// object ends once and goes back to the pool it came from.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "camera/CameraManager.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Grenade.h"
#include "weapons/Missile.h"
#include "weapons/Rocket.h"
#include "weapons/Shell.h"

namespace gorvak::test {
namespace {

constexpr glm::vec3 kMuzzle{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kAhead{0.0f, 0.0f, 1.0f};

// Counts how often one object stands in a pool list. A result of 1 on the free list means it came
// back once; 2 would mean it was freed twice and could be handed out to two shots.
int CountOf(const std::vector<Handle<GameObject>>& objects, const GameObject* anObject) {
  return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                        [anObject](const Handle<GameObject>& o) { return o.get() == anObject; }));
}

struct FlightCase {
  const char* name;
  const char* kind;
  const char* entry;  // the kind's "Projectiles" entry for this case ("" the shipped one)
  float wallAt;       // a wall across the flight this far ahead (0: none)
  bool ground;        // a floor under the flight
  bool target;        // fired at an object 30 m ahead on the ground
  int frames;
  // expected
  int explosions;   // requests ("None" is none)
  int areaDamages;  // requests
  int errors;
};

// The frame counts leave room for each flight to finish. A rocket at 60 m/s covers a metre a frame
// and needs about 20 of its 60 frames to reach the wall, a missile at 45 m/s about 27. The grenade
// gets 310 frames, 5.17 s, just past its five-second fuse. The missile case names blasts that do
// not exist and still expects no error, because a missile does not use the names in its entry.
const FlightCase kFlightCases[] = {
    {"BulletIntoAWallEndsThere", "DesertEagle", "", 20.0f, false, false, 30, 0, 0, 0},
    {"BulletOfNoLifeFliesOneFrame", "DesertEagle", "DesertEagle [#prefab:DefaultBullet,#speed:40.0,#lifetime:0.0]",
     0.0f, false, false, 2, 0, 0, 0},
    {"RocketIntoAWallExplodes", "RpgRocket", "", 20.0f, false, false, 60, 1, 1, 0},
    {"RocketWithoutATargetVanishesAtTheEndOfItsLife", "RpgRocket", "", 0.0f, false, false, 250, 0, 0, 0},
    {"RocketNamingNoneEndsWithoutBlastOrLookup", "RpgRocket",
     "RpgRocket [#prefab:RpgRocket,#speed:60.0,#lifetime:4.0,#explosion:None,#areaDamage:None]", 20.0f, false, false,
     60, 0, 0, 0},
    {"RocketNamingMissingBlastsLogsOncePerNameAndEnds", "RpgRocket",
     "RpgRocket [#prefab:RpgRocket,#speed:60.0,#lifetime:4.0,#explosion:Nowhere,#areaDamage:Nothing]", 20.0f, false,
     false, 60, 1, 1, 2},
    {"MissileBlastIsAlwaysTheSmallOne", "Missile",
     "Missile [#prefab:Missile,#speed:45.0,#lifetime:5.0,#explosion:Nowhere,#areaDamage:Nothing]", 20.0f, false, false,
     60, 1, 1, 0},
    {"ApacheRocketIntoAWallExplodes", "ApacheRocket", "", 20.0f, false, false, 60, 1, 1, 0},
    {"ShellLobbedAtATargetExplodesOnTheGround", "Shell", "", 0.0f, true, true, 400, 1, 1, 0},
    {"GrenadeShellFliesAsAShell", "GrenadeShell", "", 0.0f, true, true, 400, 1, 1, 0},
    {"BombFallsAndBlowsUpBig", "Bomb", "", 0.0f, true, false, 300, 1, 1, 0},
    {"GrenadeThatHitsNothingExplodesAtItsFuse", "Grenade", "", 0.0f, false, false, 310, 1, 1, 0},
};

class Flight : public WeaponsFixture, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, EachKindFliesUntilItsEnd) {
  const FlightCase& c = GetParam();
  // An empty string keeps the loaded entry. A replacement has to be in place before the projectile
  // is requested.
  if (*c.entry) WithEntry("Projectiles", c.entry);
  Run(1);
  // The wall is 1 m thick, so a centre half a metre beyond wallAt puts its near face exactly
  // there: 20 gives a box from 20 to 21.
  if (c.wallAt > 0.0f) Box("Wall", glm::vec3(0.0f, 1.0f, c.wallAt + 0.5f), glm::vec3(60.0f, 60.0f, 1.0f));
  if (c.ground) Box("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(400.0f, 1.0f, 400.0f));
  GameObject* target = c.target ? world().CreateObject("Target") : nullptr;
  if (target) target->transform().SetPosition(glm::vec3(0.0f, 0.0f, 30.0f));
  // Brings physics up to date with the boxes just placed, so that the flight meets them from its
  // first frame.
  Physics::SyncTransforms();

  LogCapture log;
  // Without a wall the aim is an empty record, and the projectile has nothing but its direction
  // and, where there is one, its target.
  const HitData aim = c.wallAt > 0.0f ? Aimed(world().Find("Wall"), kMuzzle + kAhead * c.wallAt, c.wallAt) : HitData{};
  ASSERT_NE(ProjectileManager::Get().AddProjectile(c.kind, kMuzzle, kAhead, aim, target), nullptr);
  EXPECT_EQ(LiveProjectiles(), 1u);
  Run(c.frames);

  EXPECT_EQ(LiveProjectiles(), 0u) << "nothing is left flying";
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, c.explosions);
  EXPECT_EQ(AreaDamageManager::Get().areaDamageCounter, c.areaDamages);
  EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
  // All three pools are checked whichever kind flew, so a copy handed back to the wrong pool or
  // kept in use shows up.
  for (const char* pool : {"DefaultBullet", "Grenade", "RpgRocket"}) {
    EXPECT_TRUE(Pool(pool)->inUseObjects.empty()) << pool << " has every copy back";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Flight, ::testing::ValuesIn(kFlightCases),
                         [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST_F(WeaponsFixture, RocketFiredAtAPointTurnsTowardsItAndBlowsUpAsItPassesIt) {
  Run(1);
  GameObject* mark = world().CreateObject("Mark");
  // Ten metres off the line of fire, so the rocket has to turn. The mark object is not moved
  // there; the point reaches the rocket through the aim record alone.
  const glm::vec3 aimed(10.0f, 1.0f, 40.0f);
  GameObject* rocket =
      ProjectileManager::Get().AddProjectile("RpgRocket", kMuzzle, kAhead, Aimed(mark, aimed, 41.0f), mark);
  ASSERT_NE(rocket, nullptr);
  const Rocket* flight = rocket->GetComponent<Rocket>();
  ASSERT_NE(flight, nullptr);
  EXPECT_TRUE(flight->homeTo);
  // While the rocket still flies along kAhead this is 40 / 41.23, about 0.970. The later value is
  // taken from its new position and must be closer to 1.
  const float before = glm::dot(flight->projectileData.direction, glm::normalize(aimed - kMuzzle));
  Run(10);
  EXPECT_GT(glm::dot(flight->projectileData.direction, glm::normalize(aimed - rocket->transform().position())), before)
      << "it has turned towards the point";
  // Nothing stands in the way, so the blast has to come from passing the point and not from a
  // collision.
  ASSERT_TRUE(RunUntilBlast(120));
  EXPECT_LT(glm::distance(BlastCentre(), aimed), 3.0f) << "it blew up at the point it passed";
}

TEST_F(WeaponsFixture, RocketAimedAtAPointFartherThanFiveHundredMetresFliesOn) {
  Run(1);
  GameObject* mark = world().CreateObject("Mark");
  const glm::vec3 aimed(0.0f, 1.0f, 800.0f);
  GameObject* rocket =
      ProjectileManager::Get().AddProjectile("RpgRocket", kMuzzle, kAhead, Aimed(mark, aimed, 800.0f), mark);
  ASSERT_NE(rocket, nullptr);
  // Half a second of flight, in which an aimed point 800 m off must not set off the blast that a
  // nearer point would.
  Run(30);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 0);
  EXPECT_FALSE(rocket->GetComponent<Rocket>()->ended());
}

TEST_F(WeaponsFixture, RocketWithoutATargetRollsAboutItsFlightAtFortyFiveDegreesASecond) {
  Run(1);
  GameObject* rocket = ProjectileManager::Get().AddProjectile("RpgRocket", kMuzzle, kAhead, HitData{});
  ASSERT_NE(rocket, nullptr);
  const glm::vec3 side = rocket->transform().right();
  Run(60);
  // The model's long axis is its up vector, so up staying on kAhead means the roll has not
  // disturbed the heading.
  EXPECT_NEAR(glm::dot(rocket->transform().up(), kAhead), 1.0f, 1e-4) << "still straight on";
  // Sixty frames are one second, hence 45 degrees. The clamp keeps rounding from pushing the dot
  // product past 1, where acos gives NaN.
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(rocket->transform().right(), side), -1.0f, 1.0f))), 45.0f,
              1.0f);
}

TEST_F(WeaponsFixture, ApacheRocketBendsAFixedAngleEachFrameWhileItsRayKeepsTheLaunchDirection) {
  Run(1);
  GameObject* rocket = ProjectileManager::Get().AddProjectile("ApacheRocket", kMuzzle, kAhead, HitData{});
  ASSERT_NE(rocket, nullptr);
  Run(40);
  const float bent = glm::degrees(std::acos(glm::clamp(glm::dot(rocket->transform().up(), kAhead), -1.0f, 1.0f)));
  // Forty frames at 0.15 degrees make 6 degrees of bend.
  EXPECT_NEAR(bent, 40 * 0.15f, 0.05f) << "0.15 degrees a frame, whatever the frame's length";
  // Compared exactly: the stored direction stays at its launch value while the model turns away
  // from it.
  EXPECT_EQ(rocket->GetComponent<Projectile>()->projectileData.direction, kAhead);
}

TEST_F(WeaponsFixture, MissileFliesOnToWhereItsTargetWasWhenTheTargetIsGone) {
  Run(1);
  TargetDouble* car = Vehicle("Car", glm::vec3(0.0f, 1.0f, 60.0f));
  GameObject* root = &car->gameObject();
  GameObject* missile = ProjectileManager::Get().AddProjectile("Missile", kMuzzle, kAhead,
                                                               Aimed(root, root->transform().position(), 60.0f), root);
  ASSERT_NE(missile, nullptr);
  Missile* flight = missile->GetComponent<Missile>();
  ASSERT_TRUE(flight->homeTo);
  // The target moves 8 m sideways after launch, so an end point fixed at launch would fail the
  // next check.
  root->transform().SetPosition(glm::vec3(8.0f, 1.0f, 60.0f));
  Run(5);
  EXPECT_EQ(flight->projectileData.endPosition, glm::vec3(8.0f, 1.0f, 60.0f)) << "it follows the target";
  // Neither root nor car is used after this; the remaining checks read the missile alone.
  world().Destroy(root);
  Run(5);
  EXPECT_EQ(flight->projectileData.endPosition, glm::vec3(8.0f, 1.0f, 60.0f)) << "its last place";
  EXPECT_FALSE(flight->ended());
}

TEST_F(WeaponsFixture, MissileFiredAtAnEnemyDoesNotHome) {
  Run(1);
  TargetDouble* enemy = Target("Enemy", glm::vec3(0.0f, 1.0f, 30.0f), GameLayers::kEnemies);
  GameObject* missile =
      ProjectileManager::Get().AddProjectile("Missile", kMuzzle, kAhead, HitData{}, &enemy->gameObject());
  ASSERT_NE(missile, nullptr);
  // The target's layer is kEnemies and the aim record is empty; the vehicle in the test above,
  // given with a full aim, does switch homing on.
  EXPECT_FALSE(missile->GetComponent<Missile>()->homeTo);
}

TEST_F(WeaponsFixture, ShellWithoutATargetIsLobbedAtFortyFiveDegrees) {
  Run(1);
  GameObject* shell = ProjectileManager::Get().AddProjectile("Shell", glm::vec3(0.0f, 50.0f, 0.0f), kAhead, HitData{});
  ASSERT_NE(shell, nullptr);
  // Read before any further frame runs, so gravity has not yet bent the launch velocity.
  const glm::vec3 velocity = shell->GetComponent<Rigidbody>()->velocity();
  const float across = glm::length(glm::vec3(velocity.x, 0.0f, velocity.z));
  // Rules out a shell at rest, for which the equality below would hold as 0 against 0.
  EXPECT_GT(across, 1.0f);
  EXPECT_NEAR(velocity.y, across, 1e-3 * across);
}

TEST_F(WeaponsFixture, BulletThatHitsOnTheLastFrameOfItsLifeIsFreedOnce) {
  // Six frames of life, a metre a frame: the wall is met on the sixth.
  WithEntry("Projectiles", "DesertEagle [#prefab:DefaultBullet,#speed:60.0,#damage:1.0,#lifetime:0.1]");
  Run(1);
  Box("Wall", glm::vec3(0.0f, 1.0f, 7.8f + 0.5f), glm::vec3(10.0f, 10.0f, 1.0f));
  Physics::SyncTransforms();
  GameObject* bullet = ProjectileManager::Get().AddProjectile("DesertEagle", kMuzzle, kAhead, HitData{});
  ASSERT_NE(bullet, nullptr);
  Run(6);
  const PoolDataPtr pool = Pool("DefaultBullet");
  // Hitting the wall and running out of life both fall on the last frame and each would end the
  // bullet; a second release would make this 2 and the free list longer than its 100 copies.
  EXPECT_EQ(CountOf(pool->freeObjects, bullet), 1);
  EXPECT_EQ(pool->freeObjects.size(), 100u);
  // Shows that the wall was really struck. Without it the test would also pass for a bullet that
  // simply ran out of life.
  EXPECT_GE(ImpactManager::Get().impactCounter, 1) << "it hit the wall";
}

TEST_F(WeaponsFixture, FiftyMissilesOnTheRocketModelLeaveTheRocketPoolWhole) {
  // Missiles borrow the rocket's model here, so both kinds draw on one pool. A life of 0.3 s is 18
  // frames.
  WithEntry("Projectiles", "Missile [#prefab:RpgRocket,#speed:45.0,#lifetime:0.3]");
  Run(1);
  const PoolDataPtr pool = Pool("RpgRocket");
  const std::size_t size = pool->freeObjects.size();
  for (int shot = 0; shot < 50; ++shot) {
    ProjectileManager::Get().AddProjectile("Missile", kMuzzle + glm::vec3(shot, 0, 0), kAhead, HitData{});
    // A frame passes after every ten shots, so the fifty launches span five frames, well inside
    // the 18 frames of life, and the pool is asked for many copies at once.
    if (shot % 10 == 9) Run(1);
  }
  Run(60);
  EXPECT_EQ(pool->freeObjects.size(), size);
  EXPECT_TRUE(pool->inUseObjects.empty());
  for (const Handle<GameObject>& copy : pool->freeObjects) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(CountOf(pool->freeObjects, copy.get()), 1);
    // The behaviour is added to a borrowed copy for one flight. Left behind, it would still be
    // there when the copy is next handed out, perhaps as another kind.
    EXPECT_EQ(copy->GetComponent<Projectile>(), nullptr) << "no behaviour stays on a free copy";
    EXPECT_EQ(copy->Find("MissileTrail_Prefab"), nullptr) << "no trail stays on a free copy";
  }
}

// A grenade's throw, from 1 m up, with a floor under it.
class GrenadeFlight : public WeaponsFixture {
 protected:
  void SetUp() override {
    WeaponsFixture::SetUp();
    Run(1);
    Box("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(400.0f, 1.0f, 400.0f));
    Physics::SyncTransforms();
  }
};

TEST_F(GrenadeFlight, LandsNearThePointAimedAtTwentyMetresAway) {
  const glm::vec3 aimed(0.0f, 0.0f, 20.0f);
  ProjectileManager::Get().AddProjectile("Grenade", kMuzzle, kAhead, Aimed(world().Find("Ground"), aimed, 20.0f));
  // 240 frames are 4 s, less than the five-second fuse, so the blast must come from the landing.
  ASSERT_TRUE(RunUntilBlast(240));
  EXPECT_LT(glm::distance(BlastCentre(), aimed), 1.5f);
}

TEST_F(GrenadeFlight, WithNothingAimedNearItFliesTowardsThePointAlongTheCameraView) {
  GameObject* camera = world().CreateObject("Camera");
  camera->transform().SetPosition(glm::vec3(0.0f, 1.0f, -3.0f));
  CameraManager::Get().activeCamera = camera;
  // At 80 m the aimed point is too far to be lobbed at, and the camera's view decides the throw
  // instead.
  HitData far = Aimed(world().Find("Ground"), glm::vec3(0.0f, 0.0f, 80.0f), 80.0f);
  ProjectileManager::Get().AddProjectile("Grenade", kMuzzle, kAhead, far);
  ASSERT_TRUE(RunUntilBlast(240));
  // The point 35 m along the view is (0, 1, 32); the lob lands a little past it.
  EXPECT_NEAR(BlastCentre().z, 32.0f, 3.0f);
  EXPECT_NEAR(BlastCentre().x, 0.0f, 0.5f);
}

TEST_F(GrenadeFlight, AtTwentyFramesASecondItDoesNotPassAThinRoof) {
  // The roof is 0.2 m thick with its underside at 10.0 m, so a fast grenade could skip across it
  // between two positions if its path were not checked.
  Box("Roof", glm::vec3(0.0f, 10.1f, 0.0f), glm::vec3(20.0f, 0.2f, 20.0f));
  Physics::SyncTransforms();
  // Frames of 0.05 s of game time: three physics steps each.
  Time::SetTimeScale(3.0f);
  const glm::vec3 aimed(0.0f, 30.0f, 0.0f);
  ProjectileManager::Get().AddProjectile("Grenade", kMuzzle, glm::vec3(0, 1, 0),
                                         Aimed(world().Find("Roof"), aimed, 29.0f));
  // Sixty of these longer frames are 3 s of game time, short of the fuse.
  ASSERT_TRUE(RunUntilBlast(60));
  EXPECT_LT(BlastCentre().y, 10.0f) << "it blew up under the roof";
}

TEST_F(GrenadeFlight, ItsFuseBurnsFiveSeconds) {
  GameObject* void_ = world().Find("Ground");
  // With the floor gone there is nothing to land on, which leaves the fuse as the one thing that
  // can end the flight.
  world().Destroy(void_);
  Run(1);
  ProjectileManager::Get().AddProjectile("Grenade", glm::vec3(0.0f, 100.0f, 0.0f), kAhead, HitData{});
  // 298 frames are 4.97 s and the four that follow bring it to 5.03 s, so the two checks bracket
  // the fuse closely on either side.
  Run(298);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 0);
  Run(4);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 1);
}

}  // namespace
}  // namespace gorvak::test
