#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"
#include "data/ServiceSlot.h"

namespace gorvak {

// The global settings: the two process-wide data dictionaries and
// the typed mirror of the chosen globals entries. Game code reads and
// changes the fields; the dictionary entries change only when the mirror is
// copied out before a save.
class Data {
 public:
  static Data& Get() { return ServiceSlot<Data>::Get(); }


  // The globals text, overlaid by the saved user data; the shared-data text.
  std::shared_ptr<DataDictionary> Globals;
  std::shared_ptr<DataDictionary> Shared;

  std::string scene = "Menu";                // "Scene"
  std::string versionNumber;                 // "VersionNumber"
  bool loadUserData = false;                 // "LoadUserData"
  std::vector<std::string> saveList;         // "SaveList"
  bool sfx = true;                           // "SFX"
  bool music = true;                         // "Music"
  float sfxVolume = 1.0f;                    // "SFXVolume"
  float musicVolume = 1.0f;                  // "MusicVolume"
  std::string quality = "Simple";            // "Quality"
  std::int32_t fullScreenWidth = 800;        // "FullScreenWidth"
  std::int32_t fullScreenHeight = 450;       // "FullScreenHeight"
  std::int32_t targetFrameRate = -1;         // "TargetFrameRate"
  bool clickLinks = true;                    // "ClickLinks"
  std::string branding = "None";             // "Branding"
  std::string platform = "PC";               // "Platform"
  bool preloader = false;                    // "Preloader"
  bool splash = false;                       // "Splash"
  bool debug = false;                        // "Debug"
  bool cheats = false;                       // "Cheats"
  // Not in the globals text.
  bool muteAllSound = false;  // both sfx and music off
  bool controllerUseDetected = false;
  bool pause = false;
  bool pausingAllowed = true;
  bool retried = false;

  // Builds both dictionaries from the two texts (a format error propagates)
  // and fills the mirror (a missing key or a wrong kind propagates).
  void Initialize(std::string_view aGlobalsText, std::string_view aSharedText);
  DataDictionary& GetGlobals();

  // Every mirrored entry into the fields, in table order, then GameData's.
  void CopyFromGlobalsToData();
  // Every mirrored field into its existing entry, then GameData's.
  void CopyFromDataToGlobals();
};

}  // namespace gorvak
