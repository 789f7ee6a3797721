#include "data/GameData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/BuildPlatform.h"
#include "data/Data.h"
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

void GameData::AddCash(std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(cash) + amount;
  cash = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void GameData::Start() {
  // A desktop or web build is never a phone by itself; the globals can
  // still make it behave as one.
  mobile = IsMobilePlatform(Data::Get().platform);
  medalProgression = Data::Get().GetGlobals()["MedalProgression"].dShared();
}

// The mirrored fields, in the order they are copied.
const RecordFields<GameData>& GameData::DataFields() {
  using G = GameData;
  static const RecordFields<G> table =
      RecordFields<G>()
          .Add("Cash", &G::cash)
          .Add("InvertMouse", &G::invertMouse)
          .Add("MouseSensitivity", &G::mouseSensitivity)
          .Add("Mission", &G::mission)
          .Add("MissionProgress", &G::missionProgress)
          .Add("MissionEnds", &G::missionEnds)
          .Add("UnlockedMissions", &G::unlockedMissions)
          .Add("LoopMissionsAt", &G::loopMissionsAt)
          .Add("SkipMissionSelect", &G::skipMissionSelect)
          // Appended, not replaced: a second copy-in (after the saved data)
          // adds the saved items after those of the globals text.
          .Add(
              "BoughtShopItems", ValueKind::List, [](const G& g) { return FieldValue::List(g.boughtShopItems); },
              [](G& g, const FieldValue& v) {
                g.boughtShopItems.insert(g.boughtShopItems.end(), v.AsList().begin(), v.AsList().end());
              })
          .Add("GodMode", &G::godMode)
          .Add("CheatText", &G::cheatText)
          .Add("Highscore", &G::highscore)
          .Add("BuildAI", &G::buildAI)
          .Add("AIController", &G::AIController)
          .Add("CreateDestructibles", &G::createDestructibles)
          .Add("CreateVehicles", &G::createVehicles)
          .Add("SkipGetReady", &G::skipGetReady);
  return table;
}

void GameData::CopyFromGlobalsToGameData() { CopyFieldsIn(DataFields(), *this, Data::Get().GetGlobals()); }

void GameData::CopyFromGameDataToGlobals() { CopyFieldsOut(DataFields(), *this, Data::Get().GetGlobals()); }

}  // namespace gorvak
