#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataDictionary.h"
#include "data/RecordFields.h"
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

  // Mirrored from the globals entries named in DataFields().
  std::int32_t cash = 0;
  bool invertMouse = false;
  float mouseSensitivity = 1.0f;
  std::int32_t mission = 1;
  std::string missionProgress;
  bool missionEnds = true;
  std::int32_t unlockedMissions = 1;
  std::int32_t loopMissionsAt = 1;
  bool skipMissionSelect = false;
  std::vector<std::string> boughtShopItems;
  bool godMode = false;
  std::string cheatText;
  std::int32_t highscore = 0;
  bool buildAI = true;
  bool AIController = true;
  bool createDestructibles = true;
  bool createVehicles = true;
  bool skipGetReady = false;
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
  // Money in or out of the wallet, which stops at the largest and smallest
  // amounts it can hold instead of wrapping round.
  void AddCash(std::int64_t amount);
  // The mirrored fields by their keys in the globals, in copying order.
  static const RecordFields<GameData>& DataFields();
  void CopyFromGlobalsToGameData();
  void CopyFromGameDataToGlobals();
};

}  // namespace gorvak
