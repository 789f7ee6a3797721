/*
 * Renders one small scene under different ambient styles and compares the pictures that come out,
 * by mean brightness or byte for byte. SetUp starts an engine with a real window, renderer and
 * screenshot system, and BuildCorner fills its world with ground, two blocks, a sun, a sky dome
 * and the cameras. Shot then applies a style, has the next frame saved as a PNG and reads it back.
 * The view stays the same between shots, so a difference in the pictures comes from the style.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "data/GameLayers.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/ResourceStore.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// The same view of a street corner, drawn off-screen through the software
// renderer under the shipped styles and saved by the renderer's screenshot.
class AmbientScreenshotTest : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  // The order matters: the video driver has to be chosen before the engine opens its window, and
  // the data has to be loaded before cameras and styles are looked up by name. The render settings
  // are static and outlive a test, so they are reset here as well as in TearDown.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Data::Get().Initialize(ReadAsset("Texts/Globals.txt"), ReadAsset("SharedData.txt"));
    Data::Get().quality = "Simple";
    RenderSettings::Reset();
    QualitySettings::SetQualityLevel(QualitySettings::Find("Simple"));
    EngineSettings settings;
    settings.headless = false;
    settings.width = 160;
    settings.height = 120;
    engine_ = std::make_unique<Engine>(settings);
    // AddSystem takes ownership and gives back a reference, so renderer_ and capture_ are borrowed
    // pointers that end with engine_.
    renderer_ = &engine_->AddSystem(std::make_unique<Renderer>(engine_->window()));
    // A failed ASSERT leaves SetUp at this point and the test body is skipped, but TearDown still
    // runs, so it has to cope with a world that was never built.
    ASSERT_TRUE(renderer_->hasGpu()) << "no OpenGL context through the off-screen driver";
    capture_ = &engine_->AddSystem(std::make_unique<ScreenCapture>(engine_->window()));
    RegisterHostClasses();
    RegisterCameraClasses();
    BuildCorner();
  }

  // The camera manager lets go of its cameras first, while the world they live in still exists;
  // only then does the engine go. The static settings are put back last for whichever test runs
  // next.
  void TearDown() override {
    CameraManager::Get().Reset();
    CameraManager::Get().activeCamera.reset();
    CameraManager::Get().activeCameraScript.reset();
    CameraManager::Get().activeCameraData.reset();
    CameraManager::Get().initialized = false;
    engine_.reset();
    RenderSettings::Reset();
    QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
  }

  // Each shape gets a material of its own, since a shared one would give all of them the colour
  // set last.
  void Shape(PrimitiveType aType, const glm::vec3& aPosition, const glm::vec3& aScale, const Color& aColour) {
    GameObject* object = engine_->world().CreateObject("Block");
    object->SetLayer(GameLayers::kBuildings);
    object->transform().SetPosition(aPosition);
    object->transform().SetLocalScale(aScale);
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(aType));
    auto material = std::make_shared<Material>("Concrete");
    material->color = aColour;
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }

  void BuildCorner() {
    World& world = engine_->world();
    Shape(PrimitiveType::Plane, glm::vec3(0.0f), glm::vec3(10.0f, 1.0f, 10.0f), Color(0.55f, 0.55f, 0.55f, 1.0f));
    Shape(PrimitiveType::Box, glm::vec3(-6.0f, 4.0f, 14.0f), glm::vec3(6.0f, 8.0f, 6.0f), Color(0.8f, 0.7f, 0.6f, 1.0f));
    Shape(PrimitiveType::Box, glm::vec3(7.0f, 6.0f, 20.0f), glm::vec3(6.0f, 12.0f, 6.0f), Color(0.6f, 0.65f, 0.8f, 1.0f));
    // A style needs a sun in the world to set its colour and strength on; without one
    // SetAmbientStyle throws.
    GameObject* sun = world.CreateObject("SunLight");
    sun->transform().SetEulerAngles(glm::vec3(50.0f, 30.0f, 0.0f));
    sun->AddComponent<Light>();
    world.Instantiate(*ResourceStore::LoadTemplate("Prefabs/World/Skybox_Prefab"));
    world.Instantiate(*ResourceStore::LoadTemplate("Prefabs/Cameras/SkyboxCamera"));
    CameraManager::Get().Initialize();
    CameraManager::Get().AddCamera();
    CameraManager::Get().UpdateSettings("Gorvak", world.CreateObject("Gorvak_Prefab"));
    // With lerp off the camera does not glide to its place over several frames, which would shift
    // the view between two shots.
    CameraManager::Get().UpdateSetting("lerp", CameraValue(false));
  }

  // The picture of the next frame under the style, as the renderer saved it.
  Image Shot(const std::string& aStyle) {
    // The style is set before the frame is drawn. An old file of the same name is removed first,
    // so that a picture left by an earlier run cannot pass for this one, and the request names the
    // coming frame, which is the one Step runs.
    AmbientManager::Get().SetAmbientStyle(aStyle);
    const std::string path = ::testing::TempDir() + "/CameraAmbient" + aStyle + ".png";
    std::filesystem::remove(path);
    capture_->RequestScreenshot(path, Time::frameCount() + 1);
    engine_->Step();
    EXPECT_TRUE(capture_->screenshotError().empty()) << capture_->screenshotError();
    return LoadImageFile(path);
  }

  // Mean brightness of the rows from aTop to aBottom (shares from the top).
  static double Brightness(const Image& anImage, float aTop, float aBottom) {
    // The shares are turned into whole rows, the lower bound included and the upper one not: at a
    // height of 120, 0.0 to 0.2 covers rows 0 to 23 and 0.7 to 1.0 rows 84 to 119. A band without
    // pixels gives 0 instead of a division by zero.
    double sum = 0.0;
    int count = 0;
    for (int y = static_cast<int>(aTop * anImage.height); y < static_cast<int>(aBottom * anImage.height); ++y) {
      for (int x = 0; x < anImage.width; ++x) {
        const Color c = anImage.At(x, y);
        sum += (c.r + c.g + c.b) / 3.0;
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  }

  std::unique_ptr<Engine> engine_;
  Renderer* renderer_ = nullptr;
  ScreenCapture* capture_ = nullptr;
};

// The upper fifth stands for the sky and the lowest three tenths for the street. The night is
// measured against the day, so a day sky of 0.6 asks for a night sky below 0.3; the fixed floor of
// 0.3 keeps two nearly black pictures from meeting that ratio.
TEST_F(AmbientScreenshotTest, TheNightStyleDrawsTheSameViewDarker) {
  engine_->Step();
  const Image day = Shot("Level1");
  const Image night = Shot("Level6");
  ASSERT_FALSE(day.empty());
  ASSERT_EQ(day.width, night.width);
  const double daySky = Brightness(day, 0.0f, 0.2f);
  const double nightSky = Brightness(night, 0.0f, 0.2f);
  const double dayStreet = Brightness(day, 0.7f, 1.0f);
  const double nightStreet = Brightness(night, 0.7f, 1.0f);
  EXPECT_GT(daySky, 0.3) << "the day sky shows";
  EXPECT_LT(nightSky, daySky * 0.5) << "the night sky is darker";
  EXPECT_LT(nightStreet, dayStreet * 0.6) << "the street under the night sun is darker";
  EXPECT_LT(Brightness(night, 0.0f, 1.0f), Brightness(day, 0.0f, 1.0f));
}

// Another style is drawn in between, so the second Level3 has to overwrite everything that Level1
// set. The bytes are compared exactly, without a tolerance.
TEST_F(AmbientScreenshotTest, TheSameStyleTwiceGivesTheSamePicture) {
  engine_->Step();
  const Image first = Shot("Level3");
  Shot("Level1");
  const Image again = Shot("Level3");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.rgba, again.rgba);
}

}  // namespace
}  // namespace gorvak::test
