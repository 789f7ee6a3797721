#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataDictionary.h"
#include "data/ServiceSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The game state half of the mirror of the globals.
class GameData {
 public:
  static GameData& Get() { return ServiceSlot<GameData>::Get(); }


  // The same dictionary object as Data::Get().Globals (set by Init).
  std::shared_ptr<DataDictionary> Globals;
  // The DICT of the globals entry "MedalProgression" itself (set by Start).
  std::shared_ptr<DataDictionary> medalProgression;

  std::int32_t cash = 0;                    // "Cash"
  bool invertMouse = false;                 // "InvertMouse"
  float mouseSensitivity = 1.0f;            // "MouseSensitivity"
  std::int32_t mission = 1;                 // "Mission"
  std::string missionProgress;              // "MissionProgress"
  bool missionEnds = true;                  // "MissionEnds"
  std::int32_t unlockedMissions = 1;        // "UnlockedMissions"
  std::int32_t loopMissionsAt = 1;          // "LoopMissionsAt"
  bool skipMissionSelect = false;           // "SkipMissionSelect"
  std::vector<std::string> boughtShopItems; // "BoughtShopItems"
  bool godMode = false;                     // "GodMode"
  std::string cheatText;                    // "CheatText"
  std::int32_t highscore = 0;               // "Highscore"
  bool buildAI = true;                      // "BuildAI"
  bool AIController = true;                 // "AIController"
  bool createDestructibles = true;          // "CreateDestructibles"
  bool createVehicles = true;               // "CreateVehicles"
  bool skipGetReady = false;                // "SkipGetReady"
  // Not in the globals text.
  bool mobile = false;
  bool testWebGL = false;
  bool soundDebug = false;
  bool skipMenuPanelSequence = false;
  bool skipToEndGame = false;
  Handle<GameObject> currentObjectUnderMouse;
  std::int32_t defaultLayer = 0;
  std::int32_t interfaceLayer = 0;
  std::int32_t skyboxLayer = 0;
  std::int32_t playerLayer = 0;
  std::int32_t destructiblesLayer = 0;

  // Globals = Data::Get().GetGlobals(); the layer ids by their names.
  void Init();
  // The game state's part of the last step of start-up, after the saved
  // data is in: the mobile flag and the medal progression. Start-up goes on
  // with the medals manager, the visual settings, the language and the
  // scene "Loading" (StartUpCode::FinishStartUp).
  void Start();
  void CopyFromGlobalsToGameData();
  void CopyFromGameDataToGlobals();
};

}  // namespace gorvak
