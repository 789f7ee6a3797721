/*
 * Checks what Loader returns for paths that exist and paths that do not, across game objects,
 * materials, surface materials and sounds, and then how long AutoDestruct lets its object live.
 * Game objects come from the templates PoolFixture registers, while the material tests point Paths
 * at a temporary folder they fill themselves. That folder setting and the material caches outlive
 * a single test, so both are put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "PoolFixture.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "resources/AutoDestruct.h"
#include "resources/Loader.h"

namespace gorvak::test {
namespace {

using LoaderTest = PoolFixture;

struct NameCase {
  const char* path;
  const char* name;
};

class LoadedNameTest : public PoolFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LoadedNameTest, TheCopyIsNamedAfterTheLastSegmentOfThePath) {
  GameObject* copy = Loader::LoadGameObject(GetParam().path);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), GetParam().name);
  EXPECT_EQ(copy->world(), &world());
  EXPECT_TRUE(copy->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Paths, LoadedNameTest,
                         ::testing::Values(NameCase{"Effects/Spark_Prefab", "Spark_Prefab"},
                                           NameCase{"Characters/Heroes/Gorvak_Prefab", "Gorvak_Prefab"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(LoaderTest, AMissingTemplateGivesNoneAndCreatesNothing) {
  const std::size_t before = world().ObjectCount();
  EXPECT_EQ(Loader::LoadGameObject("Effects/Nothing_Prefab"), nullptr);
  EXPECT_EQ(Loader::LoadGameObject("Spark_Prefab"), nullptr);  // not under "Prefabs/Effects/"
  EXPECT_EQ(world().ObjectCount(), before);
}

// An assets folder of the test's own with one material, one surface
// material and one broken material.
class MaterialLoaderTest : public PoolFixture {
 protected:
  // The shipped folder is read before the switch, or TearDown would have nothing to go back to.
  // The caches are cleared after it, so that nothing loaded from the shipped folder answers for a
  // path in this one.
  void SetUp() override {
    PoolFixture::SetUp();
    shipped_ = Paths::AssetsDir();
    std::random_device seed;
    assets_ = std::filesystem::path(testing::TempDir()) / ("gorvak_loader_" + std::to_string(seed()));
    Write("Materials/Vehicles/TankTrack_Material.material", "color = #5a5a5a\nlit = false\n");
    Write("Materials/Broken_Material.material", "color = #5a5a5a\nshine = 3\n");
    Write("PhysicMaterials/Ice.physicmaterial", "dynamicFriction = 0.05\n");
    Paths::SetAssetsDir(assets_.string());
    MaterialFiles::ClearCache();
    PhysicMaterialFiles::ClearCache();
  }
  void TearDown() override {
    Paths::SetAssetsDir(shipped_);
    MaterialFiles::ClearCache();
    PhysicMaterialFiles::ClearCache();
    // Given an error_code, remove_all reports a failed delete instead of throwing, so a file that
    // stays behind does not keep PoolFixture::TearDown from running.
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
    PoolFixture::TearDown();
  }
  void Write(const std::string& aPath, const std::string& aText) const {
    // An ofstream does not create folders, so they are made first. The temporary stream closes at
    // the end of its statement, which puts the text on disk before a test loads it.
    std::filesystem::create_directories((assets_ / aPath).parent_path());
    std::ofstream(assets_ / aPath) << aText;
  }

  std::string shipped_;
  std::filesystem::path assets_;
};

TEST_F(MaterialLoaderTest, EachKindIsFoundOnlyUnderItsOwnFolder) {
  const MaterialPtr tracks = Loader::LoadMaterial("Vehicles/TankTrack_Material");
  ASSERT_NE(tracks, nullptr);
  EXPECT_FALSE(tracks->lit);
  EXPECT_EQ(Loader::LoadMaterial("Vehicles/TankTrack_Material"), tracks);  // shared
  // Ice does exist, but only as a .physicmaterial under PhysicMaterials, so the material lookup
  // has to miss it.
  EXPECT_EQ(Loader::LoadMaterial("Ice"), nullptr);
  const auto ice = Loader::LoadPhysicMaterial("Ice");
  ASSERT_TRUE(ice.has_value());
  EXPECT_FLOAT_EQ(ice->dynamicFriction, 0.05f);
  EXPECT_FALSE(Loader::LoadPhysicMaterial("Vehicles/TankTrack_Material").has_value());
  EXPECT_FALSE(Loader::LoadPhysicMaterial("../Ice").has_value());
}

TEST_F(MaterialLoaderTest, ABrokenMaterialLoadsAsNoneWithItsFileAndLine) {
  LogCapture log;
  EXPECT_EQ(Loader::LoadMaterial("Broken_Material"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Materials/Broken_Material.material:2:"));
}

TEST_F(LoaderTest, SoundsComeFromTheAudioFolder) {
  auto beep = std::make_shared<AudioClip>("Beep_SFX", 44100, std::vector<float>(441, 0.1f));
  // Registered with the leading "Audio/" that the LoadAudio calls below leave out.
  AudioClips::Register("Audio/SFX/Test/Beep_SFX", beep);
  EXPECT_EQ(Loader::LoadAudio("SFX/Test/Beep_SFX"), beep);
  EXPECT_EQ(Loader::LoadAudio("SFX/Test/Silence_SFX"), nullptr);
}

TEST_F(LoaderTest, AutoDestructRemovesItsObjectAfterItsTime) {
  struct Case {
    float time;
    float gone;
  };
  // A time of 0 stands for the default of 2 seconds. At 60 frames a second that object must still
  // be there after 120 - 6 = 114 frames and be gone after 126; with 0.5 seconds the two checks
  // fall at frames 24 and 36.
  for (const Case& c : {Case{0.0f, 2.0f}, Case{0.5f, 0.5f}}) {
    Handle<GameObject> label = world().CreateObject("Label");
    label->AddComponent<AutoDestruct>()->time = c.time;
    Run(static_cast<int>(c.gone * 60.0f) - 6);
    EXPECT_TRUE(label) << c.time;
    Run(12);
    EXPECT_FALSE(label) << c.time;
  }
}

}  // namespace
}  // namespace gorvak::test
