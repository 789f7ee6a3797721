// Global settings and game state, with the shipped globals text.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/Data.h"
#include "data/DataError.h"
#include "platform/text/TextFile.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "platform/core/Layers.h"

namespace gorvak {
namespace {

std::string ShippedGlobals() {
  return ReadWholeFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt");
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return "(no error)";
}

// The shipped text with one entry line replaced (or removed, with "").
std::string GlobalsWith(const std::string& key, const std::string& line) {
  std::string text = ShippedGlobals();
  std::size_t at = text.find("\n" + key + " ");
  EXPECT_NE(at, std::string::npos) << key;
  std::size_t end = text.find('\n', at + 1);
  text.replace(at + 1, end - at, line.empty() ? "" : line + "\r\n");
  return text;
}

class Globals : public testing::Test {
 protected:
  void SetUp() override { Data::ResetToDefaults(); }
  void TearDown() override { Data::ResetToDefaults(); }
};

TEST_F(Globals, ShippedTextDefinesEveryKeyWithItsKind) {
  Data::Initialize(ShippedGlobals(), "");
  EXPECT_EQ(Data::scene, "Menu");
  EXPECT_EQ(Data::platform, "PC");
  EXPECT_EQ(Data::quality, "Simple");
  EXPECT_TRUE(Data::loadUserData);
  EXPECT_FALSE(Data::cheats);
  EXPECT_EQ(GameData::missionProgress, "Dynamic");
  EXPECT_TRUE(GameData::boughtShopItems.empty());
  EXPECT_EQ(Data::saveList,
            (std::vector<std::string>{"VersionNumber", "Cash", "MissionProgress", "UnlockedMissions", "Mission",
                                      "BoughtShopItems", "Highscore", "MedalProgression", "SFX", "Music",
                                      "Quality", "InvertMouse", "MouseSensitivity"}));
  const DataDictionary& medals = Data::GetGlobals()["MedalProgression"].d();
  ASSERT_EQ(medals.size(), 10u);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(medals["Medal" + std::to_string(i)].i(), 0);
  for (const std::string& key : Data::saveList) EXPECT_TRUE(Data::GetGlobals().Contains(key)) << key;
  EXPECT_EQ(GameData::Globals, Data::Globals);
}

TEST_F(Globals, LayerIdsByName) {
  Data::Initialize(ShippedGlobals(), "");
  EXPECT_EQ(GameData::defaultLayer, Layers::NameToLayer("Default"));
  EXPECT_EQ(GameData::interfaceLayer, Layers::NameToLayer("Interface"));
  EXPECT_EQ(GameData::skyboxLayer, Layers::NameToLayer("Skybox"));
  EXPECT_EQ(GameData::playerLayer, Layers::NameToLayer("Player"));
  EXPECT_EQ(GameData::destructiblesLayer, Layers::NameToLayer("Destructibles"));
}

TEST_F(Globals, MuteAllSound) {
  struct Case {
    const char* sfx;
    const char* music;
    bool mute;
  };
  for (Case c : {Case{"false", "false", true}, Case{"true", "false", false}, Case{"false", "true", false}}) {
    std::string text = GlobalsWith("SFX", std::string("SFX ") + c.sfx);
    Data::Initialize(text + "Music " + c.music + "\r\n", "");
    EXPECT_EQ(Data::muteAllSound, c.mute) << c.sfx << " " << c.music;
  }
}

TEST_F(Globals, FloatWrittenAsIntegerFails) {
  EXPECT_EQ(ErrorOf([] { Data::Initialize(GlobalsWith("SFXVolume", "SFXVolume 1"), ""); }),
            "Got uninitialized float");
}

TEST_F(Globals, MissingKeyFails) {
  EXPECT_EQ(ErrorOf([] { Data::Initialize(GlobalsWith("Highscore", ""), ""); }),
            "The given key 'Highscore' was not present in the dictionary.");
}

TEST_F(Globals, FormatErrorInEitherTextFails) {
  EXPECT_THROW(Data::Initialize(ShippedGlobals(), "Weapons_Begin\r\nGun\r\n"), DataFormatError);
  EXPECT_THROW(Data::Initialize("Cash\r\n", ""), DataFormatError);
}

TEST_F(Globals, SecondCopyInAppendsBoughtShopItems) {
  Data::Initialize(GlobalsWith("BoughtShopItems", "BoughtShopItems [Armor]"), "");
  Data::GetGlobals().Set("BoughtShopItems", *DicEntry::NewList());
  Data::GetGlobals()["BoughtShopItems"].l().push_back(std::make_shared<DicEntry>("Jetpack"));
  Data::CopyFromGlobalsToData();
  EXPECT_EQ(GameData::boughtShopItems, (std::vector<std::string>{"Armor", "Jetpack"}));
}

TEST_F(Globals, CopyOutWritesFieldsAndRebuildsLists) {
  Data::Initialize(ShippedGlobals(), "");
  GameData::cash = 1500;
  GameData::mouseSensitivity = 0.75f;
  GameData::boughtShopItems = {"Armor", "Jetpack"};
  Data::saveList = {"VersionNumber", "Cash"};
  Data::sfx = false;
  EXPECT_EQ(Data::GetGlobals()["Cash"].i(), 0);  // not before the copy-out
  Data::CopyFromDataToGlobals();
  const DataDictionary& g = Data::GetGlobals();
  EXPECT_EQ(g["Cash"].i(), 1500);
  EXPECT_EQ(g["MouseSensitivity"].f(), 0.75f);
  EXPECT_FALSE(g["SFX"].b());
  EXPECT_EQ(TextLoader::SaveText(g), "VersionNumber 1.0.0\r\nCash 1500\r\n");
  EXPECT_EQ(TextLoader::SaveText(g, std::vector<std::string>{"BoughtShopItems", "SaveList"}),
            "BoughtShopItems [Armor,Jetpack]\r\nSaveList [VersionNumber,Cash]\r\n");
}

TEST_F(Globals, MedalProgressionIsSharedWithTheGlobals) {
  Data::Initialize(ShippedGlobals(), "");
  // GameData.Start takes the dictionary object itself.
  GameData::medalProgression = Data::GetGlobals()["MedalProgression"].dShared();
  GameData::medalProgression->At("Medal3").i(4);
  EXPECT_EQ(Data::GetGlobals()["MedalProgression"].d()["Medal3"].i(), 4);
}

}  // namespace
}  // namespace gorvak
