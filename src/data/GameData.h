#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataDictionary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The game state half of the mirror of the globals.
class GameData {
 public:
  GameData() = delete;

  // The same dictionary object as Data::Globals (set by Init).
  static inline std::shared_ptr<DataDictionary> Globals;
  // The DICT of the globals entry "MedalProgression" itself (set by Start).
  static inline std::shared_ptr<DataDictionary> medalProgression;

  static inline std::int32_t cash = 0;                    // "Cash"
  static inline bool invertMouse = false;                 // "InvertMouse"
  static inline float mouseSensitivity = 1.0f;            // "MouseSensitivity"
  static inline std::int32_t mission = 1;                 // "Mission"
  static inline std::string missionProgress;              // "MissionProgress"
  static inline bool missionEnds = true;                  // "MissionEnds"
  static inline std::int32_t unlockedMissions = 1;        // "UnlockedMissions"
  static inline std::int32_t loopMissionsAt = 1;          // "LoopMissionsAt"
  static inline bool skipMissionSelect = false;           // "SkipMissionSelect"
  static inline std::vector<std::string> boughtShopItems; // "BoughtShopItems"
  static inline bool godMode = false;                     // "GodMode"
  static inline std::string cheatText;                    // "CheatText"
  static inline std::int32_t highscore = 0;               // "Highscore"
  static inline bool buildAI = true;                      // "BuildAI"
  static inline bool AIController = true;                 // "AIController"
  static inline bool createDestructibles = true;          // "CreateDestructibles"
  static inline bool createVehicles = true;               // "CreateVehicles"
  static inline bool skipGetReady = false;                // "SkipGetReady"
  // Not in the globals text.
  static inline bool mobile = false;
  static inline bool testWebGL = false;
  static inline bool soundDebug = false;
  static inline bool skipMenuPanelSequence = false;
  static inline bool skipToEndGame = false;
  static inline Handle<GameObject> currentObjectUnderMouse;
  static inline std::int32_t defaultLayer = 0;
  static inline std::int32_t interfaceLayer = 0;
  static inline std::int32_t skyboxLayer = 0;
  static inline std::int32_t playerLayer = 0;
  static inline std::int32_t destructiblesLayer = 0;

  // Globals = Data::GetGlobals(); the layer ids by their names.
  static void Init();
  // The game state's part of the last step of start-up, after the saved
  // data is in: the mobile flag and the medal progression. Start-up goes on
  // with the medals manager, the visual settings, the language and the
  // scene "Loading" (StartUpCode::Initialize).
  static void Start();
  static void CopyFromGlobalsToGameData();
  static void CopyFromGameDataToGlobals();

  // Back to the starting values (for tests).
  static void ResetToDefaults();
};

}  // namespace gorvak
