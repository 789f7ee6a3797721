/*
 * Steps the SkyboxCamera prefab beside the main camera and checks that the sky copies the main
 * view's rotation, field of view and screen rectangle, but not its position. The copy is made
 * during a frame, not at the moment of a change, so tests that expect one run Frames(1) before
 * they look. The order in which the two cameras were made matters, so one test makes the main
 * camera anew after the sky camera. The main camera can also go and be replaced, and the sky
 * camera has to find the new one by itself.
 */
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "camera/SkyboxCameraScript.h"
#include "data/GameLayers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak::test {
namespace {

class SkyCameraTest : public CameraFixture {
 protected:
  // A main camera made after the sky camera steps after it in each frame.
  void ReplaceMainCamera() {
    CameraManager::Get().Reset();
    Frames(1);
    CameraManager::Get().Initialize();
    camera_ = CameraManager::Get().AddCamera();
  }

  GameObject* SkyCamera(float aHeight) {
    GameObject* sky = world().Instantiate(*ResourceStore::LoadTemplate("Prefabs/Cameras/SkyboxCamera"));
    sky->GetComponent<SkyboxCameraScript>()->verticalOffset = aHeight;
    return sky;
  }
};

// The sky camera is made before the main camera moves in the frame, as a
// scene's sky camera usually is; it still shows this frame's view.
TEST_F(SkyCameraTest, TheSkyCameraTakesTheMainCamerasViewAfterEachFrame) {
  GameObject* sky = SkyCamera(12.0f);
  ReplaceMainCamera();
  GameObject* hero = Hero(glm::vec3(40.0f, 0.0f, 0.0f));
  CameraManager::Get().UpdateSettings("Near", hero);
  Frames(1);
  for (const float yaw : {0.0f, 35.0f, 120.0f}) {
    hero->transform().SetPosition(glm::vec3(40.0f + yaw, 0.0f, 0.0f));
    CameraManager::Get().UpdateSetting("fov", CameraValue(40.0f + yaw * 0.1f));
    follow().cameraTarget->transform().SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    Frames(1);
    // q and -q are the same rotation, so the dot product may be 1 or -1 when the views agree;
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(sky->transform().rotation(), view().rotation())), 1.0f, 1e-5f) << yaw;
    EXPECT_FLOAT_EQ(sky->GetComponent<Camera>()->fieldOfView, lens().fieldOfView);
    // The hero has moved to x 40, 75 and then 160, yet the sky camera stays above the origin at
    // its own height.
    EXPECT_TRUE(Near3(sky->transform().position(), glm::vec3(0.0f, 12.0f, 0.0f)));
  }
}

TEST_F(SkyCameraTest, TheSkyCameraTakesTheScreenRectangle) {
  GameObject* sky = SkyCamera(0.0f);
  lens().rect = ViewportRect{0.25f, 0.0f, 0.5f, 1.0f};
  Frames(1);
  EXPECT_FLOAT_EQ(sky->GetComponent<Camera>()->rect.x, 0.25f);
  EXPECT_FLOAT_EQ(sky->GetComponent<Camera>()->rect.width, 0.5f);
}

TEST_F(SkyCameraTest, AfterTheMainCameraIsReplacedTheSkyCameraFindsTheNewOne) {
  GameObject* sky = SkyCamera(0.0f);
  Frames(1);
  CameraManager::Get().Reset();
  // This frame runs between the reset and the new camera, so the sky camera must get through it
  // without a main camera in the manager.
  Frames(1);
  CameraManager::Get().Initialize();
  GameObject* replacement = CameraManager::Get().AddCamera();
  replacement->GetComponent<Camera>()->fieldOfView = 33.0f;
  replacement->transform().SetEulerAngles(glm::vec3(0.0f, 77.0f, 0.0f));
  CameraManager::Get().UpdateSettings("Still");
  Frames(1);
  EXPECT_EQ(sky->GetComponent<SkyboxCameraScript>()->parentCamera.get(), replacement->GetComponent<Camera>());
  EXPECT_FLOAT_EQ(sky->GetComponent<Camera>()->fieldOfView, 33.0f);
}

TEST_F(SkyCameraTest, TheSkyIsDrawnFirstAndOnlyByTheSkyCamera) {
  GameObject* sky = SkyCamera(0.0f);
  const Camera& skyLens = *sky->GetComponent<Camera>();
  EXPECT_LT(skyLens.depth, lens().depth);
  EXPECT_EQ(skyLens.cullingMask, Layers::Bit(GameLayers::kSkybox));
  EXPECT_EQ(lens().cullingMask & Layers::Bit(GameLayers::kSkybox), 0u);
  EXPECT_EQ(lens().clearFlags, CameraClear::Depth);
}

TEST_F(SkyCameraTest, ASceneFileSetsTheSkyCamerasHeight) {
  const ComponentField* field = ComponentRegistry::FindField("SkyboxCameraScript", "verticalOffset");
  ASSERT_NE(field, nullptr);
  GameObject* sky = SkyCamera(0.0f);
  field->set(*sky->GetComponent<SkyboxCameraScript>(), FieldValue::Float(25.0f));
  Frames(1);
  EXPECT_TRUE(Near3(sky->transform().position(), glm::vec3(0.0f, 25.0f, 0.0f)));
}

}  // namespace
}  // namespace gorvak::test
