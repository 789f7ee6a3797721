/*
 * Turns key releases into cheats, once per Update call. Text typed on the menu gathers in
 * pCheatText_ across frames until Return, when it is compared with GameData's cheatText; a match
 * sets Data's cheats switch, which opens the rest of Update. From there the Game panel decides the
 * key set: without it the menu keys, with it the mission and keypad keys. The helpers look up the
 * hero, interface and managers afresh on each call and accept that they may be absent, so a key
 * may do nothing but log its line.
 */
#include "cheats/CheatManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "audio/AudioManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/ServiceSlot.h"
#include "interface/InterfaceScript.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "startup/Scripts.h"
#include "weapons/Weapon.h"

namespace gorvak {

namespace {

// A paste this long (or longer) in one frame is no typing: it is dropped.
constexpr std::size_t kLongestTyping = 15;
// The log lines of C and U spell out 100000 and 30, so change those texts along with these two
// values.
constexpr std::int32_t kCashGift = 100000;
constexpr std::int32_t kUnlockedMissions = 30;
constexpr std::int32_t kScoreGift = 10000;
constexpr std::int32_t kTimeTaken = 10000;  // ms
constexpr float kDropDistance = 5.0f;

// The keypad drops: key, pickup.
struct Drop {
  const char* key;
  const char* pickUp;
};
// The size must match the rows: a spare element would have a null key, which DropKeys hands to
// GetKeyUp.
constexpr std::array<Drop, 14> kDrops{{{"Keypad 0", "HealthBig"},
                                       {"Keypad .", "Explosive"},
                                       {"Keypad Enter", "Weapon"},
                                       {"Keypad +", "Gadget"},
                                       {"Keypad -", "CashBriefcase"},
                                       {"Keypad 1", "CashSmall"},
                                       {"Keypad 2", "CashMedium"},
                                       {"Keypad 3", "CashBig"},
                                       {"Keypad 4", "Silver"},
                                       {"Keypad 5", "Gold"},
                                       {"Keypad 6", "Ruby"},
                                       {"Keypad 7", "Diamond"},
                                       {"Keypad 8", "ColdOne"},
                                       {"Keypad 9", "HiddenPackage"}}};

// Null both when there is no interface script and when the object there is of another class, so
// callers need just one test.
InterfaceScript* Interface() {
  return dynamic_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get());
}

Gorvak* Hero() { return dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get()); }

bool PanelShown(InterfaceScript::Panel panel) {
  const InterfaceScript* interface = Interface();
  return interface && interface->IsShown(panel);
}

// Asks a shown panel's behaviours to run one of their operations (the
// panels rebuild what a cheat changed).
void RefreshPanel(InterfaceScript::Panel panel, std::string_view operation) {
  const InterfaceScript* interface = Interface();
  if (!interface || !interface->IsShown(panel)) return;
  if (GameObject* object = interface->panel(panel)) {
    for (Behaviour* behaviour : object->GetComponents<Behaviour>()) behaviour->CallOperation(operation);
  }
}

// The fields are set even when no AudioManager exists. All three change together because
// muteAllSound stands for both switches being off.
void SwitchSoundBackOn() {
  Data& data = Data::Get();
  data.muteAllSound = false;
  data.sfx = true;
  data.music = true;
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
    audio->MuteSFX(false);
    audio->MuteMusic(false);
  }
}

void PlaySound(const std::string& name) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX(name);
}

MissionManager* Missions() { return ServiceSlot<MissionManager>::Find(); }

// Ends bullet time before the mission ends, so its time scale never
// outlives it.
void EndBulletTime() {
  if (Gorvak* hero = Hero(); hero && hero->isInBulletTime) hero->ExitBulletTime();
}

// GameData's flag is the one flipped; the hero receives a copy, not a flip of his own, so the two
// agree after each press even if they differed before.
void ToggleGodMode() {
  GameData& game = GameData::Get();
  game.godMode = !game.godMode;
  if (Gorvak* hero = Hero()) hero->characterData->godMode = game.godMode;
  Log::Info("[CheatManager] G - Godmode toggle");
}

void DoubleRateOfFire() {
  Gorvak* hero = Hero();
  if (!hero) return;
  // Taken from sourceRof, not from the current rof, so repeated presses do not compound: a source
  // of 0.2 gives 0.1 each time.
  if (hero->weapon) hero->weapon->rof = hero->weapon->sourceRof * 0.5f;
  Log::Info("[CheatManager] R - Double rate of fire");
}

void ToggleHeroBody() {
  Gorvak* hero = Hero();
  if (!hero) return;
  if (GameObject* body = hero->gameObject().Find("Gorvak")) {
    if (auto* skin = body->GetComponent<SkinnedMeshRenderer>()) skin->SetEnabled(!skin->enabled());
  }
  if (GameObject* skeleton = hero->gameObject().Find("Gorvak Bip")) skeleton->SetActive(!skeleton->activeSelf());
  Log::Info("[CheatManager] O - Oh my! Where is the Gorvak?");
}

// Five metres ahead of the hero; the world's origin without a live one.
glm::vec3 DropPoint() {
  const Gorvak* hero = Hero();
  if (!hero || hero->IsDead()) return glm::vec3(0.0f);
  const Transform& t = hero->transform();
  return t.position() + t.forward() * kDropDistance;
}

}  // namespace

void CheatManager::Update() {
  // Runs before the switch is tested, so the code can be typed while cheats are off, and one
  // completed now opens the keys in this same frame.
  ReadCode();
  if (!Data::Get().cheats) return;
  if (Input::GetKeyUp("I")) {
    if (InterfaceScript* interface = Interface()) {
      if (auto* canvas = interface->gameObject().GetComponent<Canvas>()) canvas->SetEnabled(!canvas->enabled());
    }
    Log::Info("[CheatManager] I - Interface toggle");
  }
  if (!PanelShown(InterfaceScript::Panel::Game)) {
    MenuKeys();
    return;
  }
  MissionKeys();
  DropKeys();
}

void CheatManager::ReadCode() {
  if (Data::Get().scene != "Menu" || !Input::anyKey()) return;
  const std::string typed = Input::inputString();
  // Either line end closes the code. With "\r\n" EndCode runs twice, but the second time the text
  // is empty and cannot match.
  for (const char c : typed) {
    if (c == '\n' || c == '\r') EndCode();
    else pCheatText_ += c;
  }
  // Drops what earlier frames gathered too, so after such a frame the code must be typed from its
  // start.
  if (typed.size() >= kLongestTyping) pCheatText_.clear();
}

void CheatManager::EndCode() {
  const std::string& code = GameData::Get().cheatText;
  // An empty code never matches: Return alone on the menu enables nothing.
  if (!code.empty() && pCheatText_ == code) {
    Data::Get().cheats = true;
    if (code.find_first_of("mM") != std::string::npos) SwitchSoundBackOn();
    PlaySound("Interface/StopGorvakTime");
    Log::Info("[CheatManager] Cheats ENABLED!");
  }
  // Cleared on a miss as well: one stray letter spoils the attempt, and Return gives a fresh
  // start.
  pCheatText_.clear();
}

// Each cheat changes the data first and then refreshes its panel; if that panel is hidden the
// change still stands.
void CheatManager::MenuKeys() const {
  if (Input::GetKeyUp("T")) {
    if (Scripts::Get().medalsManager) Scripts::Get().medalsManager->CheatNearlyGetAllMedals();
    RefreshPanel(InterfaceScript::Panel::AchievementsOverview, "AchievementsOverviewPanelSequence");
    Log::Info("[Cheats] T - Nearly get all medals");
  }
  if (Input::GetKeyUp("U")) {
    // Assigned rather than added, so pressing U again changes nothing more, while C adds its cash
    // each time.
    GameData::Get().unlockedMissions = kUnlockedMissions;
    RefreshPanel(InterfaceScript::Panel::MissionSelect, "ReBuildMissions");
    Log::Info("[Cheats] U - Unlock 30 missions");
  }
  if (Input::GetKeyUp("C")) {
    GameData::Get().AddCash(kCashGift);
    RefreshPanel(InterfaceScript::Panel::Shop, "BuildShopItems");
    Log::Info("[Cheats] C - Give 100000 cash");
  }
}

void CheatManager::MissionKeys() const {
  if (Input::GetKeyUp("G")) ToggleGodMode();
  if (Input::GetKeyUp("K")) {
    EndBulletTime();
    if (MissionManager* missions = Missions()) missions->CompleteMission();
    Log::Info("[CheatManager] K - Killed it! Victory!");
  }
  if (Input::GetKeyUp("L")) {
    EndBulletTime();
    if (MissionManager* missions = Missions()) missions->FailMission();
    Log::Info("[CheatManager] L - Lose mission");
  }
  if (Input::GetKeyUp("R")) DoubleRateOfFire();
  if (Input::GetKeyUp("O")) ToggleHeroBody();
}

// One point serves all keys released this frame. Pickups need just a PickUpManager; the score and
// time keys further down need a mission record.
void CheatManager::DropKeys() const {
  const glm::vec3 point = DropPoint();
  for (const Drop& drop : kDrops) {
    if (!Input::GetKeyUp(drop.key)) continue;
    if (PickUpManager* pickUps = ServiceSlot<PickUpManager>::Find()) pickUps->AddPickUp(drop.pickUp, point);
  }
  MissionManager* missions = Missions();
  MissionData* mission = missions ? missions->missionData.get() : nullptr;
  if (!mission) return;
  if (Input::GetKeyUp("Keypad *")) {
    // The cheat books its score itself; the HUD only shows it.
    const std::int64_t sum = static_cast<std::int64_t>(mission->score) + kScoreGift;
    // The sum is taken in 64 bits so it cannot wrap: a score of 2147480000 plus 10000 is held at
    // 2147483647.
    mission->score = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    if (Behaviour* panel = Scripts::Get().gamePanel.get()) panel->CallOperation("PickUp", "Score " + std::to_string(kScoreGift));
  }
  // Stops at zero: 25000 becomes 15000, but 4000 becomes 0, not -6000.
  if (Input::GetKeyUp("Keypad /")) mission->time = std::max(mission->time - kTimeTaken, 0);
}

}  // namespace gorvak
