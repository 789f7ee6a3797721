/*
 * Checks how a quality name and the kind of build are turned into a renderer level, a switch for
 * the picture effects and culling distances. QualityLevel::For takes the build as arguments, so
 * one table covers desktop, web and phone. QualityLevel::ForSetting reads the running build
 * instead and therefore needs a GameState alive around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera/QualityLevel.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// One row per quality name and build: everything the name decides.
struct LevelCase {
  const char* quality;
  bool web;
  bool mobile;
  const char* hostLevel;
  bool postEffects;
  const char* cullingQuality;
  float layer11;
  float layer16;
};

class QualityLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(QualityLevelTest, TheNameDecidesLevelEffectsAndCulling) {
  const LevelCase& c = GetParam();
  const QualityLevel level = QualityLevel::For(c.quality, c.web, c.mobile);
  EXPECT_EQ(level.name, c.quality);
  EXPECT_EQ(level.hostLevel, c.hostLevel);
  EXPECT_EQ(level.postEffects, c.postEffects);
  EXPECT_EQ(level.cullingQuality, c.cullingQuality);
  EXPECT_FLOAT_EQ(level.cullingDistances[11], c.layer11);
  EXPECT_FLOAT_EQ(level.cullingDistances[16], c.layer16);
  EXPECT_FALSE(level.replaced);
  // Only layers 11 to 16 may get a distance of their own; a value outside that range would cull
  // objects the quality name has no say over.
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (layer < 11 || layer > 16) {
      EXPECT_FLOAT_EQ(level.cullingDistances[layer], 0.0f) << layer;
    }
  }
}

// The rows are named by index because "Fantastic" and "Simple" both occur twice, and gtest needs a
// unique name for each case.
INSTANTIATE_TEST_SUITE_P(
    Names, QualityLevelTest,
    ::testing::Values(LevelCase{"Fastest", false, false, "Fastest", false, "Fastest", 150, 75},
                      LevelCase{"Simple", false, false, "Simple", false, "Simple", 300, 150},
                      LevelCase{"Fantastic", false, false, "Fantastic", true, "Fantastic", 0, 0},
                      LevelCase{"Fantastic", true, false, "WebGLFantastic", true, "Fastest", 150, 75},
                      LevelCase{"Simple", false, true, "Simple", false, "Fastest", 150, 75},
                      LevelCase{"Beautiful", false, false, "Beautiful", false, "Beautiful", 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The setting is read on the running build: a desktop one, from fresh state.
class QualitySettingTest : public ::testing::Test {
 protected:
  GameState gameState_;
};

TEST_F(QualitySettingTest, ANameWithoutARendererLevelIsReplacedByTheDefault) {
  const QualityLevel fantastic = QualityLevel::ForSetting("Fantastic");
  EXPECT_FALSE(fantastic.replaced);
  EXPECT_TRUE(fantastic.postEffects);
  const QualityLevel ultra = QualityLevel::ForSetting("Ultra");
  EXPECT_TRUE(ultra.replaced);
  // The name is replaced as well as the level, so code that reads it later never meets "Ultra".
  // The 300 below equals layer 11 in the desktop "Simple" row.
  EXPECT_EQ(ultra.name, QualityLevel::kDefault);
  EXPECT_EQ(ultra.hostLevel, QualityLevel::kDefault);
  EXPECT_FLOAT_EQ(ultra.cullingDistances[11], 300.0f);
}

}  // namespace
}  // namespace gorvak::test
