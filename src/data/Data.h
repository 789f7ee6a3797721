#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"
#include "data/RecordFields.h"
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

  // Mirrored from the globals entries named in DataFields().
  std::string scene = "Menu";
  std::string versionNumber;
  bool loadUserData = false;
  std::vector<std::string> saveList;
  bool sfx = true;
  bool music = true;
  float sfxVolume = 1.0f;
  float musicVolume = 1.0f;
  std::string quality = "Simple";
  // The share of the window's sides the 3D view is drawn at (0.5 to 1.0);
  // 0.0 lets the game lower it while a software renderer misses 60 frames a
  // second.
  float renderScale = 0.0f;
  std::int32_t fullScreenWidth = 800;
  std::int32_t fullScreenHeight = 450;
  bool fullScreen = false;
  std::int32_t windowX = -1;  // -1: centred
  std::int32_t windowY = -1;
  std::int32_t targetFrameRate = -1;
  bool clickLinks = true;
  std::string branding = "None";
  std::string platform = "PC";
  bool preloader = false;
  bool splash = false;
  bool debug = false;
  bool cheats = false;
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
  // The entry aName of the shared set aSet, a dictionary; a DataError naming
  // "aSet/aName" when the set, the entry or its kind is missing.
  const DicEntry& SharedEntry(std::string_view aSet, std::string_view aName) const;

  // The mirrored fields by their keys in the globals, in copying order.
  static const RecordFields<Data>& DataFields();

  // Every mirrored entry into the fields, in table order, then GameData's.
  void CopyFromGlobalsToData();
  // Every mirrored field into its existing entry, then GameData's.
  void CopyFromDataToGlobals();
};

}  // namespace gorvak
