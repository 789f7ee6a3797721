/*
 * Loads the real sprite atlases and language files and checks that the names the game looks up are
 * in them. The fixture points the global assets path at the default folder and puts the old path
 * back afterwards, because the path, the sheet cache and the managers are shared by the whole
 * process. Each test starts its own log capture before loading, so that a warning raised during
 * loading counts as well as one from a lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/AtlasManager.h"
#include "interface/KLocalization.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/SpriteSheet.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// The game's own atlases and language files, read from the assets folder.
class AssetsTest : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  // The cache is cleared after the path changes, so that sheets built from another folder are not
  // reused.
  AssetsTest() {
    previous_ = Paths::AssetsDir();
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    SpriteSheet::ClearCache();
  }
  ~AssetsTest() override { Paths::SetAssetsDir(previous_); }

 private:
  std::string previous_;
};

// Points at the manager's own shared_ptr, so the loop can test it for null before using the atlas.
struct AtlasNames {
  const std::shared_ptr<Atlas>* atlas;
  std::vector<std::string> names;
};

// Counts from 1: Numbered("Achievement", 3) gives Achievement1, Achievement2 and Achievement3. A
// count of 0 gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count, const std::string& suffix = "") {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

TEST_F(AssetsTest, EveryAtlasHoldsTheSpritesTheInterfaceAsksFor) {
  LogCapture log;
  AtlasManager::Get().Initialize();
  const AtlasNames expected[] = {
      {&AtlasManager::Get().gorvak2IconsAtlas,
       {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg", "Grenade", "TimeFreeze", "Pigeon", "Magnet",
        "CashForKills", "RapidFire", "Infinity"}},
      {&AtlasManager::Get().gorvak2TargetsAtlas,
       {"Gorvak", "Traffic", "Enemy", "Unit", "EnemySuit", "EnemyZelka", "TrafficTaxi", "Tank", "MammothTank", "Apache",
        "F22"}},
      {&AtlasManager::Get().gorvak2CrosshairsAtlas,
       {"DefaultOn", "DefaultOff", "SubMachineGunOn", "ShotgunOff", "RocketLauncherOn", "MiniGunOn", "MiniGunOff"}},
      {&AtlasManager::Get().gorvak2AchievementsAtlas, Numbered("Achievement", 10)},
      {&AtlasManager::Get().gorvak2ShopItemsAtlas, Numbered("ShopItem", 15)},
      {&AtlasManager::Get().gorvak2OptionsAtlas,
       {"Gorvak2Options_3", "Gorvak2Options_4", "Windowed", "Fullscreen", "QualityHigh", "QualityMedium",
        "QualityLow"}},
      {&AtlasManager::Get().gorvak2MinimapIconsAtlas, {"MinimapIconTarget", "MinimapIconSafe"}},
      {&AtlasManager::Get().gorvak2InterfaceAtlas, {"White"}},
  };
  for (const AtlasNames& entry : expected) {
    // Stops the test before a null atlas is dereferenced in the next line.
    ASSERT_TRUE(*entry.atlas);
    for (const std::string& name : entry.names) EXPECT_TRUE((*entry.atlas)->Get(name)) << name;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AssetsTest, MissingSpriteGivesNoneAndAWarning) {
  LogCapture log;
  const Atlas atlas("Sprites/Gorvak2Icons");
  // Sprites and names are expected to stay the same length, one name for each sprite.
  EXPECT_EQ(atlas.sprites.size(), atlas.names.size());
  EXPECT_FALSE(atlas.Get("Flamethrower"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AtAtlas failed to get: Flamethrower, returning NULL."));
}

TEST_F(AssetsTest, BrandedLanguagesLoadCleanlyWithTheSameKeys) {
  LogCapture log;
  KLocalization::Get().SetLanguage("English (US)");
  ASSERT_TRUE(KLocalization::Get().localizationLoaded);
  // This must be a copy, because SetLanguage changes the dictionary that the loop compares with
  // it.
  const auto english = KLocalization::Get().dictionary;
  EXPECT_EQ(KLocalization::Get("MissionText"), "Mission");
  for (const char* language : {"English (US) Korrin", "English (US) KorrinMobile", "English (US) VendraAssetStore"}) {
    KLocalization::Get().SetLanguage(language);
    ASSERT_TRUE(KLocalization::Get().localizationLoaded) << language;
    // Equal sizes are required before the loop indexes both lists. Keys are compared position by
    // position, so a branded file must also keep the order of the English one, while its texts may
    // differ.
    ASSERT_EQ(KLocalization::Get().dictionary.size(), english.size()) << language;
    for (std::size_t i = 0; i < english.size(); ++i)
      EXPECT_EQ(KLocalization::Get().dictionary[i].first, english[i].first);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace gorvak::test
