#include "interface/GamePanel.h"

#include <exception>

#include "data/Data.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "interface/KLocalization.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "startup/CursorManager.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

const Color kAchievedColor{1.0f, 1.0f, 1.0f, 1.0f};
const Color kOpenColor{0.55f, 0.55f, 0.55f, 1.0f};

AudioManager* Audio() { return Scripts::Get().audioManager.get(); }

GameObject* ChildNamed(GameObject& holder, std::string_view name) {
  for (const auto& child : holder.children()) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

void SetActiveChild(GameObject& holder, std::string_view name, bool active) {
  if (GameObject* child = ChildNamed(holder, name)) child->SetActive(active);
}

Text* TextOf(GameObject& holder, std::string_view name) {
  GameObject* child = ChildNamed(holder, name);
  return child ? child->GetComponent<Text>() : nullptr;
}

void SetLabel(GameObject& holder, std::string_view name, const std::string& text) {
  if (Text* label = TextOf(holder, name)) label->text = text;
}

struct Goal {
  std::string_view row;
  bool achieved;
  std::string text;
};

}  // namespace

GameObject* GamePanel::Card(const std::string& path) const {
  GameObject* found = FindReferencedObject(gameObject(), path);
  if (!found) {
    Log::Error("[GamePanel] " + gameObject().Path() + ": no card " + path + " below the panel; it is skipped");
  }
  return found;
}

void GamePanel::Awake() {
  try {
    getReady_ = Card(getReadyPath);
    go_ = Card(goPath);
    mission_ = Card(missionPath);
    progress_ = Card(progressPath);
    for (const auto& child : gameObject().children()) child->SetActive(false);
    Scripts::Get().gamePanel = this;
  } catch (const std::exception& e) {
    Log::Error("[GamePanel] set-up of " + gameObject().Path() + " failed: " + e.what() + "; the HUD is removed");
    gameObject().world()->Destroy(this);
  }
}

void GamePanel::OnDestroy() {
  Scripts* scripts = ServiceSlot<Scripts>::Find();
  if (scripts && scripts->gamePanel == this) scripts->gamePanel.reset();
}

void GamePanel::OnDisable() {
  // Hidden in the middle of the introduction: its sequence stops with it.
  if (gamePanelSequenceInProgress) interrupted_ = true;
}

void GamePanel::OnEnable() {
  if (!interrupted_) return;
  interrupted_ = false;
  StopAllSequences();
  GamePanelObjectsSetActive(true);
  for (GameObject* card : {getReady_.get(), go_.get(), mission_.get(), progress_.get()}) {
    if (card) card->SetActive(false);
  }
  gamePanelSequenceInProgress = false;
  if (MissionManager::Get().missionInProgress) return;
  Log::Warning("Reverting to game but mission has not been started yet!");
  // Left like this the mission could never be won: it starts now.
  StartGameMusic();
  StartMissionOnce();
}

void GamePanel::Start() { StartSequence(GamePanelSequence()); }

void GamePanel::StartGameMusic() {
  if (musicStarted_) return;
  musicStarted_ = true;
  if (AudioManager* audio = Audio()) audio->PlayMusic("GameMusic", 1.0f, -1);
}

void GamePanel::StartMissionOnce() {
  if (MissionManager::Get().missionState != MissionState::SetUp) return;
  MissionManager::Get().StartMission();
}

Sequence GamePanel::GamePanelSequence() {
  Log::Info("[GamePanel] GamePanelSequence started.");
  gamePanelSequenceInProgress = true;
  CursorManager::SetCursor(false);
  Data::Get().pausingAllowed = false;
  oldWeapon = currentWeapon;
  if (AudioManager* audio = Audio()) {
    audio->StopAllMusic();
    audio->PlaySFX("Misc/AmbientTraffic", 0.4f, -1);
  }
  const bool skip = GameData::Get().skipGetReady;
  if (skip) {
    StartGameMusic();
  } else {
    const std::int32_t number = GameData::Get().mission;
    const std::string mission = std::to_string(number);
    if (GameObject* card = getReady_.get()) {
      if (Text* text = card->GetComponentInChildren<Text>(true)) text->text = "GET READY !";
    }
    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/GetReadyJingle");
    co_await WaitSeconds{kGetReadySeconds};

    if (GameObject* card = mission_.get()) {
      SetLabel(*card, "Header",
               KLocalization::Get("MissionText") + " " + mission + ": " +
                   KLocalization::Get("Mission" + mission + "HeaderText"));
      SetLabel(*card, "Description", KLocalization::Get("Mission" + mission + "DescriptionText"));
      card->SetActive(true);
    }
    if (GameObject* card = progress_.get()) {
      card->SetActive(true);
      CheckProgress(*card);
    }
    co_await WaitSeconds{kCardsSeconds};

    if (GameObject* card = mission_.get()) card->SetActive(false);
    if (GameObject* card = progress_.get()) card->SetActive(false);
    co_await WaitSeconds{kGapSeconds};

    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/Unlocked");
    if (GameObject* card = getReady_.get()) card->SetActive(true);
    co_await WaitSeconds{kReadySeconds};

    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/Warning");
    if (GameObject* card = getReady_.get()) card->SetActive(false);
    if (GameObject* card = go_.get()) card->SetActive(true);
    StartGameMusic();
    StartMissionOnce();
    co_await WaitSeconds{kGoSeconds};

    if (GameObject* card = go_.get()) card->SetActive(false);
  }
  GamePanelObjectsSetActive(true);
  if (skip) StartMissionOnce();
  Log::Info("[GamePanel] GamePanelSequence ended.");
  gamePanelSequenceInProgress = false;
}

void GamePanel::GamePanelObjectsSetActive(bool state) {
  GameObject& panel = gameObject();
  for (const std::string& name : hudObjects) SetActiveChild(panel, name, state);
  if (!GameData::Get().mobile) return;
  SetActiveChild(panel, "MobileButtons", true);
  SetActiveChild(panel, "JoystickLeft", state);
  SetActiveChild(panel, "JoystickRight", state);
  SetActiveChild(panel, "Controls", false);
}

void GamePanel::CheckProgress(GameObject& progress) {
  const MissionDataPtr record = MissionManager::Get().GetMissionByID(GameData::Get().mission);
  const bool completed = record && record->completed;
  const MissionData* running = MissionManager::Get().missionData.get();
  const std::int32_t targetTime = running ? running->targetTime : 0;
  const std::int32_t targetScore = running ? running->targetScore : 0;
  const Goal goals[] = {
      {"HiddenPackage", completed && record->hiddenPackage,
       KLocalization::Get(completed && record->hiddenPackage ? "FindPackageSuccesText" : "FindPackageText")},
      {"TargetTime", completed && record->totalTime <= record->targetTime,
       completed && record->totalTime <= record->targetTime
           ? KLocalization::Get("BeatTimeSuccesText")
           : KLocalization::Get("BeatTimeText") + " " +
                 GenericFunctionsScript::ConvertTimeToStringMSS(static_cast<float>(targetTime) * 0.001f)},
      {"TargetScore", completed && record->targetScore <= record->totalScore,
       completed && record->targetScore <= record->totalScore
           ? KLocalization::Get("BeatScoreSuccesText")
           : KLocalization::Get("BeatScoreText") + " " + std::to_string(targetScore)},
  };
  for (const Goal& goal : goals) {
    GameObject* row = ChildNamed(progress, goal.row);
    if (!row) continue;
    if (Text* text = TextOf(*row, "Text")) {
      text->text = goal.text;
      text->SetColor(goal.achieved ? kAchievedColor : kOpenColor);
    }
    SetActiveChild(*row, "Icon", goal.achieved);
    SetActiveChild(*row, "Circle", !goal.achieved);
  }
}

const FieldTable<GamePanel>& GamePanel::Fields() {
  static const FieldTable<GamePanel> table = FieldTable<GamePanel>()
                                                 .Add("getReady", &GamePanel::getReadyPath)
                                                 .Add("go", &GamePanel::goPath)
                                                 .Add("mission", &GamePanel::missionPath)
                                                 .Add("progress", &GamePanel::progressPath)
                                                 .Add("hudObjects", &GamePanel::hudObjects);
  return table;
}

}  // namespace gorvak
