/*
 * Gives rendering tests a real engine with a small off-screen window, helpers that fill its world,
 * and the pixels of a drawn frame. SetUp puts the static settings in a known state, builds the
 * engine, then adds the renderer and the capture service; the engine owns both and the fixture
 * keeps plain pointers to them. A test places a camera and shapes, draws with Frame, reads points
 * with Probe and compares them with Near. TearDown destroys the engine and puts the static
 * settings back for the next test.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

namespace gorvak::testing {

// A small window through SDL's off-screen driver and the software OpenGL
// renderer, with the rendering service. No context means a failing test:
// the machines that run these always have the software renderer.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    // Must come before the engine is built, because SDL reads this variable when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RenderSettings::Reset();
    QualitySettings::SetQualityLevel(QualitySettings::Find("Simple"));
    EngineSettings settings;
    settings.headless = false;
    settings.width = kWidth;
    settings.height = kHeight;
    engine_ = std::make_unique<Engine>(settings);
    renderer_ = &engine_->AddSystem(std::make_unique<Renderer>(engine_->window()));
    // A failed ASSERT leaves SetUp at once with capture_ still null. GoogleTest then skips the
    // test body but still runs TearDown, which touches neither pointer.
    ASSERT_TRUE(renderer_->hasGpu()) << "no OpenGL context through the off-screen driver";
    capture_ = &engine_->AddSystem(std::make_unique<ScreenCapture>(engine_->window()));
    capture_->SetKeepFrames(true);
  }

  void TearDown() override {
    engine_.reset();
    RenderSettings::Reset();
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
  }

  World& world() { return engine_->world(); }

  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& lookAt, CameraClear clear = CameraClear::SolidColor) {
    GameObject* object = world().CreateObject("Camera");
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    Camera* camera = object->AddComponent<Camera>();
    camera->clearFlags = clear;
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    return camera;
  }

  MeshRenderer* MakeShape(PrimitiveType type, const glm::vec3& position, const Color& color, int layer = 0,
                          bool lit = false, float scale = 1.0f) {
    GameObject* object = world().CreateObject("Shape");
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(glm::vec3(scale));
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(type));
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    // Each shape gets a material of its own, so a test can recolour one shape without changing
    // another.
    auto material = std::make_shared<Material>("Test");
    material->color = color;
    material->lit = lit;
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  Light* MakeSun(const glm::vec3& eulerDegrees, float intensity = 1.0f) {
    GameObject* object = world().CreateObject("SunLight");
    object->transform().SetEulerAngles(eulerDegrees);
    Light* light = object->AddComponent<Light>();
    light->color = Color(1.0f);
    light->intensity = intensity;
    return light;
  }

  // Draws a frame and gives its pixels.
  const Image& Frame() {
    engine_->Step();
    return capture_->lastFrame();
  }

  // x from the left and y from the top, as shares of the frame.
  static Color Probe(const Image& image, float x, float y) {
    // The share is taken of the last index, not of the size, so 1.0 stays inside the image: at 160
    // pixels wide, 1.0 reads column 159 and 0.5 reads 79 (79.5 cut down).
    return image.At(static_cast<int>(x * (image.width - 1)), static_cast<int>(y * (image.height - 1)));
  }

  std::unique_ptr<Engine> engine_;
  Renderer* renderer_ = nullptr;
  ScreenCapture* capture_ = nullptr;
};

// Compares red, green and blue and ignores alpha. A difference equal to the tolerance passes; the
// first channel beyond it fails with both whole colours in the message.
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.04f) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(actual[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                           << ") is not near (" << expected.r << ", " << expected.g << ", "
                                           << expected.b << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace gorvak::testing
