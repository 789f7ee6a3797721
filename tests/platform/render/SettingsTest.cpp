/*
 * Tests the static quality levels and fog settings, and the choice of folder and file name for
 * screenshots. The settings and the environment variables belong to the whole process, so tests
 * that change them put them back, in TearDown or at their end. The folder tests point the
 * environment at a temporary directory and an invented home, so the result does not depend on the
 * machine's own user.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TestTempDir.h"

#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshots.h"

namespace gorvak {
namespace {

TEST(QualitySettingsTest, TheGameFindsItsLevelsByName) {
  for (const char* name : {"Fastest", "Simple", "Fantastic", "WebGLFastest", "WebGLSimple", "WebGLFantastic"}) {
    EXPECT_GE(QualitySettings::Find(name), 0) << name;
  }
  EXPECT_EQ(QualitySettings::Find("Ultra"), -1);
  EXPECT_EQ(QualitySettings::levels()[QualitySettings::kDefaultLevel].name, "Simple");
}

TEST(QualitySettingsTest, OnlyTheFantasticLevelsAllowPictureEffects) {
  for (const RenderQuality& level : QualitySettings::levels()) {
    // Matches by substring, so both Fantastic and WebGLFantastic count, and a new level with that
    // word in its name would have to allow the effects too.
    const bool fantastic = level.name.find("Fantastic") != std::string::npos;
    EXPECT_EQ(level.postProcessing, fantastic) << level.name;
  }
}

TEST(QualitySettingsTest, EachLevelCostsMoreThanTheOneBelow) {
  const RenderQuality& fastest = QualitySettings::levels()[QualitySettings::Find("Fastest")];
  const RenderQuality& simple = QualitySettings::levels()[QualitySettings::Find("Simple")];
  const RenderQuality& fantastic = QualitySettings::levels()[QualitySettings::Find("Fantastic")];
  EXPECT_EQ(fastest.shadows, LightShadows::None);
  EXPECT_LT(fastest.drawDistance, simple.drawDistance);
  EXPECT_LT(simple.shadowResolution, fantastic.shadowResolution);
  EXPECT_LT(simple.antiAliasing, fantastic.antiAliasing);
}

TEST(QualitySettingsTest, AnIndexOutOfRangeChangesNothing) {
  // Starts from a known level: without it the later check for level 0 could not tell an ignored
  // call from one that changed something.
  ASSERT_TRUE(QualitySettings::SetQualityLevel(0));
  const unsigned changes = QualitySettings::changeCount();
  EXPECT_FALSE(QualitySettings::SetQualityLevel(99));
  EXPECT_FALSE(QualitySettings::SetQualityLevel(-1));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::changeCount(), changes);
  // The level is static, so it would otherwise stay at 0 for later tests in this process.
  QualitySettings::SetQualityLevel(QualitySettings::kDefaultLevel);
}

struct FogCase {
  FogMode mode;
  float distance;
  float visible;
};

class FogTest : public ::testing::TestWithParam<FogCase> {
 protected:
  void TearDown() override { RenderSettings::Reset(); }
};

// Sets start, end and density for every mode, so each formula must pick the values it needs.
// Linear at 70 gives (120 - 70) / (120 - 20) = 0.5, held at 1 before the start and at 0 past the
// end. Exponential at 100 gives e^-(0.01 * 100) = 0.3679; squared at 50 gives e^-(0.5 * 0.5) =
// 0.7788.
TEST_P(FogTest, VisibilityFallsWithDistance) {
  RenderSettings::fog = true;
  RenderSettings::fogMode = GetParam().mode;
  RenderSettings::fogStartDistance = 20.0f;
  RenderSettings::fogEndDistance = 120.0f;
  RenderSettings::fogDensity = 0.01f;
  EXPECT_NEAR(RenderSettings::FogVisibility(GetParam().distance), GetParam().visible, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, FogTest,
                         ::testing::Values(FogCase{FogMode::Linear, 10.0f, 1.0f}, FogCase{FogMode::Linear, 70.0f, 0.5f},
                                           FogCase{FogMode::Linear, 500.0f, 0.0f},
                                           FogCase{FogMode::Exponential, 100.0f, 0.3679f},
                                           FogCase{FogMode::ExponentialSquared, 100.0f, 0.3679f},
                                           FogCase{FogMode::ExponentialSquared, 50.0f, 0.7788f}));

TEST(FogOffTest, WithoutFogEverythingIsSeen) {
  RenderSettings::Reset();
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::FogVisibility(10000.0f), 1.0f);
}

// Saves the three variables that steer the folder choice before changing them, and restores them
// after each test.
class ScreenshotDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: tests of this fixture run in parallel processes
    // (and two runs of the suite may share the machine).
    dir_ = folder_.path();
    Keep("XDG_PICTURES_DIR");
    Keep("XDG_CONFIG_HOME");
    Keep("HOME");
    unsetenv("XDG_PICTURES_DIR");
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    setenv("HOME", "/home/player", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  // Must run before the variable is changed. An unset variable is kept as nullopt, apart from an
  // empty one, so TearDown can unset it again instead of leaving it empty.
  void Keep(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  test::TestTempDir folder_{"pictures"};
  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

TEST_F(ScreenshotDirectoryTest, FallsBackToPicturesInTheHomeDirectory) {
  EXPECT_EQ(ScreenshotDirectory(), "/home/player/Pictures/Gorvak");
}

TEST_F(ScreenshotDirectoryTest, ReadsTheDesktopsUserDirectories) {
  std::ofstream(dir_ / "user-dirs.dirs") << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                         << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(ScreenshotDirectory(), "/home/player/Bilder/Gorvak");
  // With the file still in place, this shows that the environment variable wins over the desktop's
  // file.
  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  EXPECT_EQ(ScreenshotDirectory(), "/srv/shots/Gorvak");
}

// Checks just the fixed ends and the length, so a time zone that puts moment 0 on 1969-12-31
// passes as well.
TEST(ScreenshotNameTest, NamesThePictureByTheMoment) {
  const std::string name = ScreenshotFileName(0);
  EXPECT_EQ(name.rfind("Gorvak ", 0), 0u);
  EXPECT_EQ(name.substr(name.size() - 4), ".png");
  EXPECT_EQ(name.size(), std::string("Gorvak 1970-01-01 00-00-00.png").size());
}

}  // namespace
}  // namespace gorvak
