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
                      SweepCase{"along the floor", {5.0f, 0.92f, 5.0f}, {8.0f, 0.92f, 5.0f}, 0.0f},
                      SweepCase{"up from a skin above the floor", {5.0f, 0.91f, 5.0f}, {5.0f, 3.0f, 5.0f}, 0.0f},
                      SweepCase{"beside a wall turned across the path", {-5.0f, 1.5f, 3.3f}, {5.0f, 1.5f, 3.3f}, 45.0f},
                      SweepCase{"into the corner of a turned wall", {-5.0f, 1.5f, 2.0f}, {5.0f, 1.5f, 2.0f}, 45.0f}));

// The bound that spares most casts: no contact with a box comes before the
// path's bounds, in the box's own frame, come within a few millimetres of it;
// a path that never comes so near never reaches it, and a shape that is no
// box is reached at once (it cannot tell).
struct ReachCase {
  const char* what;
  btVector3 from;
  btVector3 to;
  float boxTurnDegrees;
  float earliest;  // kNeverReached, or the fraction of the path
};

class BoxReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(BoxReachTest, NoContactComesBeforeThePathNearsTheBox) {
  const ReachCase& c = GetParam();
  // A box 2 m wide, 4 m high and 6 m deep on the origin; a capsule 1.8 m tall.
  btBoxShape box(btVector3(1.0f, 2.0f, 3.0f));
  btCollisionObject object;
  object.setCollisionShape(&box);
  object.setWorldTransform(
      btTransform(btQuaternion(btVector3(0, 1, 0), btRadians(c.boxTurnDegrees)), btVector3(0, 2, 0)));
  const btCapsuleShape capsule(0.4f, 1.0f);
  const btTransform from(btQuaternion::getIdentity(), c.from), to(btQuaternion::getIdentity(), c.to);
  EXPECT_NEAR(EarliestBoxReach(capsule, from, to, object), c.earliest, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxReachTest,
    ::testing::Values(
        ReachCase{"standing a skin above its top", {0.0f, 4.91f, 0.0f}, {0.0f, 4.91f, 0.0f}, 0.0f, kNeverReached},
        ReachCase{"rising from a skin above its top", {0.0f, 4.91f, 0.0f}, {0.0f, 6.0f, 0.0f}, 0.0f, kNeverReached},
        ReachCase{"two millimetres above its top", {0.0f, 4.902f, 0.0f}, {2.0f, 4.902f, 0.0f}, 0.0f, 0.0f},
        // The capsule's foot falls from 5.1 m to 3.6 m and comes within 5 mm
        // of the top at 4 m after 1.095 m of its 1.5 m.
        ReachCase{"falling onto its top", {0.0f, 6.0f, 0.0f}, {0.0f, 4.5f, 0.0f}, 0.0f, 0.73f},
        ReachCase{"far past its end", {-5.0f, 1.5f, 4.0f}, {5.0f, 1.5f, 4.0f}, 0.0f, kNeverReached},
        // Along its side 4.6 m out, turned a quarter: 1 m from its end, the capsule 0.4 m wide.
        ReachCase{"along a turned box's end", {-5.0f, 1.5f, 0.0f}, {5.0f, 1.5f, 0.0f}, 90.0f, 0.1595f},
        ReachCase{"inside it", {0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0.0f, 0.0f}));

TEST(BoxReachTest, AShapeThatIsNoBoxIsReachedAtOnce) {
  btSphereShape sphere(1.0f);
  btCollisionObject object;
  object.setCollisionShape(&sphere);
  object.setWorldTransform(btTransform::getIdentity());
  const btCapsuleShape capsule(0.4f, 1.0f);
  const btTransform far(btQuaternion::getIdentity(), btVector3(100.0f, 0.0f, 0.0f));
  EXPECT_EQ(EarliestBoxReach(capsule, far, far, object), 0.0f);
}

}  // namespace
}  // namespace gorvak
