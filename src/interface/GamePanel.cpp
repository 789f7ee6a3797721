/*
 * Drives the in-mission HUD. Awake finds the cards and elements by path, keeps handles to them and
 * hides the panel's children; Start then runs GamePanelSequence, which shows the introduction
 * cards, starts the mission and switches the HUD on. While gamePanelSequenceInProgress is set,
 * Update does nothing; afterwards it refreshes the elements one after another for as long as the
 * mission is in progress. If the panel is disabled during the introduction, OnDisable marks it and
 * the next OnEnable jumps to the end state instead of replaying the cards.
 */
#include "interface/GamePanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "interface/AtlasManager.h"
#include "interface/InterfaceScript.h"
#include "interface/KLocalization.h"
#include "interface/KTweenAlpha.h"
#include "interface/KTweenColor.h"
#include "interface/KTweenScale.h"
#include "missions/MissionManager.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "resources/AutoDestruct.h"
#include "startup/CursorManager.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

const Color kAchievedColor{1.0f, 1.0f, 1.0f, 1.0f};
const Color kOpenColor{0.55f, 0.55f, 0.55f, 1.0f};

AudioManager* Audio() { return Scripts::Get().audioManager.get(); }

// Looks at direct children only and returns the first match, or null; deeper objects need a lookup
// by path through Element.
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

Gorvak* GamePanel::Hero() const { return dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get()); }

MissionData* GamePanel::missionData() const { return MissionManager::Get().missionData.get(); }

// Called from Awake and from each OnEnable, so a purchase made while the panel was hidden counts
// from the next time it is shown.
void GamePanel::ReadCashMultiplier() { cashMultiplier = ShopItemManager::Get().IsBought("ShopItem9") ? 2 : 1; }

GameObject* GamePanel::Element(std::string_view path) const {
  GameObject* found = gameObject().Find(path);
  // One report per missing element: its own children are not reported again.
  const auto reported = [path](const std::string& missing) {
    // With "Weapon" already in missing_, "Weapon/WeaponIcon" is treated as reported: its first 6
    // characters match and the next is a slash. The slash test keeps a sibling such as "Weapon2"
    // from being silenced.
    return path == missing ||
           (path.size() > missing.size() && path.substr(0, missing.size()) == missing && path[missing.size()] == '/');
  };
  if (!found && std::none_of(missing_.begin(), missing_.end(), reported)) {
    missing_.emplace_back(path);
    Log::Error("[GamePanel] " + gameObject().Path() + ": no element " + std::string(path) +
               " below the panel; it is left out");
  }
  return found;
}

// An empty path stands for the panel itself. A missing object is reported by Element, a missing
// component here; in both cases the result is null.
template <class T>
T* GamePanel::ElementComponent(std::string_view path, std::string_view kind) const {
  GameObject* object = path.empty() ? &gameObject() : Element(path);
  if (!object) return nullptr;
  T* found = object->GetComponent<T>();
  if (!found) {
    Log::Error("[GamePanel] " + object->Path() + ": the element has no " + std::string(kind) + "; it is left out");
  }
  return found;
}

// Each parent is looked up before anything below it, so that Element can suppress the reports for
// the children of a missing parent. The other way round, both child and parent would be logged.
// Code using these handles has to test for null.
void GamePanel::FindElements() {
  controls_ = Element("Controls");
  weapon_ = Element("Weapon");
  weaponIconImage_ = ElementComponent<UiImage>("Weapon/WeaponIcon", "Image");
  weaponAmmo_ = ElementComponent<Text>("Weapon/WeaponAmmo", "Text");
  weaponInfinityIcon_ = Element("Weapon/InfinityIcon");
  weaponTween_ = ElementComponent<KTweenScale>("Weapon", "KTweenScale");
  crosshair_ = Element("Crosshair");
  crosshairImage_ = ElementComponent<UiImage>("Crosshair", "Image");
  crosshairTweenScale_ = ElementComponent<KTweenScale>("Crosshair", "KTweenScale");
  crosshairTweenAlpha_ = ElementComponent<KTweenAlpha>("Crosshair", "KTweenAlpha");
  explosive_ = Element("Explosive");
  explosiveIconImage_ = ElementComponent<UiImage>("Explosive/ExplosiveIcon", "Image");
  explosiveAmmo_ = ElementComponent<Text>("Explosive/ExplosiveAmmo", "Text");
  explosiveInfinityIcon_ = Element("Explosive/InfinityIcon");
  explosiveTween_ = ElementComponent<KTweenScale>("Explosive", "KTweenScale");
  gadgets_ = Element("Gadgets");
  score_ = Element("Score");
  scoreValueText_ = ElementComponent<Text>("Score/ScoreValue", "Text");
  scoreTween_ = ElementComponent<KTweenScale>("Score/ScoreValue", "KTweenScale");
  killStreak_ = Element("KillStreak");
  killStreakText_ = ElementComponent<Text>("KillStreak/Text", "Text");
  killStreakTweenScale_ = ElementComponent<KTweenScale>("KillStreak", "KTweenScale");
  killStreakTweenAlpha_ = ElementComponent<KTweenAlpha>("KillStreak", "KTweenAlpha");
  target_ = Element("Target");
  targetTween_ = ElementComponent<KTweenScale>("Target", "KTweenScale");
  targetIcon_ = ElementComponent<UiImage>("Target", "Image");
  targetValue_ = ElementComponent<Text>("Target/TargetValue", "Text");
  player_ = Element("Player");
  playerIcon_ = ElementComponent<UiImage>("Player/Icon", "Image");
  health_ = Element("Health");
  healthFill_ = Element("Health/BarFill");
  healthTween_ = ElementComponent<KTweenColor>("Health/BarFill", "KTweenColor");
  bulletTime_ = Element("BulletTime");
  bulletTimeFill_ = Element("BulletTime/BarFill");
  bulletTimeTween_ = ElementComponent<KTweenColor>("BulletTime/BarFill", "KTweenColor");
  hit_ = Element("Hit");
  hitImage_ = ElementComponent<UiImage>("Hit", "Image");
  cash_ = Element("Cash");
  cashValueText_ = ElementComponent<Text>("Cash/CashValue", "Text");
  cashTweenScale_ = ElementComponent<KTweenScale>("Cash", "KTweenScale");
  message_ = Element("Message");
  messageText_ = ElementComponent<Text>("Message/Text", "Text");
  pickUps_ = Element("PickUpCards");
  vehicle_ = Element("Vehicle");
  vehicleEnter_ = Element("Vehicle/VehicleEnter");
  vehicleExit_ = Element("Vehicle/VehicleExit");
  time_ = Element("Time");
  timeValueText_ = ElementComponent<Text>("Time/Value", "Text");
  minimap_ = Element("Minimap");
  mobileButtons_ = Element("MobileButtons");
  joystickLeft_ = Element("JoystickLeft");
  joystickRight_ = Element("JoystickRight");
  jumpButton_ = Element("MobileButtons/JumpButton");
  crouchButton_ = Element("MobileButtons/CrouchButton");
  primaryFireButton_ = Element("MobileButtons/PrimaryFireButton");
  secondaryFireButton_ = Element("MobileButtons/SecondaryFireButton");
  driftButton_ = Element("MobileButtons/DriftButton");
  pauseButton_ = Element("MobileButtons/PauseButton");
  gorvakTimeButton_ = Element("MobileButtons/GorvakTimeButton");
  cycleWeaponButton_ = Element("MobileButtons/CycleWeaponButton");
}

// A tween plays from its start when it is switched on again.
void GamePanel::Restart(KTweener* tween) {
  if (!tween) return;
  tween->SetEnabled(false);
  tween->SetEnabled(true);
}

void GamePanel::ReleaseTouchButtons() {
  if (auto* interface = dynamic_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get())) {
    interface->ResetDynamicallySetButtons();
  }
}

// Compares with the object's own flag, so repeated calls with the same value do not reach
// SetActive. An element under a hidden parent can still count as shown here.
void GamePanel::SetShown(const Handle<GameObject>& element, bool shown) {
  if (GameObject* object = element.get(); object && object->activeSelf() != shown) object->SetActive(shown);
}

void GamePanel::Update() {
  // The HUD stays frozen until the sequence flag is cleared, which is why both the end of the
  // introduction and its resumption after an interruption clear it.
  if (gamePanelSequenceInProgress || !MissionManager::Get().missionInProgress) return;
  UpdatePass();
}

void GamePanel::UpdatePass() {
  UpdateWeapon();
  UpdateCrosshair();
  UpdateExplosive();
  UpdateGadgets();
  UpdateTarget();
  UpdateKillStreak();
  UpdateScore();
  UpdateCash();
  UpdatePlayer();
  UpdateHealth();
  UpdateMessage();
  UpdateTime();
  UpdateVehicle();
  UpdateBulletTime();
}

void GamePanel::DefineOperations(Operations& ops) {
  // "NAME VALUE", the value optional.
  ops.Define("PickUp", [this](std::string_view argument) {
    const std::size_t space = argument.find(' ');
    // Without a space, find gives npos and substr takes the whole argument as the name, with value
    // 0. "NAME 25" splits into NAME and 25.
    const std::string_view name = argument.substr(0, space);
    std::int32_t value = 0;
    if (space != std::string_view::npos) {
      const std::string number(argument.substr(space + 1));
      // stol throws for text that does not begin with a number and for a number out of its range;
      // both end in the warning with value left at 0, and the pick-up still takes place.
      try {
        value = static_cast<std::int32_t>(std::stol(number));
      } catch (const std::exception&) {
        Log::Warning("[GamePanel] PickUp " + std::string(name) + ": \"" + number + "\" is no number; 0 is taken");
      }
    }
    PickUp(name, value);
  });
  ops.Define("AddKillStreakKill", [this] { AddKillStreakKill(); });
  ops.Define("ActivateHit", [this](std::string_view argument) {
    ActivateHit(argument.empty() ? 3 : static_cast<std::int32_t>(std::stoi(std::string(argument))));
  });
  ops.Define("AddCash", [this](std::string_view argument) {
    AddCash(static_cast<std::int32_t>(std::stol(std::string(argument))));
  });
}

// Touch joysticks ------------------------------------------------------------

void GamePanel::UpdateJoystickSet(JoystickSets aSet) {
  switch (aSet) {
    case JoystickSets::Normal:
      SetShown(joystickLeft_, true);
      SetShown(joystickRight_, true);
      SetJoystickLayout(JoystickLayout::Normal);
      break;
    case JoystickSets::Car:
    case JoystickSets::Plane: SetShown(joystickRight_, false); break;
    // The left stick is hidden and the right one moves to the left side; Normal is the case that
    // shows both again and puts them back.
    case JoystickSets::Turret:
      SetShown(joystickLeft_, false);
      SetJoystickLayout(JoystickLayout::Flipped);
      break;
  }
}

void GamePanel::SetJoystickLayout(JoystickLayout layout) {
  // A stick keeps its height and its distance from the side it goes to.
  const auto place = [](GameObject* stick, float corner) {
    RectTransform* rect = stick ? stick->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // Both anchors meet in one bottom corner, 0 for left and 1 for right, so anchoredPosition is
    // an offset from that corner.
    rect->anchorMin = rect->anchorMax = glm::vec2(corner, 0.0f);
    // The sign follows from the corner instead of being flipped, so applying a layout twice
    // changes nothing: an x of -150 becomes 150 at the left corner and stays -150 at the right
    // one.
    const float x = std::abs(rect->anchoredPosition.x);
    rect->anchoredPosition.x = corner == 0.0f ? x : -x;
  };
  const bool flipped = layout == JoystickLayout::Flipped;
  place(joystickLeft_.get(), flipped ? 1.0f : 0.0f);
  place(joystickRight_.get(), flipped ? 0.0f : 1.0f);
}

void GamePanel::SetJoystick(Joysticks joystick, bool aState) {
  SetShown(joystick == Joysticks::Left ? joystickLeft_ : joystickRight_, aState);
}

// The effect gets the hero's position once and is not attached to the hero, so it does not follow
// him. AutoDestruct receives the lifetime; without a hero nothing is created.
void GamePanel::CreateParticleGameObject(const GameObject& original, float lifeTime) {
  const Gorvak* hero = Hero();
  if (!hero) return;
  World& world = *gameObject().world();
  GameObject* effect = world.Instantiate(original);
  effect->transform().SetPosition(hero->gameObject().transform().position());
  effect->AddComponent<AutoDestruct>()->time = lifeTime;
}

// What is on screen -----------------------------------------------------------

std::string GamePanel::ElementText(std::string_view element) const {
  static constexpr std::pair<std::string_view, Handle<Text> GamePanel::*> kTexts[] = {
      {"Score", &GamePanel::scoreValueText_},  {"Cash", &GamePanel::cashValueText_},
      {"Target", &GamePanel::targetValue_},    {"Time", &GamePanel::timeValueText_},
      {"WeaponAmmo", &GamePanel::weaponAmmo_}, {"ExplosiveAmmo", &GamePanel::explosiveAmmo_},
      {"Message", &GamePanel::messageText_},   {"KillStreak", &GamePanel::killStreakText_},
  };
  const auto named =
      std::find_if(std::begin(kTexts), std::end(kTexts), [element](const auto& row) { return row.first == element; });
  const Text* text = named == std::end(kTexts) ? nullptr : (this->*named->second).get();
  // An unknown name, a missing element and a switched-off text all give an empty string. Only the
  // text object's own flag is tested, so a text under a hidden parent is still returned.
  return text && text->gameObject().activeSelf() ? text->text : std::string();
}

bool GamePanel::WeaponUnlimited() const {
  const GameObject* infinity = weaponInfinityIcon_.get();
  return infinity && infinity->activeSelf();
}

std::string GamePanel::CrosshairSprite() const {
  const GameObject* crosshair = crosshair_.get();
  return crosshair && crosshair->activeSelf() ? crosshairShown_ : std::string();
}

std::string GamePanel::WeaponIcon() const { return weaponIconName; }

float GamePanel::BarFill(std::string_view bar) const {
  // The bar's x scale is its fill level. Any name other than "Health" reads the bullet-time bar,
  // and a missing bar reads as 0.
  const GameObject* fill = bar == "Health" ? healthFill_.get() : bulletTimeFill_.get();
  return fill ? fill->transform().localScale().x : 0.0f;
}

bool GamePanel::HitShown() const {
  const UiImage* image = hitImage_.get();
  return image && image->enabled() && image->gameObject().activeInHierarchy();
}

std::string GamePanel::HitSprite() const {
  const UiImage* image = hitImage_.get();
  return image && image->enabled() && image->sprite ? image->sprite->name : std::string();
}

// Animations -----------------------------------------------------------------

void GamePanel::WeaponAnimation() { Restart(weaponTween_.get()); }

void GamePanel::CrosshairAnimation() {
  Restart(crosshairTweenAlpha_.get());
  Restart(crosshairTweenScale_.get());
}

void GamePanel::ScoreAnimation() { Restart(scoreTween_.get()); }
void GamePanel::CashAnimation() { Restart(cashTweenScale_.get()); }
void GamePanel::TargetAnimation() { Restart(targetTween_.get()); }
void GamePanel::HealthAnimation() { Restart(healthTween_.get()); }

void GamePanel::ExplosiveAnimation() {
  // Unlike the other animations here, this one also switches its element on.
  SetShown(explosive_, true);
  Restart(explosiveTween_.get());
}

// The order matters: elements are found and prepared first, then the children are hidden, and only
// a fully set-up panel registers itself in Scripts. An exception before that leaves the slot
// untouched and removes this component.
void GamePanel::Awake() {
  try {
    getReady_ = Card(getReadyPath);
    go_ = Card(goPath);
    mission_ = Card(missionPath);
    progress_ = Card(progressPath);
    FindElements();
    // Done on each gadget directly, since hiding the panel's own children further down leaves the
    // flags of deeper objects alone.
    if (GameObject* gadgets = gadgets_.get()) {
      for (const auto& child : gadgets->children()) {
        child->transform().SetLocalScale(glm::vec3(0.0f));
        child->SetActive(false);
      }
    }
    if (const MissionData* running = missionData()) {
      Log::Info("[GamePanel] InterfacePanel attempting to find target icon: " + running->target);
      const auto& targets = AtlasManager::Get().gorvak2TargetsAtlas;
      if (UiImage* icon = targetIcon_.get(); icon && targets) icon->sprite = targets->Get(running->target);
    }
    if (const auto& atlas = AtlasManager::Get().gorvak2InterfaceAtlas) {
      // Sprite names count from 1, the array from 0: index 0 holds Hit1.
      for (std::size_t i = 0; i < hitSprites_.size(); ++i) hitSprites_[i] = atlas->Get("Hit" + std::to_string(i + 1));
    }
    killStreakAmount = 0;
    if (Text* text = killStreakText_.get()) text->text.clear();
    if (UiImage* image = hitImage_.get()) image->SetEnabled(false);
    healthScale = bulletTimeScale = glm::vec3(1.0f);
    healthWarning = bulletTimeWarning = false;
    ReadCashMultiplier();
    inVehicle = inVehicleRange = false;
    inVehicleName.clear();
    for (const auto& child : gameObject().children()) child->SetActive(false);
    // A finger held on a touch button of the last mission lets go here.
    ReleaseTouchButtons();
    Scripts::Get().gamePanel = this;
  } catch (const std::exception& e) {
    Log::Error("[GamePanel] set-up of " + gameObject().Path() + " failed: " + e.what() + "; the HUD is removed");
    gameObject().world()->Destroy(this);
  }
}

void GamePanel::OnDestroy() {
  Scripts* scripts = ServiceSlot<Scripts>::Find();
  // Another panel may have registered itself before this one is destroyed; its entry must stay.
  if (scripts && scripts->gamePanel == this) scripts->gamePanel.reset();
}

void GamePanel::OnDisable() {
  // Hidden in the middle of the introduction: its sequence stops with it.
  if (gamePanelSequenceInProgress) interrupted_ = true;
}

void GamePanel::OnEnable() {
  ReadCashMultiplier();
  if (interrupted_) ResumeInterruptedIntroduction();
  // The low-health flash stopped with the panel: it starts over, from a
  // clean image.
  if (hitLooping) RestartEndlessFlash();
}

// Puts the panel in the state the sequence would have ended in, rather than playing the remaining
// cards. The old sequence is stopped before any object is switched, and the flag is cleared so
// that Update works again.
void GamePanel::ResumeInterruptedIntroduction() {
  interrupted_ = false;
  StopAllSequences();
  GamePanelObjectsSetActive(true);
  for (GameObject* card : {getReady_.get(), go_.get(), mission_.get(), progress_.get()}) {
    if (card) card->SetActive(false);
  }
  gamePanelSequenceInProgress = false;
  // An interruption during the GO card comes after the mission start, so with the mission running
  // nothing is left to do. Earlier than that, music and mission still have to be started.
  if (MissionManager::Get().missionInProgress) return;
  Log::Warning("Reverting to game but mission has not been started yet!");
  // Left like this the mission could never be won: it starts now.
  StartGameMusic();
  StartMissionOnce();
}

void GamePanel::Start() { StartSequence(GamePanelSequence()); }

void GamePanel::StartGameMusic() {
  // The sequence and the resumed introduction can both get here; the flag keeps the music from
  // being started a second time. It is set even when there is no audio manager.
  if (musicStarted_) return;
  musicStarted_ = true;
  if (AudioManager* audio = Audio()) audio->PlayMusic("GameMusic", 1.0f, -1);
}

void GamePanel::StartMissionOnce() {
  // Acts only while the mission is still in SetUp, so a call in a later state, from whichever
  // path, has no effect.
  if (MissionManager::Get().missionState != MissionState::SetUp) return;
  MissionManager::Get().StartMission();
}

Sequence GamePanel::GamePanelSequence() {
  Log::Info("[GamePanel] GamePanelSequence started.");
  // Set before the first wait, so that no Update pass touches the HUD while the cards are up.
  gamePanelSequenceInProgress = true;
  CursorManager::SetCursor(false);
  Data::Get().pausingAllowed = false;
  if (const Gorvak* hero = Hero()) currentWeapon = std::string(EnumName(hero->currentWeapon));
  oldWeapon = currentWeapon;
  if (AudioManager* audio = Audio()) {
    audio->StopAllMusic();
    audio->PlaySFX("Misc/AmbientTraffic", 0.4f, -1);
  }
  // Kept in a local so that the mission start further down agrees with the branch taken here, even
  // if the setting changes during the waits.
  const bool skip = GameData::Get().skipGetReady;
  if (skip) {
    StartGameMusic();
  } else {
    const std::int32_t number = GameData::Get().mission;
    const std::string mission = std::to_string(number);
    if (GameObject* card = getReady_.get()) {
      // The text is prepared ahead of time; the sequence switches this card on only after the
      // mission and progress cards have gone.
      if (Text* text = card->GetComponentInChildren<Text>(true)) text->text = "GET READY !";
    }
    if (AudioManager* audio = Audio()) audio->PlaySFX("Interface/GetReadyJingle");
    co_await WaitSeconds{kGetReadySeconds};

    if (GameObject* card = mission_.get()) {
      // For mission 3 the keys are Mission3HeaderText and Mission3DescriptionText, and the header
      // reads as the MissionText entry, a space, "3: " and the title.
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
    // The mission starts as the GO card appears, while the HUD follows kGoSeconds later.
    StartMissionOnce();
    co_await WaitSeconds{kGoSeconds};

    if (GameObject* card = go_.get()) card->SetActive(false);
  }
  GamePanelObjectsSetActive(true);
  // On the short path there is no wait at all: the HUD is switched on first and the mission starts
  // right after it.
  if (skip) StartMissionOnce();
  Log::Info("[GamePanel] GamePanelSequence ended.");
  // Cleared last, when the HUD objects are on, because from here Update works on them.
  gamePanelSequenceInProgress = false;
}

void GamePanel::GamePanelObjectsSetActive(bool state) {
  GameObject& panel = gameObject();
  for (const std::string& name : hudObjects) SetActiveChild(panel, name, state);
  if (!GameData::Get().mobile) return;
  // On mobile these lines override hudObjects, as they run after the loop. MobileButtons goes on
  // and Controls off whatever state says; only the joysticks follow it.
  SetActiveChild(panel, "MobileButtons", true);
  SetActiveChild(panel, "JoystickLeft", state);
  SetActiveChild(panel, "JoystickRight", state);
  SetActiveChild(panel, "Controls", false);
}

// Fills the goal rows of the progress card. A goal counts as achieved only when the mission's
// record is marked completed; the targets shown for open goals come from the running mission,
// while the comparisons use the record's own.
void GamePanel::CheckProgress(GameObject& progress) {
  const MissionDataPtr record = MissionManager::Get().GetMissionByID(GameData::Get().mission);
  // False when there is no record, so the && chains below do not dereference a null one.
  const bool completed = record && record->completed;
  const MissionData* running = MissionManager::Get().missionData.get();
  const std::int32_t targetTime = running ? running->targetTime : 0;
  const std::int32_t targetScore = running ? running->targetScore : 0;
  // Reaching a target exactly counts: a time equal to or below the target and a score equal to or
  // above it succeed. The target time is multiplied by 0.001 for the converter, so 90000 is passed
  // as 90.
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
  // Entry names and member names differ: "getReady" fills getReadyPath, while getReady_ holds the
  // object found from that path. The table is built once and shared by all panels.
  static const FieldTable<GamePanel> table = FieldTable<GamePanel>()
                                                 .Add("getReady", &GamePanel::getReadyPath)
                                                 .Add("go", &GamePanel::goPath)
                                                 .Add("mission", &GamePanel::missionPath)
                                                 .Add("progress", &GamePanel::progressPath)
                                                 .Add("hudObjects", &GamePanel::hudObjects)
                                                 .Add("pickUpPrefab", &GamePanel::pickUpPrefab);
  return table;
}

}  // namespace gorvak
