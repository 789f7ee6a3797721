#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"

namespace gorvak {

// The global settings: the two process-wide data dictionaries and
// the typed mirror of the chosen globals entries. Game code reads and
// changes the fields; the dictionary entries change only when the mirror is
// copied out before a save.
class Data {
 public:
  Data() = delete;

  // The globals text, overlaid by the saved user data; the shared-data text.
  static inline std::shared_ptr<DataDictionary> Globals;
  static inline std::shared_ptr<DataDictionary> Shared;

  static inline std::string scene = "Menu";                // "Scene"
  static inline std::string versionNumber;                 // "VersionNumber"
  static inline bool loadUserData = false;                 // "LoadUserData"
  static inline std::vector<std::string> saveList;         // "SaveList"
  static inline bool sfx = true;                           // "SFX"
  static inline bool music = true;                         // "Music"
  static inline float sfxVolume = 1.0f;                    // "SFXVolume"
  static inline float musicVolume = 1.0f;                  // "MusicVolume"
  static inline std::string quality = "Simple";            // "Quality"
  static inline std::int32_t fullScreenWidth = 800;        // "FullScreenWidth"
  static inline std::int32_t fullScreenHeight = 450;       // "FullScreenHeight"
  static inline bool fullScreen = false;                   // "FullScreen"
  static inline std::int32_t windowX = -1;                 // "WindowX"
  static inline std::int32_t windowY = -1;                 // "WindowY"
  static inline std::int32_t targetFrameRate = -1;         // "TargetFrameRate"
  static inline bool clickLinks = true;                    // "ClickLinks"
  static inline std::string branding = "None";             // "Branding"
  static inline std::string platform = "PC";               // "Platform"
  static inline bool preloader = false;                    // "Preloader"
  static inline bool splash = false;                       // "Splash"
  static inline bool debug = false;                        // "Debug"
  static inline bool cheats = false;                       // "Cheats"
  // Not in the globals text.
  static inline bool muteAllSound = false;  // both sfx and music off
  static inline bool controllerUseDetected = false;
  static inline bool pause = false;
  static inline bool pausingAllowed = true;
  static inline bool retried = false;

  // Builds both dictionaries from the two texts (a format error propagates)
  // and fills the mirror (a missing key or a wrong kind propagates).
  static void Initialize(std::string_view aGlobalsText, std::string_view aSharedText);
  static DataDictionary& GetGlobals();

  // Every mirrored entry into the fields, in table order, then GameData's.
  static void CopyFromGlobalsToData();
  // Every mirrored field into its existing entry, then GameData's.
  static void CopyFromDataToGlobals();

  // Back to the starting values with no dictionaries (for tests).
  static void ResetToDefaults();
};

}  // namespace gorvak
