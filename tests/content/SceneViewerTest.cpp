/*
 * Starts the scene viewer on a shipped scene and steers its free camera through the virtual input,
 * one engine step at a time. Axes and buttons set on that input keep their value over the
 * following steps until they are cleared or released, and the tests read the outcome from the
 * camera's transform and yaw. A second test asks for an unknown scene and expects a refusal, a
 * logged error and no camera.
 */
#include <glm/gtc/epsilon.hpp>

#include "CityFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/resources/SceneViewer.h"

namespace gorvak::test {
namespace {

using SceneViewerTest = CityFixture;

TEST_F(SceneViewerTest, FliesOverTheSceneWithTheMoveAndLookInputs) {
  StartEngine(false);
  SceneManager::Reset();
  ASSERT_TRUE(StartSceneViewer(world(), "Game"));
  engine->Step();
  GameObject* viewer = world().Find("SceneViewerCamera");
  ASSERT_NE(viewer, nullptr) << "the camera survives the scene load";
  EXPECT_NE(viewer->GetComponent<Camera>(), nullptr);
  EXPECT_NE(world().Find("Buildings"), nullptr);
  engine->Step();
  const glm::vec3 start = viewer->transform().position();
  const glm::vec3 forward = viewer->transform().forward();

  VirtualInput* input = Input::Virtual();
  ASSERT_NE(input, nullptr);
  input->SetAxis("Vertical", 1.0f);
  for (int frame = 0; frame < 60; ++frame) engine->Step();
  input->ClearAxis("Vertical");
  const glm::vec3 moved = viewer->transform().position() - start;
  EXPECT_NEAR(glm::dot(moved, forward), 20.0f, 1.0f) << "a second ahead at 20 m/s";
  // Takes away the part of the path along the starting direction; what is left is sideways drift,
  // which must be nearly nothing.
  EXPECT_NEAR(glm::length(moved - forward * glm::dot(moved, forward)), 0.0f, 0.01f);

  // Looking round only while the look button is held.
  const float yaw = viewer->GetComponent<FreeCamera>()->yaw();
  input->SetAxis("Mouse X", 5.0f);
  engine->Step();
  EXPECT_FLOAT_EQ(viewer->GetComponent<FreeCamera>()->yaw(), yaw);
  input->PressButton("Fire2");
  engine->Step();
  EXPECT_NE(viewer->GetComponent<FreeCamera>()->yaw(), yaw);
  // Lets go of the look button and the mouse axis, so that neither stays set on the virtual input.
  input->ReleaseAll();
}

TEST_F(SceneViewerTest, AnUnknownSceneIsRefused) {
  StartEngine(false);
  LogCapture log;
  EXPECT_FALSE(StartSceneViewer(world(), "Atlantis"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[SceneViewer] No scene named Atlantis"));
  EXPECT_EQ(world().Find("SceneViewerCamera"), nullptr);
}

}  // namespace
}  // namespace gorvak::test
