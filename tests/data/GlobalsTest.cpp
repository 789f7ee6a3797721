// Global settings and game state, with the shipped globals text.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataErrorOf.h"
#include "data/BuildPlatform.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "platform/text/TextFile.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "data/TextLoader.h"
#include "startup/GameState.h"
#include "support/ShippedGlobals.h"

namespace gorvak {
namespace {

using test::ErrorOf;

// The shipped text with one entry line replaced (or removed, with "").
std::string GlobalsWith(const std::string& key, const std::string& line) {
  std::string text = test::ShippedGlobals();
  // The newline before the key and the space after it make this match a whole key: "SFX" does not
  // hit the SFXVolume line. An entry on the very first line of the text would not be found.
  std::size_t at = text.find("\n" + key + " ");
  EXPECT_NE(at, std::string::npos) << key;
  std::size_t end = text.find('\n', at + 1);
  // The replaced span starts at the key and includes the closing newline, which is why its length
  // is end - at. The new line therefore brings its own line ending, and an empty one removes the
  // entry without leaving a blank line.
  text.replace(at + 1, end - at, line.empty() ? "" : line + "\r\n");
  return text;
}

class Globals : public testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

};

TEST_F(Globals, ShippedTextDefinesEveryKeyWithItsKind) {
  Data::Get().Initialize(test::ShippedGlobals(), "");
  EXPECT_EQ(Data::Get().scene, "Menu");
  EXPECT_EQ(Data::Get().platform, "PC");
  EXPECT_EQ(Data::Get().quality, "Simple");
  EXPECT_TRUE(Data::Get().loadUserData);
  EXPECT_FALSE(Data::Get().cheats);
  EXPECT_EQ(GameData::Get().missionProgress, "Dynamic");
  EXPECT_TRUE(GameData::Get().boughtShopItems.empty());
  EXPECT_EQ(Data::Get().saveList,
            (std::vector<std::string>{"VersionNumber", "Cash", "MissionProgress", "UnlockedMissions", "Mission",
                                      "BoughtShopItems", "Highscore", "MedalProgression", "SFX", "Music",
                                      "SFXVolume", "MusicVolume", "Quality", "RenderScale", "FullScreenWidth", "FullScreenHeight",
                                      "FullScreen", "WindowX", "WindowY", "InvertMouse", "MouseSensitivity"}));
  // The shipped window: 1280 by 720, in a window, centred.
  EXPECT_EQ(Data::Get().fullScreenWidth, 1280);
  EXPECT_EQ(Data::Get().fullScreenHeight, 720);
  EXPECT_FALSE(Data::Get().fullScreen);
  EXPECT_EQ(Data::Get().windowX, -1);
  EXPECT_EQ(Data::Get().windowY, -1);
  const DataDictionary& medals = Data::Get().GetGlobals()["MedalProgression"].d();
  ASSERT_EQ(medals.size(), 10u);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(medals["Medal" + std::to_string(i)].i(), 0);
  // The save list holds keys by name, so a name without an entry in the globals would have nothing
  // to write.
  for (const std::string& key : Data::Get().saveList) EXPECT_TRUE(Data::Get().GetGlobals().Contains(key)) << key;
  // Both objects point to one and the same dictionary, so a change made through either is seen by
  // the other.
  EXPECT_EQ(GameData::Get().Globals, Data::Get().Globals);
}

TEST_F(Globals, LayerIdsByName) {
  // The layers are named before Initialize, so that each id expected below has a name it can be
  // looked up by.
  GameLayers::NameHostLayers();
  Data::Get().Initialize(test::ShippedGlobals(), "");
  EXPECT_EQ(GameData::Get().defaultLayer, 0);
  EXPECT_EQ(GameData::Get().interfaceLayer, 5);
  EXPECT_EQ(GameData::Get().skyboxLayer, 16);
  EXPECT_EQ(GameData::Get().playerLayer, 12);
  EXPECT_EQ(GameData::Get().destructiblesLayer, 14);
}

TEST_F(Globals, PhonePlatformsMakeTheGameMobile) {
  struct Case {
    const char* platform;
    bool mobile;
  };
  // The platform name is compared with its case: "android" does not count as a phone.
  for (const Case c : {Case{"Android", true}, Case{"iOS", true}, Case{"PC", false}, Case{"WebGL", false},
                       Case{"android", false}}) {
    Data::Get().Initialize(GlobalsWith("Platform", std::string("Platform ") + c.platform), "");
    // Starts from the opposite of the expected value, so the check holds only if Start sets the
    // flag itself.
    GameData::Get().mobile = !c.mobile;
    GameData::Get().Start();
    EXPECT_EQ(GameData::Get().mobile, c.mobile) << c.platform;
  }
}

TEST_F(Globals, WebBuildByPlatformOrTestSwitch) {
  struct Case {
    const char* platform;
    bool testWebGL;
    bool web;
  };
  for (const Case c : {Case{"WebGL", false, true}, Case{"PC", true, true}, Case{"PC", false, false},
                       Case{"Android", false, false}}) {
    // The two fields are set directly, without loading a text, and IsWebBuild answers from their
    // present values. Either the platform or the switch is enough.
    Data::Get().platform = c.platform;
    GameData::Get().testWebGL = c.testWebGL;
    EXPECT_EQ(IsWebBuild(), c.web) << c.platform << " " << c.testWebGL;
  }
  GameData::Get().testWebGL = false;
}

TEST_F(Globals, MuteAllSound) {
  struct Case {
    const char* sfx;
    const char* music;
    bool mute;
  };
  // Sound is muted only when effects and music are both off; one of them being on is enough to
  // keep it.
  for (Case c : {Case{"false", "false", true}, Case{"true", "false", false}, Case{"false", "true", false}}) {
    std::string text = GlobalsWith("SFX", std::string("SFX ") + c.sfx);
    // The shipped text already has a Music entry. The one added at the end replaces it, because a
    // later entry with the same key wins.
    Data::Get().Initialize(text + "Music " + c.music + "\r\n", "");
    EXPECT_EQ(Data::Get().muteAllSound, c.mute) << c.sfx << " " << c.music;
  }
}

TEST_F(Globals, FloatWrittenAsIntegerFails) {
  // The loader reads 1 as an integer, and the float getter refuses it. Volumes in the text have to
  // be written as 1.0.
  EXPECT_EQ(ErrorOf([] { Data::Get().Initialize(GlobalsWith("SFXVolume", "SFXVolume 1"), ""); }),
            "Got uninitialized float");
}

TEST_F(Globals, MissingKeyFails) {
  // The copy into the fields looks up each key without a fallback, so leaving an entry out of the
  // globals text stops the whole load.
  EXPECT_EQ(ErrorOf([] { Data::Get().Initialize(GlobalsWith("Highscore", ""), ""); }),
            "The given key 'Highscore' was not present in the dictionary.");
}

TEST_F(Globals, FormatErrorInEitherTextFails) {
  // The first text is valid here, so the error can only come from the second one.
  EXPECT_THROW(Data::Get().Initialize(test::ShippedGlobals(), "Weapons_Begin\r\nGun\r\n"), DataFormatError);
  // A key alone on its line, with no value, is a format error.
  EXPECT_THROW(Data::Get().Initialize("Cash\r\n", ""), DataFormatError);
}

TEST_F(Globals, SecondCopyInAppendsBoughtShopItems) {
  Data::Get().Initialize(GlobalsWith("BoughtShopItems", "BoughtShopItems [Armor]"), "");
  // Initialize has already copied Armor into the field. The entry now gets a new list with Jetpack
  // alone, and the second copy yields both names: the copy adds to the field's list instead of
  // replacing it. Code that copies in again must expect the earlier items to remain.
  Data::Get().GetGlobals().Set("BoughtShopItems", *DicEntry::NewList());
  Data::Get().GetGlobals()["BoughtShopItems"].l().push_back(std::make_shared<DicEntry>("Jetpack"));
  Data::Get().CopyFromGlobalsToData();
  EXPECT_EQ(GameData::Get().boughtShopItems, (std::vector<std::string>{"Armor", "Jetpack"}));
}

TEST_F(Globals, CopyOutWritesFieldsAndRebuildsLists) {
  Data::Get().Initialize(test::ShippedGlobals(), "");
  GameData::Get().cash = 1500;
  GameData::Get().mouseSensitivity = 0.75f;
  GameData::Get().boughtShopItems = {"Armor", "Jetpack"};
  // The shorter save list is copied out with the other fields, and it then decides what SaveText
  // writes.
  Data::Get().saveList = {"VersionNumber", "Cash"};
  Data::Get().sfx = false;
  EXPECT_EQ(Data::Get().GetGlobals()["Cash"].i(), 0);  // not before the copy-out
  // Fields and dictionary hold separate values, so a changed field reaches the saved text only
  // after this call.
  Data::Get().CopyFromDataToGlobals();
  const DataDictionary& g = Data::Get().GetGlobals();
  EXPECT_EQ(g["Cash"].i(), 1500);
  EXPECT_EQ(g["MouseSensitivity"].f(), 0.75f);
  EXPECT_FALSE(g["SFX"].b());
  // Without a list of keys, SaveText writes the entries named by SaveList, here two of them.
  EXPECT_EQ(TextLoader::SaveText(g), "VersionNumber 1.0.0\r\nCash 1500\r\n");
  // A list of keys passed in takes the place of the save list, so entries outside it can be
  // written too.
  EXPECT_EQ(TextLoader::SaveText(g, std::vector<std::string>{"BoughtShopItems", "SaveList"}),
            "BoughtShopItems [Armor,Jetpack]\r\nSaveList [VersionNumber,Cash]\r\n");
}

TEST_F(Globals, MedalProgressionIsSharedWithTheGlobals) {
  Data::Get().Initialize(test::ShippedGlobals(), "");
  // GameData.Start takes the dictionary object itself.
  GameData::Get().medalProgression = Data::Get().GetGlobals()["MedalProgression"].dShared();
  // The shared pointer leads to the dictionary inside the globals, not to a copy. A medal written
  // through it is in the globals at once, with no copy-out.
  GameData::Get().medalProgression->At("Medal3").i(4);
  EXPECT_EQ(Data::Get().GetGlobals()["MedalProgression"].d()["Medal3"].i(), 4);
}

}  // namespace
}  // namespace gorvak
