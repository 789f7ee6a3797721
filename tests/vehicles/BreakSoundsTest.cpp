// The sounds of breaking props are made when the mission is set up, so the
// frame in which a blast breaks fifty of them synthesizes nothing.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DestructiblesFixture.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioClips.h"
#include "startup/Scripts.h"

namespace gorvak::test {
namespace {

const DestructibleRequest kMisc{"Dynamic", "None", "Destructible", false};

class BreakSounds : public DestructiblesFixture {
 protected:
  void SetUp() override {
    DestructiblesFixture::SetUp();
    Scripts::Get().audioManager = std::make_unique<AudioManager>();
    ServiceSlot<AudioManager>::Install(Scripts::Get().audioManager.get());
    // Nothing made by an earlier test counts.
    AudioClips::Clear();
  }
  void TearDown() override {
    ServiceSlot<AudioManager>::Install(nullptr);
    Scripts::Get().audioManager.reset();
    DestructiblesFixture::TearDown();
  }

  static bool Made(const std::string& sound) {
    const std::vector<std::string> made = AudioClips::Made();
    return std::find(made.begin(), made.end(), "Audio/SFX/Effects/" + sound + "_SFX") != made.end();
  }
};

TEST_F(BreakSounds, SetUpMakesEverySoundABreakOrAShotOnAPropMayPlay) {
  ASSERT_FALSE(Made("Debris1"));
  DestructibleManager::Get().Initialize();
  // PropBreak "Debris_3", GlassBreak "GlassBreak_3", a barrel's DefaultMedium
  // "ExplosionLarge_3", the buildings' and their wall blasts' DefaultSmall
  // "ExplosionSmall_3"; the shots' ricochets on concrete, metal, wood, glass.
  for (const char* sound :
       {"Debris1", "Debris2", "GlassBreak1", "GlassBreak2", "ExplosionLarge1", "ExplosionLarge2", "ExplosionSmall1",
        "ExplosionSmall2", "Ricochet1", "MetalImpact1", "WoodImpact1", "GlassImpact2"}) {
    EXPECT_TRUE(Made(sound)) << sound;
  }
  EXPECT_FALSE(Made("Explosion1")) << "the rocket's blast is no prop's";
}

TEST_F(BreakSounds, BreakingPropsOfEveryKindMakesNoNewSound) {
  DestructibleManager::Get().Initialize();
  Ground();
  GameObject* branch = world().CreateObject("Misc");
  std::vector<Destructible*> props;
  const char* names[] = {"Lamp_0_0_0", "Kiosk_0_0_1", "RedBarrel_0_0_2", "Crate_0_0_3", "Bench_0_0_4"};
  for (int i = 0; i < 5; ++i) {
    GameObject* prop = Prop(names[i], glm::vec3(6.0f * static_cast<float>(i), 0.5f, 0.0f), branch);
    props.push_back(DestructibleManager::Get().AddDestructible(*prop, kMisc));
    ASSERT_NE(props.back(), nullptr) << names[i];
  }
  Physics::SyncTransforms();
  Run(1);
  const std::vector<std::string> before = AudioClips::Made();
  for (Destructible* prop : props) Shoot(&prop->gameObject(), 1000.0f);
  Run(3);
  EXPECT_EQ(AudioClips::Made(), before);
  EXPECT_EQ(ExplosionManager::Get().explosionCounter, 5);
}

}  // namespace
}  // namespace gorvak::test
