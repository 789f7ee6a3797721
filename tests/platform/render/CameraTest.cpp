/*
 * Asks cameras for numbers and never draws: a world point's place on the screen and the ray back
 * through it, the viewport rectangle in pixels, whether a layer at a distance is drawn, and the
 * order of working cameras. The fixture holds an engine for each test, and the cameras are objects
 * in its world, queried directly without stepping a frame.
 */
#include <gtest/gtest.h>

#include "platform/TestLayers.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace gorvak {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& lookAt) {
    GameObject* object = engine_.world().CreateObject("Camera");
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    return object->AddComponent<Camera>();
  }
  Engine engine_{EngineSettings{}};
};

TEST_F(CameraTest, APointAheadIsInTheMiddleOfTheScreenAndRightIsRight) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  // On a target of 200 by 100 the middle is (100, 50), and z gives the distance ahead, 10 m here.
  const glm::vec3 ahead = camera->WorldToScreenPoint({0, 0, 10}, 200, 100);
  EXPECT_NEAR(ahead.x, 100.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 50.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}, 200, 100).x, 100.0f);
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}, 200, 100).y, 50.0f);
}

TEST_F(CameraTest, AScreenPointsRayPassesThroughWhatIsDrawnThere) {
  Camera* camera = MakeCamera({3, 4, -5}, {0, 0, 0});
  const glm::vec3 target(1.5f, -0.5f, 2.0f);
  const glm::vec3 pixel = camera->WorldToScreenPoint(target, 320, 240);
  const ViewRay ray = camera->ScreenPointToRay(glm::vec2(pixel), 320, 240);
  // The direction is taken from the ray's own origin, so the ray may start anywhere on the line of
  // sight. Between unit vectors a dot product of 1 means the same direction.
  const glm::vec3 toTarget = glm::normalize(target - ray.origin);
  EXPECT_NEAR(glm::dot(toTarget, ray.direction), 1.0f, 1e-4f);
}

TEST_F(CameraTest, TheViewportRectangleIsClampedToTheTarget) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->rect = ViewportRect{0.5f, 0.25f, 1.0f, 0.5f};
  // On 200 by 100 the left edge is 0.5 * 200 = 100. A full width of 200 would reach 300, so it is
  // cut to the remaining 100. The aspect follows the cut rectangle: 100 / 50 = 2.
  const PixelRect pixels = camera->pixelRect(200, 100);
  EXPECT_EQ(pixels.x, 100);
  EXPECT_EQ(pixels.y, 25);
  EXPECT_EQ(pixels.width, 100);
  EXPECT_EQ(pixels.height, 50);
  EXPECT_FLOAT_EQ(camera->aspect(200, 100), 2.0f);
}

struct DrawCase {
  int layer;
  glm::vec3 point;
  bool spherical;
  bool drawn;
};

class CameraDrawsTest : public CameraTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(CameraDrawsTest, MaskAndLayerDistanceDecide) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->cullingMask = Layers::kEverything & ~Layers::Bit(TestLayers::kMap);
  camera->layerCullDistances[TestLayers::kEnemies] = 150.0f;
  camera->layerCullSpherical = GetParam().spherical;
  EXPECT_EQ(camera->Draws(GetParam().layer, GetParam().point), GetParam().drawn);
}

// Layers -1 and 32 lie just outside the 32 a mask has bits for, and must count as not drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraDrawsTest,
    ::testing::Values(DrawCase{TestLayers::kEnemies, {0, 0, 100}, true, true},
                      DrawCase{TestLayers::kEnemies, {0, 0, 200}, true, false},
                      DrawCase{TestLayers::kEnemies, {120, 0, 120}, true, false},  // 170 m away, 120 m ahead
                      DrawCase{TestLayers::kEnemies, {120, 0, 120}, false, true},
                      DrawCase{TestLayers::kBuildings, {0, 0, 900}, true, true},  // 0: the far plane decides
                      DrawCase{TestLayers::kMap, {0, 0, 10}, true, false}, DrawCase{-1, {0, 0, 10}, true, false},
                      DrawCase{32, {0, 0, 10}, true, false}));

TEST_F(CameraTest, WorkingCamerasComeLowestDepthFirst) {
  Camera* a = MakeCamera({0, 0, 0}, {0, 0, 1});
  Camera* b = MakeCamera({0, 0, 0}, {0, 0, 1});
  Camera* c = MakeCamera({0, 0, 0}, {0, 0, 1});
  a->depth = 2;
  b->depth = -1;
  c->depth = 0;
  // The list is static and compared whole, so a camera left over from another world would fail
  // this too.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c, a}));
  c->SetEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
  // The camera itself stays enabled here; its inactive object alone takes it off the list.
  b->gameObject().SetActive(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
}

}  // namespace
}  // namespace gorvak
