/*
 * Applies the quality, platform and full-screen settings through Options and checks what reaches
 * the quality level, the camera and the application. The parameterized cases change a camera that
 * already exists, while the camera tests apply the settings first and then make a new camera,
 * which has to pick them up. The quality level and the application's state are reached through
 * static calls and are not part of the fixture's camera, so the tests set them back when they
 * finish.
 */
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

// The level is the name that ends up applied. It differs from the quality for a web build and for
// a name that is not known.
struct QualityCase {
  const char* quality;
  bool web;
  const char* level;
  bool postEffects;
  bool warned;
  float enemies;   // culling distance of layer 11
  float vehicles;  // and of layer 15
};

// A camera without effects gives false for either state, so a check cannot pass merely because
// there was nothing to look at.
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
  // Start from the other side, so every switch is seen to happen.
  QualitySettings::SetQualityLevel(QualitySettings::Find(std::string(c.level) == "Fastest" ? "Fantastic" : "Fastest"));
  // The effects start in the opposite state, so a call that left them alone would fail the check
  // below.
  CameraManager::Get().SetPostProcessingEffects(!c.postEffects);
  lens().layerCullSpherical = false;
  // No case expects a distance of 1, so a value left over from here shows up as a failure.
  lens().layerCullDistances.fill(1.0f);
  LogCapture log;
  Options::SetVisuals();
  EXPECT_EQ(QualitySettings::current().name, c.level);
  EXPECT_TRUE(EffectsAre(*camera_, c.postEffects));
  EXPECT_TRUE(lens().layerCullSpherical);
  EXPECT_FLOAT_EQ(lens().layerCullDistances[11], c.enemies);
  EXPECT_FLOAT_EQ(lens().layerCullDistances[15], c.vehicles);
  // Layer 13 gets no distance in these cases, yet it must go from 1 to 0: the whole table is
  // rewritten, not just the layers with a distance.
  EXPECT_FLOAT_EQ(lens().layerCullDistances[13], 0.0f);
  EXPECT_TRUE(log.Contains(std::string("[Options] SetVisuals quality: ") + c.quality));
  EXPECT_EQ(log.Contains(LogLevel::Warning, "Unknown quality setting!"), c.warned);
  EXPECT_EQ(Data::Get().quality, c.quality);  // the player's setting is kept
}

// An unknown name, which includes "fantastic" in lower case, warns and is treated as "Simple". On
// a web build the two rules combine: "Ultra" takes the level WebGLSimple but culls at 150 and 275,
// the distances of "Fastest".
INSTANTIATE_TEST_SUITE_P(Qualities, SetVisualsTest,
                         ::testing::Values(QualityCase{"Fastest", false, "Fastest", false, false, 150, 275},
                                           QualityCase{"Simple", false, "Simple", false, false, 300, 700},
                                           QualityCase{"Fantastic", false, "Fantastic", true, false, 0, 0},
                                           // A web build culls as "Fastest" whatever the quality.
                                           QualityCase{"Fantastic", true, "WebGLFantastic", true, false, 150, 275},
                                           QualityCase{"Ultra", false, "Simple", false, true, 300, 700},
                                           QualityCase{"fantastic", false, "Simple", false, true, 300, 700},
                                           QualityCase{"Ultra", true, "WebGLSimple", false, true, 150, 275}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

using SetVisualsCameraTest = CameraFixture;

// The camera of the next level scene takes what the visual settings applied,
// also when the player's setting was not a quality level.
TEST_F(SetVisualsCameraTest, ACameraMadeLaterTakesTheQualityApplied) {
  // This is an unknown name, so the distances expected below are those of "Simple", such as 300
  // for layer 11.
  Data::Get().quality = "Ultra";
  Options::SetVisuals();
  // Resetting the manager makes AddCamera build a new camera. SetVisuals is not called again, so
  // the distances must come from what it applied before.
  CameraManager::Get().Reset();
  CameraManager::Get().Initialize();
  GameObject* next = CameraManager::Get().AddCamera();
  ASSERT_NE(next, nullptr);
  const Camera& nextLens = *next->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(nextLens.layerCullDistances[11], 300.0f);
  EXPECT_FLOAT_EQ(nextLens.layerCullDistances[16], 150.0f);
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

// "Platform" WebGL is a web build for the renderer's level and the camera
// alike.
TEST_F(SetVisualsCameraTest, TheWebPlatformChoosesTheWebLevelAndThePlainCamera) {
  // Here the web build is chosen by the platform name, where the parameterized cases use the
  // testWebGL flag.
  Data::Get().platform = "WebGL";
  Data::Get().quality = "Fantastic";
  Options::SetVisuals();
  EXPECT_EQ(QualitySettings::current().name, "WebGLFantastic");
  CameraManager::Get().Reset();
  CameraManager::Get().Initialize();
  GameObject* web = CameraManager::Get().AddCamera();
  ASSERT_NE(web, nullptr);
  // A camera made for the web has no effect components at all. In the parameterized web cases the
  // camera exists before the flag is set, so there its effects are switched on or off instead.
  EXPECT_TRUE(web->GetComponents<PostEffect>().empty());
  EXPECT_FLOAT_EQ(web->GetComponent<Camera>()->layerCullDistances[11], 150.0f);
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

// The toggle takes no argument and turns round the current state, so the application is reset
// first to make the first call enter full screen.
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
