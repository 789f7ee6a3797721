/*
 * Checks the weights BlendWeights gives nine clips for a point among their places, where each row
 * lists the expected weights in the order of kPlaces.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/BlendSpace.h"

namespace gorvak::test {
namespace {

// Standing at the centre, walks on a ring of 0.5 and runs on a ring of 1,
// in four directions.
const std::vector<glm::vec2> kPlaces = {{0.0f, 0.0f},  {0.0f, 0.5f},  {0.0f, 1.0f}, {0.5f, 0.0f},
                                        {1.0f, 0.0f},  {0.0f, -0.5f}, {0.0f, -1.0f}, {-0.5f, 0.0f},
                                        {-1.0f, 0.0f}};

TEST(BlendSpaceTest, WeightsFollowDirectionAndLength) {
  // Sine and cosine of 45 degrees. The point {half, half} has length 1 and so lies on the run
  // ring, where the two neighbouring runs share it evenly and no walk or standing clip may mix in.
  const float half = 0.70710678f;
  const struct {
    const char* what;
    glm::vec2 point;
    std::vector<float> weights;
  } cases[] = {
      {"standing", {0.0f, 0.0f}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"on a place", {0.5f, 0.0f}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"half way to a walk", {0.0f, 0.25f}, {0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0}},
      {"between a walk and a run", {0.0f, 0.75f}, {0, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0}},
      {"half way round the run ring: the runs alone", {half, half}, {0, 0, 0.5f, 0, 0.5f, 0, 0, 0, 0}},
      {"half way round the walk ring: the walks alone", {-0.5f * half, -0.5f * half}, {0, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0}},
      {"beyond the runs: the nearest run", {0.0f, 2.0f}, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const std::vector<float> weights = BlendWeights(kPlaces, c.point);
    // Stops here on a wrong count, as the loop below indexes both lists by the same number.
    ASSERT_EQ(weights.size(), c.weights.size()) << c.what;
    for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(weights[i], c.weights[i], 1e-4f) << c.what << ", clip " << i;
  }
}

}  // namespace
}  // namespace gorvak::test
