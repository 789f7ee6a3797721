/*
 * Checks that CameraManager carries the chosen quality over to camera objects: which picture
 * effects run and how far each layer is drawn. Cameras that exist already are changed through
 * SetPostProcessingEffects and SetCullingDistances, while AddCamera applies the current quality to
 * a new one. Where no picture result tells enough, the tests read the manager's log, so a
 * LogCapture has to be created before the call it should record.
 */
#include <array>

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "platform/core/Log.h"
#include "platform/render/PostEffects.h"

namespace gorvak::test {
namespace {

using QualityTest = CameraFixture;

// True only if the camera has at least one effect and all of them are in the wanted state. An
// object without effects gives false for both states, so a missing component can't pass as
// switched off.
bool AllEffects(GameObject& aCamera, bool anEnabled) {
  const auto effects = aCamera.GetComponents<PostEffect>();
  if (effects.empty()) return false;
  for (const PostEffect* effect : effects) {
    if (effect->enabled() != anEnabled) return false;
  }
  return true;
}

struct EffectsCase {
  const char* quality;
  bool on;
};

class PostEffectsByQualityTest : public CameraFixture, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(PostEffectsByQualityTest, OnlyFantasticTurnsThePictureEffectsOn) {
  // The effects are turned on first, so the rows that expect them off prove a real change and not
  // just the state the camera started in.
  CameraManager::Get().SetPostProcessingEffects(true);
  Data::Get().quality = GetParam().quality;
  CameraManager::Get().SetPostProcessingEffects(Data::Get().quality == "Fantastic");
  EXPECT_TRUE(AllEffects(*camera_, GetParam().on));
}

INSTANTIATE_TEST_SUITE_P(Qualities, PostEffectsByQualityTest,
                         ::testing::Values(EffectsCase{"Fastest", false}, EffectsCase{"Simple", false},
                                           EffectsCase{"Fantastic", true}),
                         [](const auto& info) { return std::string(info.param.quality); });

TEST_F(QualityTest, ANewCameraTakesTheEffectsOfTheCurrentQuality) {
  CameraManager::Get().Initialize();
  // The quality is set after Initialize and before AddCamera, which shows that it is read when the
  // camera is made and not remembered from the start.
  Data::Get().quality = "Fantastic";
  GameObject* fantastic = CameraManager::Get().AddCamera();
  EXPECT_TRUE(AllEffects(*fantastic, true));
}

TEST_F(QualityTest, PhonesUseThePlainCamera) {
  GameData::Get().mobile = true;
  CameraManager::Get().Initialize();
  GameObject* phone = CameraManager::Get().AddCamera();
  // AllEffects would give false here for either state, so the test looks at the empty list itself.
  EXPECT_TRUE(phone->GetComponents<PostEffect>().empty());
  EXPECT_NE(phone->GetComponent<Camera>(), nullptr);
}

struct CullingCase {
  const char* quality;
  // Index 0 stands for layer 11 and index 5 for layer 16. For "Fastest" that means 150 on layer
  // 11, 500 on layer 12, 0 on layer 13 and 75 on layer 16.
  std::array<float, 6> layers11To16;
};

class CullingByQualityTest : public CameraFixture, public ::testing::WithParamInterface<CullingCase> {};

TEST_P(CullingByQualityTest, CullingDistancesFollowTheQuality) {
  LogCapture log;
  CameraManager::Get().SetCullingDistances(GetParam().quality);
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           std::string("[CameraManager] SetCullingDistances. Quality = ") + GetParam().quality));
  EXPECT_TRUE(lens().layerCullSpherical);
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    const float expected = layer >= 11 && layer <= 16 ? GetParam().layers11To16[layer - 11] : 0.0f;
    EXPECT_FLOAT_EQ(lens().layerCullDistances[layer], expected) << "layer " << layer;
  }
}

INSTANTIATE_TEST_SUITE_P(Qualities, CullingByQualityTest,
                         ::testing::Values(CullingCase{"Fastest", {150, 500, 0, 200, 275, 75}},
                                           CullingCase{"Simple", {300, 750, 0, 500, 700, 150}},
                                           CullingCase{"Fantastic", {0, 0, 0, 0, 0, 0}},
                                           CullingCase{"Beautiful", {0, 0, 0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.quality); });

TEST_F(QualityTest, APhoneCullsAsFastestWhateverItIsAsked) {
  GameData::Get().mobile = true;
  LogCapture log;
  CameraManager::Get().SetCullingDistances("Simple");
  // The log names the quality that was applied, not the one asked for. Layer 11 agrees with it:
  // 150, where "Simple" would give 300.
  EXPECT_TRUE(log.Contains("[CameraManager] SetCullingDistances. Quality = Fastest"));
  EXPECT_FLOAT_EQ(lens().layerCullDistances[11], 150.0f);
}

TEST_F(QualityTest, ACameraObjectWithoutItsLensStillLogsTheQuality) {
  GameObject* bare = world().CreateObject("Bare");
  LogCapture log;
  CameraManager::Get().SetCullingDistances(bare, "Simple");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[CameraManager] SetCullingDistances. Quality = Simple"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bare has no camera component"));
}

struct IgnoredCase {
  const char* name;
  bool initialized;
  bool withCameras;
};

class IgnoredQualityCallTest : public CameraFixture, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredQualityCallTest, QualityCallsBeforeInitializeOrWithoutCamerasAreIgnored) {
  // This call is made while the manager still works and leaves the "Simple" distances on the lens.
  // If the later "Fastest" call got through, layer 11 would drop from 300 to 150 and show it.
  CameraManager::Get().SetCullingDistances("Simple");
  const auto before = lens().layerCullDistances;
  CameraManager::Get().initialized = GetParam().initialized;
  if (!GetParam().withCameras) CameraManager::Get().cameraList.clear();
  // Capturing starts only now, because the first call logs the very text that must be absent
  // below.
  LogCapture log;
  CameraManager::Get().SetCullingDistances("Fastest");
  CameraManager::Get().SetPostProcessingEffects(true);
  EXPECT_FALSE(log.Contains("SetCullingDistances"));
  EXPECT_EQ(lens().layerCullDistances, before);
  EXPECT_TRUE(AllEffects(*camera_, false));
}

INSTANTIATE_TEST_SUITE_P(Calls, IgnoredQualityCallTest,
                         ::testing::Values(IgnoredCase{"BeforeInitialize", false, true},
                                           IgnoredCase{"WithoutCameras", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvak::test
