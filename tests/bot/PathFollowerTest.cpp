// Walking a path of corners: the way to the next corner, corners passed as
// they are reached, a jump when a window goes by without headway, and the
// path given up when jumping does not help either.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "bot/PathFollower.h"

namespace gorvak::test {
namespace {

constexpr float kPathFrame = 1.0f / 60.0f;

TEST(PathFollower, HeadsForEachCornerInTurnAndStopsAtTheLast) {
  PathFollower path;
  path.Follow({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}});
  ASSERT_TRUE(path.active());
  // Heights do not count: the way across is along +x, of unit length.
  PathFollower::Step step = path.Advance({0.0f, 3.0f, 0.0f}, kPathFrame);
  EXPECT_NEAR(step.direction.x, 1.0f, 1e-5f);
  EXPECT_NEAR(step.direction.y, 0.0f, 1e-5f);
  // Within reach of the second corner the third is next.
  step = path.Advance({9.5f, 0.0f, 0.2f}, kPathFrame);
  EXPECT_NEAR(glm::dot(step.direction, glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 0.01f);
  step = path.Advance({10.0f, 0.0f, 9.6f}, kPathFrame);
  EXPECT_FALSE(path.active());
  EXPECT_EQ(step.direction, glm::vec3(0.0f));
  ASSERT_TRUE(path.goal().has_value());
  EXPECT_EQ(*path.goal(), glm::vec3(10.0f, 0.0f, 10.0f));
}

TEST(PathFollower, NoHeadwayForAWindowAsksForAJumpAndLongerForAnotherWay) {
  PathFollower path;
  path.Follow({{0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}});
  const glm::vec3 stuck(1.0f, 0.0f, 0.0f);
  int jumps = 0;
  bool gaveUp = false;
  int frames = 0;
  while (!gaveUp && frames < 600) {
    const PathFollower::Step step = path.Advance(stuck, kPathFrame);
    jumps += step.jump ? 1 : 0;
    gaveUp = step.giveUp;
    ++frames;
  }
  EXPECT_TRUE(gaveUp);
  EXPECT_EQ(jumps, PathFollower::kStuckWindowsToGiveUp);
  // A window of whole frames may run a frame over its length.
  EXPECT_NEAR(frames * kPathFrame, PathFollower::kHeadwayWindow * PathFollower::kStuckWindowsToGiveUp,
              (PathFollower::kStuckWindowsToGiveUp + 1) * kPathFrame);
}

// The way is found again every second; the hero stuck against a wall gives
// up all the same, as long as the goal stays where it was.
TEST(PathFollower, FindingTheSameWayAgainDoesNotStartTheHeadwayAfresh) {
  PathFollower path;
  const glm::vec3 stuck(1.0f, 0.0f, 0.0f);
  bool gaveUp = false;
  for (int frame = 0; frame < 600 && !gaveUp; ++frame) {
    if (frame % 60 == 0) path.Follow({stuck, {20.0f, 0.0f, 0.0f}});
    gaveUp = path.Advance(stuck, kPathFrame).giveUp;
  }
  EXPECT_TRUE(gaveUp);
  // A new goal starts afresh.
  path.Follow({stuck, {0.0f, 0.0f, 20.0f}});
  EXPECT_FALSE(path.Advance(stuck, kPathFrame).giveUp);
}

TEST(PathFollower, WalkingOnAsksForNoJump) {
  PathFollower path;
  path.Follow({{0.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f}});
  glm::vec3 at(0.0f);
  for (int frame = 0; frame < 180; ++frame) {
    const PathFollower::Step step = path.Advance(at, kPathFrame);
    EXPECT_FALSE(step.jump) << "frame " << frame;
    at += step.direction * 7.0f * kPathFrame;  // a walk of 7 m/s
  }
}

TEST(PathFollower, APathOfOnePointIsDoneAtOnce) {
  PathFollower path;
  path.Follow({{4.0f, 0.0f, 4.0f}});
  EXPECT_FALSE(path.active());
  EXPECT_EQ(path.Advance({0.0f, 0.0f, 0.0f}, kPathFrame).direction, glm::vec3(0.0f));
}

}  // namespace
}  // namespace gorvak::test
