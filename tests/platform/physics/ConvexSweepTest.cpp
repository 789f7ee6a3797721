// The characters' own sweep must find what Bullet's sweep finds: the same
// first contact, the same surface, against boxes turned and not, and misses
// where Bullet misses.
#include "platform/physics/ConvexSweep.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gorvak {
namespace {

struct SweepCase {
  const char* what;
  btVector3 from;
  btVector3 to;
  float boxTurnDegrees;
};

class ConvexSweepTest : public ::testing::TestWithParam<SweepCase> {
 protected:
  ConvexSweepTest() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    // A wall 2 m thick and 4 m high standing on the origin, and a floor.
    AddBox(btVector3(1.0f, 2.0f, 3.0f), btVector3(0.0f, 2.0f, 0.0f), GetParam().boxTurnDegrees);
    AddBox(btVector3(20.0f, 0.5f, 20.0f), btVector3(0.0f, -0.5f, 0.0f), 0.0f);
  }

  void AddBox(const btVector3& half, const btVector3& at, float turnDegrees) {
    shapes_.push_back(std::make_unique<btBoxShape>(half));
    objects_.push_back(std::make_unique<btCollisionObject>());
    btCollisionObject& object = *objects_.back();
    object.setCollisionShape(shapes_.back().get());
    object.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), btRadians(turnDegrees)), at));
    world_.addCollisionObject(&object);
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

TEST_P(ConvexSweepTest, FindsTheContactBulletsOwnSweepFinds) {
  const SweepCase& sweep = GetParam();
  world_.updateAabbs();
  const btCapsuleShape capsule(0.4f, 1.0f);
  const btTransform from(btQuaternion::getIdentity(), sweep.from), to(btQuaternion::getIdentity(), sweep.to);

  btCollisionWorld::ClosestConvexResultCallback bullet(sweep.from, sweep.to);
  world_.convexSweepTest(&capsule, from, to, bullet, 0.0f);
  btCollisionWorld::ClosestConvexResultCallback ours(sweep.from, sweep.to);
  ConvexSweep(world_, capsule, from, to, ours);

  ASSERT_EQ(ours.hasHit(), bullet.hasHit()) << sweep.what;
  if (!bullet.hasHit()) return;
  const float length = (sweep.to - sweep.from).length();
  EXPECT_NEAR(ours.m_closestHitFraction * length, bullet.m_closestHitFraction * length, 0.02f) << sweep.what;
  EXPECT_GT(ours.m_hitNormalWorld.dot(bullet.m_hitNormalWorld), 0.99f) << sweep.what;
  EXPECT_EQ(ours.m_hitCollisionObject, bullet.m_hitCollisionObject) << sweep.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvexSweepTest,
    ::testing::Values(SweepCase{"straight into the wall", {-5.0f, 1.5f, 0.0f}, {0.0f, 1.5f, 0.0f}, 0.0f},
                      SweepCase{"into a turned wall", {-5.0f, 1.5f, 0.5f}, {0.0f, 1.5f, 0.5f}, 30.0f},
                      SweepCase{"down onto the floor", {5.0f, 3.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, 0.0f},
                      SweepCase{"diagonally onto the wall's top", {-4.0f, 7.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, 0.0f},
                      SweepCase{"past the wall", {-5.0f, 1.5f, 6.0f}, {5.0f, 1.5f, 6.0f}, 0.0f},
                      SweepCase{"along the floor", {5.0f, 0.92f, 5.0f}, {8.0f, 0.92f, 5.0f}, 0.0f}));

}  // namespace
}  // namespace gorvak
