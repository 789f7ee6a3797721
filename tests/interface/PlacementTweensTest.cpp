/*
 * Puts tween components on objects in a small world and checks the values they leave on
 * rectangles, transforms and cameras. Tests call Advance or Sample themselves, so a tween moves by
 * exactly the steps it is given. The order is the same for most objects: switch the object off,
 * add the tween, set its ends, switch the object on, then advance. The shared box starts switched
 * off for that reason, and a finished tween is disabled before the next one goes on the same
 * object.
 */
#include <gtest/gtest.h>

#include "interface/KTweenFOV.h"
#include "interface/KTweenHeight.h"
#include "interface/KTweenRotation.h"
#include "interface/KTweenScale.h"
#include "interface/KTweenSize.h"
#include "interface/KTweenTransformCamera.h"
#include "interface/KTweenWidth.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gorvak::test {
namespace {

// The box sits below a canvas and is rebuilt for each test. The pointers are borrowed from the
// engine's world and are not deleted here.
class PlacementTweensTest : public ::testing::Test {
 protected:
  PlacementTweensTest() {
    GameObject* root = engine.world().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    object = engine.world().CreateObject("Box", root);
    rect = object->AddComponent<RectTransform>();
    // The last pair is the size. The 30 is what the width test reads back as the side its tween
    // must leave alone.
    rect->Place(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(40, 30));
    object->SetActive(false);
  }

  // Switches the object on and runs half a second of a one-second tween.
  void PlayHalf(KTweener& tween) {
    object->SetActive(true);
    // Four steps of 0.125 add up to exactly 0.5 in binary floating point, so the midpoints can be
    // compared closely.
    for (int i = 0; i < 4; ++i) tween.Advance(0.125f);
  }

  Engine engine{EngineSettings{}};
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(PlacementTweensTest, WidthHeightAndSizeChangeOnlyTheirSide) {
  auto* width = object->AddComponent<KTweenWidth>();
  width->from = 100;
  width->to = 200;
  PlayHalf(*width);
  EXPECT_FLOAT_EQ(rect->size().x, 150);
  EXPECT_FLOAT_EQ(rect->size().y, 30);
  // Disabled so that switching the object on for the height tween does not bring this one on too
  // and have it write the width again.
  width->SetEnabled(false);
  // Tweens take their ends when they come on, so each is set up while the object is off.
  object->SetActive(false);
  auto* height = object->AddComponent<KTweenHeight>();
  height->from = 0;
  height->to = 60;
  object->SetActive(true);
  // Two steps are a quarter of the way: 0 + 60 * 0.25 = 15. The width still reads 150 from the
  // tween before.
  for (int i = 0; i < 2; ++i) height->Advance(0.125f);
  EXPECT_FLOAT_EQ(rect->size().y, 15);
  EXPECT_FLOAT_EQ(rect->size().x, 150);
  height->SetEnabled(false);
  object->SetActive(false);
  auto* size = object->AddComponent<KTweenSize>();
  size->from = glm::vec2(10, 10);
  size->to = glm::vec2(30, 50);
  object->SetActive(true);
  size->Sample(2.0f);  // clamped: lands on the end
  EXPECT_EQ(rect->size(), glm::vec2(30, 50));
}

TEST_F(PlacementTweensTest, RotationBlendsWorldAnglesEachOnItsOwn) {
  // Under a turned parent, so world and local angles differ.
  GameObject* turret = engine.world().CreateObject("Turret");
  // If the tween wrote local angles, the barrel would end up 45 degrees off and the dot product
  // would drop to cos(22.5°), about 0.92.
  turret->transform().SetEulerAngles(glm::vec3(0, 45, 0));
  GameObject* barrel = engine.world().CreateObject("Barrel", turret);
  barrel->SetActive(false);
  auto* turn = barrel->AddComponent<KTweenRotation>();
  turn->from = glm::vec3(0, 0, 0);
  turn->to = glm::vec3(40, 100, 20);
  const auto facing = [&](const glm::vec3& angles) {
    // The dot product of two unit quaternions is 1 or -1 for the same rotation, since q and -q
    // turn alike, hence the abs. The bound of 0.9999 leaves room for about 1.6 degrees.
    return std::abs(glm::dot(barrel->transform().rotation(), EulerDegreesToQuat(angles)));
  };
  barrel->SetActive(true);
  EXPECT_GT(facing(glm::vec3(0)), 0.9999f) << "the start shows at once";
  for (int i = 0; i < 4; ++i) turn->Advance(0.125f);
  // Each angle halfway, not a blend of the two rotations.
  EXPECT_GT(facing(glm::vec3(20, 50, 10)), 0.9999f);
  for (int i = 0; i < 4; ++i) turn->Advance(0.125f);
  EXPECT_GT(facing(glm::vec3(40, 100, 20)), 0.9999f);
  // Eight steps make the full second, and the tween has switched itself off at its end.
  EXPECT_FALSE(turn->enabled());
}

TEST_F(PlacementTweensTest, ScaleAndTransformBlendBetweenTheirEnds) {
  auto* scale = object->AddComponent<KTweenScale>();
  scale->from = glm::vec3(1);
  scale->to = glm::vec3(3);
  PlayHalf(*scale);
  EXPECT_EQ(object->transform().localScale(), glm::vec3(2));
  scale->SetEnabled(false);

  GameObject* a = engine.world().CreateObject("A");
  GameObject* b = engine.world().CreateObject("B");
  a->transform().SetPosition(glm::vec3(0, 0, 0));
  b->transform().SetPosition(glm::vec3(10, 20, 0));
  b->transform().SetLocalScale(glm::vec3(3));
  GameObject* mover = engine.world().CreateObject("Mover");
  mover->SetActive(false);
  auto* move = mover->AddComponent<KTweenTransform>();
  move->from = a;
  move->to = b;
  mover->SetActive(true);
  // A quarter of the way from A to B: x is 2.5 of 10, y is 5 of 20, and the scale is 1 + 2 * 0.25
  // = 1.5.
  for (int i = 0; i < 2; ++i) move->Advance(0.125f);
  EXPECT_NEAR(mover->transform().position().x, 2.5f, 1e-5);
  EXPECT_NEAR(mover->transform().position().y, 5.0f, 1e-5);
  EXPECT_NEAR(mover->transform().localScale().x, 1.5f, 1e-5);
}

TEST_F(PlacementTweensTest, CameraTweensBlendTheLensAndNeedACamera) {
  LogCapture log;
  // The box has no Camera, so the tween must report that and survive an Advance.
  auto* lost = object->AddComponent<KTweenFOV>();
  object->SetActive(true);
  lost->Advance(0.125f);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Box is missing a Camera, Tween requires Camera component to do it's job."));

  GameObject* near = engine.world().CreateObject("Near");
  near->AddComponent<Camera>()->fieldOfView = 30;
  GameObject* far = engine.world().CreateObject("Far");
  Camera* farCamera = far->AddComponent<Camera>();
  farCamera->fieldOfView = 90;
  farCamera->farClipPlane = 2000;
  GameObject* view = engine.world().CreateObject("View");
  Camera* camera = view->AddComponent<Camera>();
  view->SetActive(false);
  auto* shot = view->AddComponent<KTweenTransformCamera>();
  shot->from = near;
  shot->to = far;
  view->SetActive(true);
  // The start is on the lens as soon as the object comes on, before a single Advance.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
  for (int i = 0; i < 4; ++i) shot->Advance(0.125f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
  // Near keeps its default far plane, and 1500 as the midpoint to 2000 means that default is 1000.
  EXPECT_FLOAT_EQ(camera->farClipPlane, 1500);

  // Both tweens write the field of view, so the shot has to be off before the view comes on again
  // with the zoom.
  shot->SetEnabled(false);
  view->SetActive(false);
  auto* zoom = view->AddComponent<KTweenFOV>();
  zoom->from = 40;
  zoom->to = 20;
  view->SetActive(true);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  // Sample goes straight to a point of the way. The range falls here: 40 - 20 * 0.25 = 35.
  zoom->Sample(0.25f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
}

}  // namespace
}  // namespace gorvak::test
