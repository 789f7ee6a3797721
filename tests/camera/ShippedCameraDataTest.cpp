/*
 * Checks the shipped SharedData.txt itself, not the camera code: the sets, target names and
 * ambient styles that are looked up by string have to exist and fit the records they fill. The
 * fixture starts from the shipped text, and each test then reads it through CameraSets, Data or
 * SkyTextures.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "camera/CameraMouseSettings.h"
#include "camera/CameraSets.h"
#include "camera/CameraSettingsFollow.h"
#include "camera/SkyTextures.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"

namespace gorvak::test {
namespace {

// The shipped SharedData.txt with the camera and ambient sets the rest of
// the game switches to by name.
class ShippedCameraDataTest : public CameraFixture {
 protected:
  void SetUp() override { Start(ReadAsset("SharedData.txt")); }
};

TEST_F(ShippedCameraDataTest, EverySetTheGameNamesExists) {
  for (const char* name : {"Default", "Gorvak", "GorvakBulletTime", "GorvakReverse", "Menu", "MenuNoShake", "Instant",
                           "Pause", "Cinematic", "GorvakSky", "GorvakGameOver", "VehicleGameOver", "GorvakResults",
                           "VehicleResults", "Car", "Tank", "Helicopter", "Plane", "Turret", "MammothTank", "Apache",
                           "F22", "MissileTurret"}) {
    EXPECT_NE(CameraSets::FindCamera(name), nullptr) << name;
  }
}

// Filling each set the way a switch does finds its mouse settings; a set
// without its own state or time keys would inherit the last set's.
TEST_F(ShippedCameraDataTest, EverySetFillsItsRecordsAndNamesItsClock) {
  for (const auto& [name, entry] : Data::Get().Shared->At("Cameras").d()) {
    const DataDictionary& set = entry->d();
    EXPECT_TRUE(set.Contains("state") && set.Contains("useUnscaledDeltaTime") && set.Contains("shake")) << name;
    // The records are new for each set, so their defaults would hide a missing key; that is why
    // the keys are checked by name above. Order matters in the parsing: follow has to be filled
    // before its mouseSettings can name the third record.
    CameraData data;
    CameraSettingsFollow follow;
    CameraMouseSettings mouse;
    EXPECT_NO_THROW({
      GenericFunctionsScript::ParseDictionaryToClass(set, data);
      GenericFunctionsScript::ParseDictionaryToClass(set, follow);
      GenericFunctionsScript::ParseDictionaryToClass(CameraSets::MouseSettings(follow.mouseSettings), mouse);
    }) << name;
    // Equal limits pass, since a set may hold the vertical angle still; only a lower limit above
    // the upper one is wrong.
    EXPECT_LE(mouse.mouseLookYLimit.x, mouse.mouseLookYLimit.y) << name;
    EXPECT_GT(follow.fov, 20.0f) << name;
  }
}

TEST_F(ShippedCameraDataTest, HeroSetsFollowTheHerosObject) {
  for (const char* name : {"Gorvak", "GorvakBulletTime", "GorvakReverse", "GorvakSky", "Pause", "GorvakGameOver",
                           "GorvakResults"}) {
    EXPECT_EQ(CameraSets::Camera(name).At("targetName").s(), "Gorvak_Prefab") << name;
  }
  // The pause view needs the real clock, as game time stands still at a time scale of 0.
  EXPECT_TRUE(CameraSets::Camera("Pause").At("useUnscaledDeltaTime").b());
}

TEST_F(ShippedCameraDataTest, EveryAmbientStyleAppliesWithAGeneratedSky) {
  const DataDictionary& styles = Data::Get().Shared->At("AmbientStyle").d();
  for (int level = 1; level <= 6; ++level) {
    const std::string name = "Level" + std::to_string(level);
    ASSERT_TRUE(styles.Contains(name)) << name;
    const std::string sky = styles.At(name).d().At("SBT").s();
    // The style holds only the middle of the path: an SBT of "Day" would load
    // "Textures/World/SkyboxDay_Texture".
    EXPECT_NE(SkyTextures::Load("Textures/World/Skybox" + sky + "_Texture"), nullptr) << name;
  }
}

TEST_F(ShippedCameraDataTest, TheNightSkyIsDarkerThanTheDaySky) {
  // Gives the mean of r + g + b over the first half of the rows; at 64 by 32 that is 16 rows, or
  // 1024 pixels. An empty image would lead to 0 / 0, and a comparison with that result fails the
  // test.
  const auto brightness = [](const Image& image) {
    double sum = 0.0;
    for (int y = 0; y < image.height / 2; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Color c = image.At(x, y);
        sum += c.r + c.g + c.b;
      }
    }
    return sum / (image.width * image.height / 2);
  };
  const Image day = SkyTextures::Paint("Day", 64, 32);
  const Image night = SkyTextures::Paint("Night", 64, 32);
  EXPECT_LT(brightness(night) * 3.0, brightness(day));
  EXPECT_TRUE(SkyTextures::Paint("Nowhere", 64, 32).empty());
}

}  // namespace
}  // namespace gorvak::test
