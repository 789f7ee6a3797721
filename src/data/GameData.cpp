#include "data/GameData.h"

#include "data/BuildPlatform.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "platform/core/Layers.h"

namespace gorvak {

void GameData::Init() {
  Globals = Data::Get().Globals;
  Data::Get().GetGlobals();  // raises when there are none
  defaultLayer = Layers::NameToLayer("Default");
  interfaceLayer = Layers::NameToLayer("Interface");
  skyboxLayer = Layers::NameToLayer("Skybox");
  playerLayer = Layers::NameToLayer("Player");
  destructiblesLayer = Layers::NameToLayer("Destructibles");
}

void GameData::Start() {
  // A desktop or web build is never a phone by itself; the globals can
  // still make it behave as one.
  mobile = IsMobilePlatform(Data::Get().platform);
  medalProgression = Data::Get().GetGlobals()["MedalProgression"].dShared();
}

void GameData::CopyFromGlobalsToGameData() {
  const DataDictionary& g = Data::Get().GetGlobals();
  cash = g["Cash"].i();
  invertMouse = g["InvertMouse"].b();
  mouseSensitivity = g["MouseSensitivity"].f();
  mission = g["Mission"].i();
  missionProgress = g["MissionProgress"].s();
  missionEnds = g["MissionEnds"].b();
  unlockedMissions = g["UnlockedMissions"].i();
  loopMissionsAt = g["LoopMissionsAt"].i();
  skipMissionSelect = g["SkipMissionSelect"].b();
  // Appended, not replaced: a second copy-in (after the saved data) adds
  // the saved items after those of the globals text.
  for (const DicEntryPtr& item : g["BoughtShopItems"].l()) boughtShopItems.push_back(item->s());
  godMode = g["GodMode"].b();
  cheatText = g["CheatText"].s();
  highscore = g["Highscore"].i();
  buildAI = g["BuildAI"].b();
  AIController = g["AIController"].b();
  createDestructibles = g["CreateDestructibles"].b();
  createVehicles = g["CreateVehicles"].b();
  skipGetReady = g["SkipGetReady"].b();
}

void GameData::CopyFromGameDataToGlobals() {
  DataDictionary& g = Data::Get().GetGlobals();
  g["Cash"].i(cash);
  g["InvertMouse"].b(invertMouse);
  g["MouseSensitivity"].f(mouseSensitivity);
  g["Mission"].i(mission);
  g["MissionProgress"].s(missionProgress);
  g["MissionEnds"].b(missionEnds);
  g["UnlockedMissions"].i(unlockedMissions);
  g["LoopMissionsAt"].i(loopMissionsAt);
  g["SkipMissionSelect"].b(skipMissionSelect);
  DataList& bought = g["BoughtShopItems"].l();
  bought.clear();
  for (const std::string& item : boughtShopItems) bought.push_back(std::make_shared<DicEntry>(item));
  g["GodMode"].b(godMode);
  g["CheatText"].s(cheatText);
  g["Highscore"].i(highscore);
  g["BuildAI"].b(buildAI);
  g["AIController"].b(AIController);
  g["CreateDestructibles"].b(createDestructibles);
  g["CreateVehicles"].b(createVehicles);
  g["SkipGetReady"].b(skipGetReady);
}

}  // namespace gorvak
