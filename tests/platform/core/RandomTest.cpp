/*
 * Checks the random generator: a seed fixes its sequence, ranges and shapes keep to their bounds,
 * and points in a circle spread evenly over its area. The generator is reached through static
 * calls and its state carries over from draw to draw, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/Random.h"

namespace gorvak::test {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  Random::Seed(1234);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(-5.0f, 5.0f));
  Random::Seed(1234);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(-5.0f, 5.0f), first[static_cast<std::size_t>(i)]);
  Random::Seed(1235);
  EXPECT_NE(Random::Range(-5.0f, 5.0f), first[0]);
}

TEST(RandomTest, RangesAndShapesStayInside) {
  Random::Seed(7);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    const int n = Random::Range(2, 5);
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 5) << "the top of an integer range is excluded";
    // With 5000 draws from 2, 3 and 4, missing an end value by chance is out of the question.
    sawLow |= n == 2;
    sawHigh |= n == 4;
    const float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-5f);
    EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-5f);
    EXPECT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Random::Rotation()), 1.0f, 1e-4f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its bottom";
}

TEST(RandomTest, PointsInTheCircleSpreadOverItsArea) {
  Random::Seed(99);
  int inner = 0;
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    // A radius drawn evenly from 0 to 1 would put half of the points in here, not a quarter.
    if (glm::length(Random::InsideUnitCircle()) < 0.5f) ++inner;
  }
  // The inner half radius holds a quarter of the area.
  EXPECT_NEAR(static_cast<double>(inner) / count, 0.25, 0.02);
}

}  // namespace
}  // namespace gorvak::test
