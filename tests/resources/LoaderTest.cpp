#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "platform/audio/AudioClips.h"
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

TEST_F(LoaderTest, EachKindIsFoundOnlyUnderItsOwnFolder) {
  auto tracks = std::make_shared<Material>("TankTrack_Material");
  Loader::RegisterMaterial("Materials/Vehicles/TankTrack_Material", tracks);
  EXPECT_EQ(Loader::LoadMaterial("Vehicles/TankTrack_Material"), tracks);
  EXPECT_EQ(Loader::LoadMaterial("Concrete"), nullptr);
  // The shipped surface material file PhysicMaterials/Concrete.
  const auto concrete = Loader::LoadPhysicMaterial("Concrete");
  ASSERT_TRUE(concrete.has_value());
  EXPECT_FLOAT_EQ(concrete->dynamicFriction, 0.7f);
  EXPECT_FALSE(Loader::LoadPhysicMaterial("Vehicles/TankTrack_Material").has_value());
  EXPECT_FALSE(Loader::LoadPhysicMaterial("../Concrete").has_value());
  Loader::ClearRegistered();
  EXPECT_EQ(Loader::LoadMaterial("Vehicles/TankTrack_Material"), nullptr);
}

TEST_F(LoaderTest, SoundsComeFromTheAudioFolder) {
  auto beep = std::make_shared<AudioClip>("Beep_SFX", 44100, std::vector<float>(441, 0.1f));
  AudioClips::Register("Audio/SFX/Test/Beep_SFX", beep);
  EXPECT_EQ(Loader::LoadAudio("SFX/Test/Beep_SFX"), beep);
  EXPECT_EQ(Loader::LoadAudio("SFX/Test/Silence_SFX"), nullptr);
}

TEST_F(LoaderTest, AutoDestructRemovesItsObjectAfterItsTime) {
  struct Case {
    float time;
    float gone;
  };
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
