/*
 * Collects the running game's state from its managers into one JSON object and writes that to
 * disk. Build fills the object section by section, with a helper for each larger one; the helpers
 * read the live services anew on each call and keep nothing between calls. Sections whose source
 * is absent get an empty value instead of being left out, so the set of top-level members stays
 * the same. Write serialises the result and replaces the target file as a whole.
 */
#include "startup/StateReport.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ads/AdsReport.h"
#include "characters/BossReport.h"
#include "characters/CharacterManager.h"
#include "characters/HeroReport.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/HudReport.h"
#include "interface/InterfaceScript.h"
#include "interface/MapReport.h"
#include "interface/ResultsReport.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MissionManager.h"
#include "missions/PickUp.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Button.h"
#include "resources/PoolManager.h"
#include "startup/Scripts.h"
#include "vehicles/DestructibleManager.h"
#include "vehicles/VehicleManager.h"
#include "vehicles/VehicleReport.h"
#include "weapons/EffectObjects.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

using Json = nlohmann::ordered_json;

Json Progress() {
  Json list = Json::array();
  for (const MissionDataPtr& record : MissionManager::Get().missionProgress) {
    list.push_back({{"mission", record->mission},
                    {"completed", record->completed},
                    {"totalTime", record->totalTime},
                    {"totalScore", record->totalScore},
                    {"hiddenPackage", record->hiddenPackage}});
  }
  return list;
}

Json TargetProgress() {
  // Starting from an object makes an empty map read {}; a default Json would read null.
  Json counts = Json::object();
  for (const auto& [type, count] : MissionManager::Get().targetProgress) counts[type] = count;
  return counts;
}

// A float as it was written (0.02, not 0.0199999995529…).
double Shortest(float value) {
  // The shortest form of a float fits well within 32 characters, so the conversion has room for
  // every value.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the text is cut at written.ptr before strtod reads it.
  // 0.02f becomes "0.02" and then the double nearest 0.02, which prints as 0.02 again.
  return std::strtod(std::string(text, written.ptr).c_str(), nullptr);
}

// Each live pickup: its reward name and where it floats.
Json PickUps() {
  Json list = Json::array();
  for (const Handle<GameObject>& object : PickUpManager::Get().pickUps) {
    // The list can hold handles whose object is gone or on its way out; only live pickups are
    // reported.
    if (!object || object->IsDestroying()) continue;
    const PickUp* pickUp = object->GetComponent<PickUp>();
    const glm::vec3 at = object->transform().position();
    // Inner braces that are all pairs starting with a string become an object, while the three
    // bare numbers become an array. An object without a PickUp component keeps its position and
    // reads an empty type.
    list.push_back({{"type", pickUp ? pickUp->pickUp : std::string()},
                    {"position", {Shortest(at.x), Shortest(at.y), Shortest(at.z)}}});
  }
  return list;
}

// Each medal's counter and target, and whether it is obtained; a medal the
// data cannot answer reads its error.
Json Medals() {
  Json medals = Json::object();
  MedalsBaseManager* manager = Scripts::Get().medalsManager.get();
  // Medals need both the manager and the progression data; before either exists the section reads
  // {}.
  if (!manager || !GameData::Get().medalProgression) return medals;
  // Medal numbers start at 1 and include kCount.
  for (int medal = 1; medal <= Medal::kCount; ++medal) {
    const std::string key = MedalsBaseManager::Key(medal);
    // The try sits inside the loop so that one failing medal does not cost the others their
    // entries.
    try {
      medals[key] = {{"progress", MedalsBaseManager::Progress(medal)},
                     {"target", MedalsBaseManager::Target(medal)},
                     {"obtained", manager->IsMedalObtained(medal)}};
    } catch (const std::exception& error) {
      medals[key] = {{"error", error.what()}};
    }
  }
  return medals;
}

// The interface's shown panels in order and what holds the focus; null in
// a scene without an interface.
Json InterfaceState() {
  // A dynamic_cast of null is null, so an unset entry and a behaviour of another type both end in
  // the null report.
  const auto* interface = dynamic_cast<const InterfaceScript*>(Scripts::Get().interfaceScript.get());
  if (!interface) return nullptr;
  const GameObject* focus = interface->FocusedObject();
  // The buttons a player can press now, in the order the panels hold them.
  Json buttons = Json::array();
  for (const Button* button : interface->gameObject().GetComponentsInChildren<Button>()) {
    if (button->IsSelectable()) buttons.push_back(button->gameObject().name());
  }
  return {{"shown", interface->ShownPanels()},
          {"focus", focus ? Json(focus->name()) : Json(nullptr)},
          {"buttons", buttons}};
}

// The player's settings by their globals' names, and the window as it is.
Json Settings() {
  const Data& data = Data::Get();
  // A size or mode given for this run is applied without changing the stored settings, so "window"
  // can differ from the FullScreen members.
  const Resolution window = Application::resolution();
  return {{"Music", data.music},
          {"MusicVolume", Shortest(data.musicVolume)},
          {"SFX", data.sfx},
          {"SFXVolume", Shortest(data.sfxVolume)},
          {"Quality", data.quality},
          {"FullScreen", data.fullScreen},
          {"FullScreenWidth", data.fullScreenWidth},
          {"FullScreenHeight", data.fullScreenHeight},
          {"InvertMouse", GameData::Get().invertMouse},
          {"MouseSensitivity", Shortest(GameData::Get().mouseSensitivity)},
          {"muteAllSound", data.muteAllSound},
          {"window", {{"width", window.width}, {"height", window.height}, {"fullScreen", Application::fullScreen()}}}};
}

// The props and buildings of the mission: whole, broken, standing, sinking, gone.
Json Destructibles() {
  const DestructibleCounts counts = DestructibleManager::Get().Counts();
  return {{"props", counts.props},
          {"debris", counts.debris},
          {"buildings", counts.buildings},
          {"collapsing", counts.collapsing},
          {"collapsed", counts.collapsed}};
}

std::size_t CountChildren(const Handle<GameObject>& holder) { return holder ? holder->childCount() : 0; }

// Free and used copies of each pool, by name, in the order they were made.
Json Pools() {
  Json pools = Json::object();
  for (const auto& [name, pool] : PoolManager::Get().availablePools) {
    // Skips copies that are gone or being destroyed, so free plus used can be less than the
    // lengths of the two lists.
    const auto live = [](const std::vector<Handle<GameObject>>& copies) {
      std::size_t count = 0;
      for (const Handle<GameObject>& copy : copies) count += copy && !copy->IsDestroying() ? 1 : 0;
      return count;
    };
    pools[name] = {{"free", live(pool->freeObjects)}, {"used", live(pool->inUseObjects)}};
  }
  return pools;
}

}  // namespace

Json StateReport::Build() {
  const MissionData* mission = MissionManager::Get().missionData.get();
  // Reads one integer member of the current mission, or 0 when there is none. The "mission"
  // member, null in that case, tells a missing mission from one whose counters are really 0.
  const auto of = [mission](std::int32_t MissionData::*field) { return mission ? mission->*field : 0; };
  // Members keep the order in which they are first assigned, so moving a line below changes the
  // report's order.
  Json state = Json::object();
  state["scene"] = SceneManager::ActiveSceneName();
  state["mode"] = Data::Get().scene;
  state["missionState"] = MissionStateName(MissionManager::Get().missionState);
  state["frames"] = Time::frameCount();
  state["score"] = of(&MissionData::score);
  state["time"] = of(&MissionData::time);
  state["targetsLeft"] = of(&MissionData::targetsLeft);
  state["targetAmount"] = of(&MissionData::targetAmount);
  state["cash"] = GameData::Get().cash;
  state["unlockedMissions"] = GameData::Get().unlockedMissions;
  state["cheats"] = Json{{"enabled", Data::Get().cheats}, {"godMode", GameData::Get().godMode}};
  state["ads"] = AdsReport();
  // Characters and vehicles hang under their holders; the hero is no enemy.
  const std::size_t characters = CountChildren(CharacterManager::Get().characterHolder);
  // With the hero registered, 5 characters give 4 enemies. The test for more than 0 matters
  // because the count is unsigned: 0 - 1 would wrap to a huge number.
  state["enemies"] = characters > 0 && Scripts::Get().gorvak ? characters - 1 : characters;
  state["vehicles"] = VehicleManager::Get().vehicles.size();
  state["vehicleList"] = VehicleReport();
  state["spawners"] = SpawnerManager::Get().SpawnerCount();
  state["mission"] = mission ? Json(mission->mission) : Json(nullptr);
  state["paused"] = Data::Get().pause;
  state["timeScale"] = Shortest(Time::timeScale());
  state["fixedDeltaTime"] = Shortest(Time::fixedDeltaTime());
  state["targetProgress"] = TargetProgress();
  state["hero"] = HeroReport();
  state["boss"] = BossReport();
  state["pickups"] = PickUps();
  state["progress"] = Progress();
  state["boughtShopItems"] = GameData::Get().boughtShopItems;
  state["medals"] = Medals();
  state["projectiles"] = ProjectileManager::Get().LiveProjectiles();
  state["effects"] = EffectObjects::LiveCount();
  state["pools"] = Pools();
  state["destructibles"] = Destructibles();
  state["interface"] = InterfaceState();
  state["hud"] = HudReport();
  // The radar's counts join what the HUD reports.
  AddMapCounts(state["hud"]);
  state["highscore"] = GameData::Get().highscore;
  state["results"] = ResultsReport();
  state["settings"] = Settings();
  return state;
}

bool StateReport::Write(const std::string& path, std::string& error) {
  const std::filesystem::path target(path);
  // The temporary stays in the target's folder, so the rename does not cross file systems. The
  // process id keeps two games writing to the same path from sharing it: state.json becomes
  // state.json.tmp-123 in process 123.
  const std::filesystem::path temporary = target.string() + ".tmp-" + std::to_string(::getpid());
  // The whole text is built before the call, so the target is not touched while the state is still
  // being gathered.
  return ReplaceWholeFile(target, temporary, Build().dump(2) + '\n', error);
}

}  // namespace gorvak
