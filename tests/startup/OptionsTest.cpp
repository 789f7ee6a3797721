#include <string>

#include <gtest/gtest.h>

#include "camera/CameraFixture.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/PostEffects.h"
#include "platform/render/QualitySettings.h"
#include "startup/GameState.h"
#include "startup/Options.h"

namespace gorvak::test {
namespace {

struct QualityCase {
  const char* quality;
  bool web;
  const char* level;
  bool postEffects;
  bool warned;
};

bool EffectsAre(GameObject& aCamera, bool anEnabled) {
  const auto effects = aCamera.GetComponents<PostEffect>();
  if (effects.empty()) return false;
  for (const PostEffect* effect : effects) {
    if (effect->enabled() != anEnabled) return false;
  }
  return true;
}

class SetVisualsTest : public CameraFixture, public ::testing::WithParamInterface<QualityCase> {
 protected:
  void TearDown() override {
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
    CameraFixture::TearDown();
  }
};

TEST_P(SetVisualsTest, TheQualityNameChoosesLevelEffectsAndCulling) {
  const QualityCase& c = GetParam();
  Data::Get().quality = c.quality;
  GameData::Get().testWebGL = c.web;
  // Start from the other side, so both switches are seen to happen.
  QualitySettings::SetQualityLevel(QualitySettings::Find(std::string(c.level) == "Fastest" ? "Fantastic" : "Fastest"));
  CameraManager::Get().SetPostProcessingEffects(!c.postEffects);
  LogCapture log;
  Options::SetVisuals();
  EXPECT_EQ(QualitySettings::current().name, c.level);
  EXPECT_TRUE(EffectsAre(*camera_, c.postEffects));
  EXPECT_TRUE(log.Contains(std::string("[Options] SetVisuals quality: ") + c.quality));
  EXPECT_EQ(log.Contains(LogLevel::Warning, "Unknown quality setting!"), c.warned);
  EXPECT_EQ(Data::Get().quality, c.quality);  // the player's setting is kept
}

INSTANTIATE_TEST_SUITE_P(Qualities, SetVisualsTest,
                         ::testing::Values(QualityCase{"Fastest", false, "Fastest", false, false},
                                           QualityCase{"Simple", false, "Simple", false, false},
                                           QualityCase{"Fantastic", false, "Fantastic", true, false},
                                           QualityCase{"Fantastic", true, "WebGLFantastic", true, false},
                                           QualityCase{"Ultra", false, "Simple", false, true},
                                           QualityCase{"fantastic", false, "Simple", false, true},
                                           QualityCase{"Ultra", true, "WebGLSimple", false, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ToggleFullScreenTest, EntersAtTheGlobalsResolutionAndLeavesAgain) {
  GameState gameState;
  Application::Reset();
  Data::Get().fullScreenWidth = 1600;
  Data::Get().fullScreenHeight = 900;
  Options::ToggleFullScreen();
  EXPECT_TRUE(Application::fullScreen());
  EXPECT_EQ(Application::resolution(), (Resolution{1600, 900}));
  Options::ToggleFullScreen();
  EXPECT_FALSE(Application::fullScreen());
  Application::Reset();
}

}  // namespace
}  // namespace gorvak::test
