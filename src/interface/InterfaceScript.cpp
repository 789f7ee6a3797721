/*
 * Moves the player between screens by switching the root's child panels on and off, and changes
 * camera, fades, music and time scale along with them. Awake finds the panels and registers the
 * instance, then Start picks splash, menu or game from Data's scene. Many steps finish later
 * through Invoke, whose names match those bound in DefineOperations. Starting, quitting and
 * retrying a level go to the level script by operation name. Pause and cinematic shots each save
 * the camera before replacing it, and put it back when they end.
 */
#include "interface/InterfaceScript.h"
#include "interface/PanelLookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "camera/AmbientManager.h"
#include "camera/CameraManager.h"
#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/AtlasManager.h"
#include "interface/ButtonBindings.h"
#include "interface/GamePanel.h"
#include "interface/KLocalization.h"
#include "interface/KTweenAlpha.h"
#include "interface/KTweenPosition.h"
#include "missions/MissionManager.h"
#include "missions/TargetManager.h"
#include "platform/app/Engine.h"
#include "platform/app/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/CursorManager.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

using PanelLookup::CallOn;
using PanelLookup::FindBelow;
using Panel = InterfaceScript::Panel;

// The path cannot be derived from the field: most differ only in the first letter, but
// achievementsOverviewPanel looks for "AchievementsPanel".
struct PanelName {
  const char* field;
  const char* path;
};

// In the order of InterfaceScript::Panel.
constexpr PanelName kPanelNames[] = {
    {"preloaderPanel", "PreloaderPanel"},
    {"splashPanel", "SplashPanel"},
    {"menuPanel", "MenuPanel"},
    {"missionSelectPanel", "MissionSelectPanel"},
    {"shopPanel", "ShopPanel"},
    {"gamePanel", "GamePanel"},
    {"fadePanel", "FadePanel"},
    {"achievementPanel", "AchievementPanel"},
    {"pausePanel", "PausePanel"},
    {"optionsPanel", "OptionsPanel"},
    {"gameOverPanel", "GameOverPanel"},
    {"resultsPanel", "ResultsPanel"},
    {"helpPanel", "HelpPanel"},
    {"settingsPanel", "SettingsPanel"},
    {"achievementsOverviewPanel", "AchievementsPanel"},
    {"confirmationPanel", "ConfirmationPanel"},
    {"creditsPanel", "CreditsPanel"},
    {"endGamePanel", "EndGamePanel"},
    {"overlayPanel", "OverlayPanel"},
};
// Catches a panel added to the enum without a row here, or the reverse. It compares counts only,
// so two swapped rows would still build and give each panel the other's path.
static_assert(std::size(kPanelNames) == InterfaceScript::kPanelCount);

constexpr float kSplashSeconds = 2.5f;
constexpr float kStartGameDelay = 1.0f;
constexpr float kLeaveDelay = 0.9f;
constexpr float kContinueStartDelay = 2.0f;
constexpr float kMenuPanelOpenSeconds = 1.5f;
constexpr float kEndPanelDelay = 2.0f;
// In scaled game time: 0.3 seconds at a time scale of 0.1 last 3 real seconds. Changing either
// constant changes how long the shot is seen.
constexpr float kCinematicGameSeconds = 0.3f;
constexpr float kCinematicTimeScale = 0.1f;
constexpr float kCinematicFixedStep = 0.002f;
constexpr float kHudBackDelay = 1.0f;
constexpr float kPauseMusicVolume = 0.1f;
constexpr float kMusicFadeStep = 0.025f;

// Switching off first gives a tween that is already enabled a fresh enable; setting it to true
// alone would leave its state unchanged. Null is accepted, so callers can pass a GetComponent
// result directly.
void RestartTween(Component* tween) {
  if (!tween) return;
  tween->SetEnabled(false);
  tween->SetEnabled(true);
}

// A missing holder, child or Text component leaves the screen as it is, without a log line.
void SetText(GameObject* holder, std::string_view child, const std::string& text) {
  GameObject* object = holder ? FindBelow(*holder, child) : nullptr;
  if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->text = text;
}

AudioManager* InterfaceAudio() { return Scripts::Get().audioManager.get(); }

void SetAllMusicVolume(float volume) {
  if (AudioManager* audio = InterfaceAudio()) audio->SetAllMusicVolume(volume);
}

// Gives the fallback when the shared data is absent, "Misc" is missing or not a dictionary, or the
// key is not in it.
float MiscFloat(std::string_view key, float fallback) {
  const DicEntry* misc = Data::Get().Shared ? Data::Get().Shared->Find("Misc") : nullptr;
  const DicEntry* value = misc && misc->type == EntryType::DICT ? misc->d().Find(key) : nullptr;
  if (!value) return fallback;
  // Whole numbers are stored as INT entries and need converting; other entries are read through
  // f().
  return value->type == EntryType::INT ? static_cast<float>(value->i()) : value->f();
}

void CallLevelOfInterface(std::string_view operation) {
  if (Behaviour* level = Scripts::Get().levelScript.get()) {
    level->CallOperation(operation);
  } else {
    Log::Warning("[InterfaceScript] No level script to call " + std::string(operation) + " on");
  }
}

// The cast yields null both for no hero and for a hero that is not a VehicleUser, and either
// counts as being on foot.
bool HeroInVehicle() {
  const auto* hero = dynamic_cast<const VehicleUser*>(Scripts::Get().gorvak.get());
  return hero && hero->CurrentVehicle();
}

}  // namespace

// Panel::Count has no row in the table, so it must not be passed here or to PanelDefaultPath.
std::string_view InterfaceScript::PanelField(Panel panel) { return kPanelNames[static_cast<std::size_t>(panel)].field; }
std::string_view InterfaceScript::PanelDefaultPath(Panel panel) {
  return kPanelNames[static_cast<std::size_t>(panel)].path;
}

// The default paths are in place from the start, so a layout only has to write the fields that
// differ; FindPanels reads the result in Awake.
InterfaceScript::InterfaceScript() : bindings_(std::make_unique<ButtonBindings>()) {
  for (std::size_t i = 0; i < kPanelCount; ++i) panelPaths_[i] = kPanelNames[i].path;
}

// Takes over the configured paths and the quit callback only. Found panels, saved cameras, the
// running music fade and the flags start at their defaults, and the copy gets its own
// ButtonBindings, which a unique_ptr could not share. A new member that copies should keep has to
// be added to this list.
InterfaceScript::InterfaceScript(const InterfaceScript& other)
    : Behaviour(other),
      settingButtonPath(other.settingButtonPath),
      helpButtonPath(other.helpButtonPath),
      eventSystemPath(other.eventSystemPath),
      quitApplication(other.quitApplication),
      panelPaths_(other.panelPaths_),
      bindings_(std::make_unique<ButtonBindings>()) {}

// Defined here because the header only forward-declares ButtonBindings, and unique_ptr needs the
// complete type to delete it.
InterfaceScript::~InterfaceScript() = default;

bool InterfaceScript::IsShown(Panel which) const {
  const GameObject* object = panel(which);
  // Looks at the whole chain of parents, so a panel that is on below an inactive root does not
  // count as shown. ShownPanels asks each child for its own switch instead.
  return object && object->activeInHierarchy();
}

std::vector<std::string> InterfaceScript::ShownPanels() const {
  std::vector<std::string> shown;
  for (const auto& child : gameObject().children()) {
    if (child->activeSelf()) shown.push_back(child->name());
  }
  return shown;
}

GameObject* InterfaceScript::FocusedObject() const {
  const EventSystem* events = eventSystem_.get();
  return events ? events->currentSelectedGameObject() : nullptr;
}

void InterfaceScript::Show(Panel which, bool shown) {
  // A panel that was not found is passed over, which lets the screen flow run on with an
  // incomplete layout.
  if (GameObject* object = panel(which)) object->SetActive(shown);
}

GamePanel* InterfaceScript::gamePanelScript() const {
  GameObject* hud = panel(Panel::Game);
  return hud ? hud->GetComponent<GamePanel>() : nullptr;
}

EventSystem* InterfaceScript::eventSystem() const { return eventSystem_.get(); }

// Set-up.

bool InterfaceScript::FindPanels() {
  // A miss does not end the loop, so one run reports every wrong path at once.
  bool all = true;
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    GameObject* found = FindReferencedObject(gameObject(), panelPaths_[i]);
    panels_[i] = found;
    if (!found) {
      Log::Error("[InterfaceScript] " + std::string(kPanelNames[i].field) + " = " + panelPaths_[i] +
                 ": no such object below " + gameObject().Path() + "; that panel is skipped");
      all = false;
    }
  }
  // These two paths start at the options strip and not at the root, so they can be followed only
  // after the loop has found the strip.
  if (GameObject* options = panel(Panel::Options)) {
    settingButton = FindReferencedObject(*options, settingButtonPath);
    helpButton = FindReferencedObject(*options, helpButtonPath);
  }
  return all;
}

void InterfaceScript::Awake() {
  World* world = gameObject().world();
  // Without a StartUp object the game state is not set up, so this leaves before touching Scripts
  // or Data.
  if (!world || !world->Find("StartUp")) {
    Log::Warning("[InterfaceScript] Deactivating InterfaceScript.");
    // Start tests this flag, which keeps the screen flow from running on an interface that was
    // never set up.
    deactivated_ = true;
    gameObject().SetActive(false);
    return;
  }
  try {
    Time::SetTimeScale(1.0f);
    Scripts::Get().interfaceScript = this;
    AtlasManager::Get().Initialize();
    FindPanels();
    if (GameObject* credits = panel(Panel::Credits)) {
      creditsVersionText = FindBelow(*credits, "Version");
      SetText(credits, "Version", KLocalization::Get("VersionText") + ": " + Data::Get().versionNumber);
    }
    CheckForControllers();
    // Clears whatever the layout left switched on. Overlay, Fade and Achievement come back at once
    // because later steps work inside them or call their operations, and no flow method here turns
    // them on again.
    for (const auto& child : gameObject().children()) child->SetActive(false);
    Show(Panel::Overlay, true);
    Show(Panel::Fade, true);
    Show(Panel::Achievement, true);
    // The fade holder stays on while its children go off, so nothing covers the screen until Fade
    // picks one of them by name.
    if (GameObject* fades = panel(Panel::Fade)) {
      for (const auto& fade : fades->children()) fade->SetActive(false);
    }
    if (GamePanel* hud = gamePanelScript()) Scripts::Get().gamePanel = hud;
  } catch (const std::exception& e) {
    Log::Error("[InterfaceScript] set-up of " + gameObject().Path() + " failed: " + e.what() +
               "; the interface is removed");
    // The registration was made early in the try block, so a later failure has to take it back or
    // others would reach a half-built interface.
    if (Scripts::Get().interfaceScript == this) Scripts::Get().interfaceScript.reset();
    deactivated_ = true;
    world->Destroy(this);
  }
}

void InterfaceScript::Start() {
  if (deactivated_) return;
  Log::Info("[InterfaceScript] Scene is : " + Data::Get().scene);
  // StartSplash clears the splash flag, so the next start with scene "Menu" goes straight to the
  // menu. Other scene values start the game; EndGame writes "Menu" and RetryGame writes "Level" to
  // steer this choice.
  if (Data::Get().scene == "Menu") {
    if (Data::Get().splash) {
      StartSplash();
    } else {
      StartMenu();
    }
  } else {
    StartGame();
  }
}

void InterfaceScript::OnDestroy() {
  // A scene only looked at has no game state: nothing was registered.
  Scripts* scripts = ServiceSlot<Scripts>::Find();
  // The comparison protects another instance that has registered in the meantime: its entry must
  // survive this one's destruction.
  if (scripts && scripts->interfaceScript == this) scripts->interfaceScript.reset();
}

// Fades.

void InterfaceScript::Fade(std::string_view fadeName) {
  Log::Info("[InterfaceScript] Fade received: " + std::string(fadeName));
  GameObject* fades = panel(Panel::Fade);
  if (!fades) return;
  for (const auto& child : fades->children()) child->SetActive(false);
  // Only the newest fade's end may hide the fades.
  CancelInvoke("FadeDone");
  GameObject* fade = nullptr;
  for (const auto& child : fades->children()) {
    // The loop does not stop at a match, so of several children with the same name the last one is
    // used.
    if (child->name() == fadeName) fade = child.get();
  }
  // An unknown name still ends the previous fade: its object is already off and its FadeDone
  // cancelled.
  if (!fade) {
    Log::Info("Fade FadeObject not found!");
    return;
  }
  fade->SetActive(true);
  auto* tween = fade->GetComponent<KTweenAlpha>();
  RestartTween(tween);
  // The fade is hidden after exactly the tween's own duration; without a KTweenAlpha the delay is
  // 0.
  Invoke("FadeDone", tween ? tween->duration : 0.0f);
}

void InterfaceScript::FadeDone() {
  if (GameObject* fades = panel(Panel::Fade)) {
    for (const auto& child : fades->children()) child->SetActive(false);
  }
}

// The screen flow.

void InterfaceScript::StartPreloader() {
  Log::Info("[InterfaceScript] StartPreloader called.");
  // Marks the preloader as done. The panel itself stays up until StartSplash or StartMenu hides
  // it.
  Data::Get().preloader = false;
  Show(Panel::Preloader, true);
}

void InterfaceScript::StartSplash() {
  Log::Info("[InterfaceScript] StartSplash called.");
  Data::Get().splash = false;
  Show(Panel::Preloader, false);
  Show(Panel::Splash, true);
  // StartMenu hides the splash panel again, so nothing else has to close it after these 2.5
  // seconds.
  Invoke("StartMenu", kSplashSeconds);
  Play("Interface/Submit");
}

void InterfaceScript::StartMenu() {
  Log::Info("[InterfaceScript] StartMenu called.");
  Data::Get().scene = "Menu";
  SetAmbient("Level1");
  Show(Panel::Preloader, false);
  Show(Panel::Splash, false);
  CursorManager::SetCursor(true);
  // StartGame switches this scenery off, and a search of active objects alone might then miss it.
  if (GameObject* scenery = gameObject().world()->FindIncludingInactive("MenuObjects")) scenery->SetActive(true);
  // With skipToEndGame set, the end panel takes the place of the main menu; the camera and the
  // fade are the same for both.
  Show(GameData::Get().skipToEndGame ? Panel::EndGame : Panel::Menu, true);
  CameraOn("Instant", "StartMenuCamera_Dummy");
  Fade("FadeInMenu");
}

void InterfaceScript::EndMenu() {
  Log::Info("[InterfaceScript] EndMenu called.");
  MusicFadeOut();
  Fade("FadeOutMenu");
  Show(Panel::MissionSelect, false);
  Show(Panel::Menu, false);
  Show(Panel::Options, false);
  CameraOn("MenuNoShake", "EndMenuCamera_Dummy");
  // The music fade makes 99 waits of 0.025 seconds, about 2.5 in all, so it is still running when
  // StartGame comes after 1 second. That is why StartGame stops it first.
  Invoke("StartGame", kStartGameDelay);
}

void InterfaceScript::StartGame() {
  Log::Info("[InterfaceScript] StartGame called. Mission: " + std::to_string(GameData::Get().mission));
  // The menu music's fade must not reach the game's music.
  StopMusicFade();
  Data::Get().scene = "Level";
  if (GameObject* scenery = gameObject().world()->FindIncludingInactive("MenuObjects")) scenery->SetActive(false);
  CallLevelOfInterface("StartLevel");
  // Without mission data the ambient style that is already set remains.
  if (const MissionDataPtr& mission = MissionManager::Get().missionData) {
    SetAmbient(mission->ambientStyle);
  }
  Fade("FadeInGame");
  Show(Panel::Game, true);
}

void InterfaceScript::EndGame() {
  Show(Panel::Results, false);
  Show(Panel::GameOver, false);
  Show(Panel::Game, false);
  MusicFadeOut();
  Fade("FadeOutGame");
  // Written before the level script is called, because Start reads it to decide which screen comes
  // up next.
  Data::Get().scene = "Menu";
  // A slowed time scale would stretch the delay below: at 0.1, its 0.9 seconds would take 9 real
  // ones.
  RestoreNormalTime();
  GameObject* target = nullptr;
  // Without an active camera the target stays null, and the sky setting is applied with no target.
  if (GameObject* camera = CameraManager::Get().activeCamera.get())
    target = TargetManager::GetTargetData(*camera).gameObject.get();
  CameraManager::Get().UpdateSettings("GorvakSky", target);
  // While this call is pending, UnPauseGame keeps the HUD hidden, so a quit from the pause screen
  // does not flash it up.
  Invoke("LevelQuitGame", kLeaveDelay);
}

void InterfaceScript::LevelQuitGame() { CallLevelOfInterface("QuitGame"); }

// Takes the same way out as EndGame, but also closes the pause screen and its options strip, and
// leaves scene at "Level" so that the next Start goes into the game and not the menu.
void InterfaceScript::RetryGame() {
  Show(Panel::Pause, false);
  Show(Panel::Options, false);
  Show(Panel::Results, false);
  Show(Panel::GameOver, false);
  Show(Panel::Game, false);
  MusicFadeOut();
  Fade("FadeOutGame");
  Data::Get().scene = "Level";
  RestoreNormalTime();
  GameObject* target = nullptr;
  if (GameObject* camera = CameraManager::Get().activeCamera.get())
    target = TargetManager::GetTargetData(*camera).gameObject.get();
  CameraManager::Get().UpdateSettings("GorvakSky", target);
  Invoke("LevelRetryGame", kLeaveDelay);
}

void InterfaceScript::LevelRetryGame() { CallLevelOfInterface("RetryGame"); }

void InterfaceScript::ContinueGame() {
  Show(Panel::Results, false);
  Fade("FadeOutGame");
  RestoreNormalTime();
  // The quit at 0.9 seconds must come before the start at 2.0, which leaves 1.1 seconds between
  // them. Changing one delay means checking the other.
  Invoke("LevelQuitGame", kLeaveDelay);
  Invoke("StartGame", kContinueStartDelay);
}

// Only switches panels on; the sub-panel being left has to be closed by the caller.
void InterfaceScript::BackToMenu() {
  Show(Panel::Menu, true);
  if (GameObject* menu = panel(Panel::Menu)) SetSelectedGameObject(FindBelow(*menu, "PlayButton"));
  Show(Panel::Options, true);
  Fade("FadeInBack");
  SetAmbient("Level1");
  CameraOn("Instant", "MenuCamera_Dummy");
  Play("Interface/Back");
}

void InterfaceScript::GoToMenuPanel(GameObject* target) {
  // The delayed call carries no argument, so the target waits in goToPanel; a second request
  // before it opens replaces the first.
  goToPanel = target;
  const float scale = Time::timeScale();
  // The panel opens when the camera has reached its anchor, in real time.
  Invoke("OpenMenuPanel", scale > 0.0f ? kMenuPanelOpenSeconds / scale : 0.0f);
}

void InterfaceScript::OpenMenuPanel() {
  GameObject* target = goToPanel.get();
  // The handle is empty when no panel was given, and then nothing opens.
  if (!target) return;
  target->SetActive(true);
  const std::string& name = target->name();
  // Turns "ShopPanel" into "ShopBackButton". A name without "Panel" is kept whole, since find then
  // returns npos. The button is searched for from the root, not from the opened panel.
  const std::string back = name.substr(0, name.find("Panel")) + "BackButton";
  SetSelectedGameObject(FindBelow(gameObject(), back));
  Play("Interface/Respawn");
}

// Sets up the pause screen only; the time scale is not changed here.
void InterfaceScript::PauseGame() {
  SetAllMusicVolume(kPauseMusicVolume);
  Show(Panel::Game, false);
  ResetDynamicallySetButtons();
  Play("Interface/Pause");
  Show(Panel::Options, true);
  // The options strip is shared with the main menu. These two buttons are taken out of it during a
  // pause, and UnPauseGame puts them back.
  if (GameObject* button = settingButton.get()) button->SetActive(false);
  if (GameObject* button = helpButton.get()) button->SetActive(false);
  Show(Panel::Pause, true);
  SetSelectedGameObject(FindBelow(gameObject(), "PauseResumeButton"));
  // Has to be read before the "Pause" setting is applied below, or the pause camera itself would
  // be saved. An empty string means there was no camera data, and UnPauseGame then restores
  // nothing.
  previousCameraSetting = CameraManager::Get().activeCameraData ? CameraManager::Get().activeCameraData->settings : "";
  previousCameraGameObject = CurrentCameraTarget();
  CameraManager::Get().UpdateSettings("Pause", previousCameraGameObject.get());
}

void InterfaceScript::UnPauseGame() {
  SetAllMusicVolume(1.0f);
  Show(Panel::Pause, false);
  Show(Panel::Options, false);
  // The game can be resumed with a sub-panel still open, so settings, help and confirmation are
  // closed as well.
  Show(Panel::Settings, false);
  Show(Panel::Help, false);
  Show(Panel::Confirmation, false);
  if (GameObject* button = settingButton.get()) button->SetActive(true);
  if (GameObject* button = helpButton.get()) button->SetActive(true);
  Play("Interface/UnPause");
  // Resumed only to be left (a retry, a quit): the HUD stays away.
  if (!IsInvoking("LevelQuitGame") && !IsInvoking("LevelRetryGame")) Show(Panel::Game, true);
  if (!previousCameraSetting.empty()) {
    CameraManager::Get().UpdateSettings(previousCameraSetting, previousCameraGameObject.get());
  }
}

void InterfaceScript::GameOver() {
  ResetDynamicallySetButtons();
  // Comes before the Invoke so that the 2 seconds until the panel are counted at normal speed.
  RestoreNormalTime();
  Show(Panel::Game, false);
  if (AudioManager* audio = InterfaceAudio()) audio->StopAllMusic();
  Play("Interface/DeathJingle");
  Invoke("GameOverInvoke", kEndPanelDelay);
}

void InterfaceScript::GameOverInvoke() {
  Log::Info("[InterfaceScript] GameOver called.");
  CameraManager::Get().UpdateSettings(HeroInVehicle() ? "VehicleGameOver" : "GorvakGameOver", CurrentCameraTarget());
  // The HUD was hidden in GameOver already, but UnPauseGame may have shown it again during the
  // delay.
  Show(Panel::Game, false);
  Show(Panel::GameOver, true);
}

void InterfaceScript::Results() {
  ResetDynamicallySetButtons();
  Show(Panel::Game, false);
  if (AudioManager* audio = InterfaceAudio()) audio->StopAllMusic();
  Play("Interface/VictoryJingle");
  // Leaves the jingle and the scene 2 seconds to themselves before ResultsInvoke moves the camera
  // and opens the panel.
  Invoke("ResultsInvoke", kEndPanelDelay);
}

void InterfaceScript::ResultsInvoke() {
  Log::Info("[InterfaceScript] Results called.");
  CameraManager::Get().UpdateSettings(HeroInVehicle() ? "VehicleResults" : "GorvakResults", CurrentCameraTarget());
  Show(Panel::Results, true);
}

void InterfaceScript::DisplayAchievement(int number) {
  GameObject* holder = panel(Panel::Achievement);
  GameObject* popUp = holder ? FindBelow(*holder, "Achievement") : nullptr;
  if (!popUp) {
    Log::Warning("[InterfaceScript] No achievement pop-up to show medal " + std::to_string(number));
    return;
  }
  popUp->SetActive(true);
  // One pop-up serves every medal. Restarting both tweens replays its entry even if the previous
  // medal is still on screen.
  RestartTween(popUp->GetComponent<KTweenPosition>());
  RestartTween(popUp->GetComponent<KTweenAlpha>());
  // Medal 3 gives "Achievement3", used as the sprite's name and as the stem of
  // "Achievement3HeaderText" and "Achievement3DescriptionText".
  const std::string key = "Achievement" + std::to_string(number);
  SetText(popUp, "Header", KLocalization::Get(key + "HeaderText"));
  SetText(popUp, "Description", KLocalization::Get(key + "DescriptionText"));
  SetText(popUp, "Progress", KLocalization::Get("AchievementUnlockedText"));
  GameObject* icon = FindBelow(*popUp, "Icon");
  if (UiImage* image = icon ? icon->GetComponent<UiImage>() : nullptr) {
    if (const auto& atlas = AtlasManager::Get().gorvak2AchievementsAtlas) image->sprite = atlas->Get(key);
  }
  Play("Interface/Achievement");
}

// Cinematic shots.

void InterfaceScript::Trigger(std::string_view triggerName) {
  // A shot needs a running mission and never interrupts another.
  if (cinematicInProgress || !MissionManager::Get().missionInProgress) {
    Log::Info("[InterfaceScript] Trigger " + std::string(triggerName) +
              " ignored: " + (cinematicInProgress ? "a shot is running" : "no mission is running"));
    return;
  }
  // Decides only whether a log line is written; an unlisted name is tried as a camera anchor just
  // the same.
  if (triggerName != "Zelka" && triggerName != "BigBoss") {
    Log::Info("[InterfaceScript] Trigger not recognized, trying to activate cinematic: " + std::string(triggerName));
  }
  ActivateCinematicShot(triggerName);
}

void InterfaceScript::ActivateCinematicShot(std::string_view name) {
  Log::Info("[InterfaceScript] ActivateCinematicShot received: " + std::string(name));
  // The check for a running shot or mission is in Trigger, so a direct caller has to make it
  // beforehand.
  cinematicInProgress = true;
  std::string anchor(name);
  // "Zelka" becomes "ZelkaCamera_Dummy", while a name that already contains "Camera_Dummy" is used
  // unchanged.
  if (anchor.find("Camera_Dummy") == std::string::npos) anchor += "Camera_Dummy";
  // Bullet time ends before the camera it set is saved.
  if (Behaviour* hero = Scripts::Get().gorvak.get()) hero->CallOperation("ExitBulletTime");
  Show(Panel::Game, false);
  ResetDynamicallySetButtons();
  CallOn(panel(Panel::Overlay), "ActivateOverlay", "BarsIn");
  // Kept apart from the pause's saved camera, and read before CameraOn replaces the setting that
  // DeactivatCinematicShot has to bring back.
  cinematicCameraSetting_ =
      CameraManager::Get().activeCameraData ? CameraManager::Get().activeCameraData->settings : "";
  cinematicCameraTarget_ = CurrentCameraTarget();
  CameraOn("Cinematic", anchor);
  Play("Interface/GadgetBulletTime");
  SetAllMusicVolume(kPauseMusicVolume);
  // Input and pausing are both locked for the shot, so a pause cannot change the camera or the
  // time scale halfway through.
  MissionManager::Get().MissionInput(false);
  Data::Get().pausingAllowed = false;
  Time::SetTimeScale(kCinematicTimeScale);
  Time::SetFixedDeltaTime(kCinematicFixedStep);
  Invoke("DeactivatCinematicShot", kCinematicGameSeconds);
}

void InterfaceScript::DeactivatCinematicShot() {
  CallOn(panel(Panel::Overlay), "ActivateOverlay", "BarsOut");
  if (!cinematicCameraSetting_.empty()) {
    CameraManager::Get().UpdateSettings(cinematicCameraSetting_, cinematicCameraTarget_.get());
  }
  Play("Interface/Unlocked");
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  SetAllMusicVolume(Data::Get().musicVolume);
  // A mission that ended during the shot stays ended.
  if (MissionManager::Get().missionInProgress) {
    Data::Get().pausingAllowed = true;
    MissionManager::Get().MissionInput(true);
    Invoke("GamePanelSetActive", kHudBackDelay);
  }
  cinematicInProgress = false;
}

void InterfaceScript::GamePanelSetActive() {
  // Asked again because the mission can end in the second between the shot's end and this call.
  if (!MissionManager::Get().missionInProgress) return;
  CameraManager::Get().UpdateSetting("lerp", CameraValue(false));
  Show(Panel::Game, true);
}

// Music.

void InterfaceScript::MusicFadeOut() {
  // Two fades at once would both write the volume, so the older one is stopped before a new one
  // begins.
  StopMusicFade();
  musicFade_ = StartSequence(MusicFadeOutSequence());
}

void InterfaceScript::StopMusicFade() {
  // An id of 0 stands for no fade running, which makes this harmless to call at any time.
  if (musicFade_ != 0) StopSequence(musicFade_);
  musicFade_ = 0;
}

Sequence InterfaceScript::MusicFadeOutSequence() {
  Log::Info("[InterfaceScript] MusicFadeOutSequence started!");
  // From the volume the music plays at, not the raw data value.
  float volume = MiscFloat("MusicVolume", 1.0f) * Data::Get().musicVolume;
  for (int i = 99; i >= 1; --i) {
    // The factors multiply up, so the fall is much steeper than a straight line: from 1.0 it goes
    // to 0.99, 0.9702 and 0.9411, and after 20 steps, half a second, to about 0.10.
    volume *= static_cast<float>(i) * 0.01f;
    SetAllMusicVolume(volume);
    co_await WaitSeconds{kMusicFadeStep};
  }
  Log::Info("[InterfaceScript] MusicFadeOutSequenceout ended!");
  // The sequence has run out, so its id must not be left for StopMusicFade to stop.
  musicFade_ = 0;
}

void InterfaceScript::OpenURL(std::string_view url) {
  if (!Data::Get().clickLinks) {
    Log::Info("[InterfaceScript] OpenURL called. Globals ClickLinks was false!");
    return;
  }
  std::string address(url);
  // Text without a dot is taken as a localization key and replaced by its translation, which lets
  // the address differ by language; text with a dot is used as it stands.
  if (address.find('.') == std::string::npos) address = KLocalization::Get(address);
  Log::Info("[InterfaceScript] OpenURL called: " + address);
  LinkOpener::Open(address, "InterfaceScript");
}

// Helpers.

void InterfaceScript::CameraOn(std::string_view setting, std::string_view anchor) {
  World* world = gameObject().world();
  GameObject* target = world ? world->Find(anchor) : nullptr;
  if (!target) Log::Warning("[InterfaceScript] No camera anchor " + std::string(anchor));
  // A missing anchor is only warned about: the setting is still applied, with a null target.
  CameraManager::Get().UpdateSettings(setting, target);
}

GameObject* InterfaceScript::CurrentCameraTarget() const {
  if (!CameraManager::Get().activeCameraData) return nullptr;
  const CameraValue value = CameraManager::Get().GetSetting("target");
  // A setting can hold several kinds of value; get_if gives null when "target" is not an object
  // handle, and the result is then no target.
  const auto* object = std::get_if<Handle<GameObject>>(&value);
  return object ? object->get() : nullptr;
}

void InterfaceScript::SetAmbient(std::string_view style) {
  // A scene without its sky or sun is drawn plainer; the screens go on.
  if (World::HasCurrent() && (!World::Current().Find("Skybox_Prefab") || !World::Current().Find("SunLight"))) {
    Log::Warning("[InterfaceScript] The scene has no Skybox_Prefab and SunLight; ambient style " + std::string(style) +
                 " not applied");
    return;
  }
  // An ambient style affects only the look, so an exception is logged here and StartMenu or
  // StartGame carries on with its remaining steps.
  try {
    AmbientManager::Get().SetAmbientStyle(style);
  } catch (const std::exception& e) {
    Log::Error("[InterfaceScript] Ambient style " + std::string(style) + " not applied: " + e.what());
  }
}

// The cinematic shot changes both values, so both go back together; resetting the scale alone
// would leave its short fixed step of 0.002 in force.
void InterfaceScript::RestoreNormalTime() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
}

void InterfaceScript::Play(std::string_view sound) {
  if (AudioManager* audio = InterfaceAudio()) audio->PlaySFX(std::string(sound));
}

// These strings are what callers use, so they must match to the letter, including the spelling
// "DeactivatCinematicShot" that the cinematic passes to Invoke. A method called by name needs its
// line here.
void InterfaceScript::DefineOperations(Operations& operations) {
  operations.Define("Fade", [this](std::string_view name) { Fade(name); });
  operations.Define("FadeDone", [this] { FadeDone(); });
  operations.Define("StartPreloader", [this] { StartPreloader(); });
  operations.Define("StartSplash", [this] { StartSplash(); });
  operations.Define("StartMenu", [this] { StartMenu(); });
  operations.Define("EndMenu", [this] { EndMenu(); });
  operations.Define("StartGame", [this] { StartGame(); });
  operations.Define("EndGame", [this] { EndGame(); });
  operations.Define("LevelQuitGame", [this] { LevelQuitGame(); });
  operations.Define("RetryGame", [this] { RetryGame(); });
  operations.Define("LevelRetryGame", [this] { LevelRetryGame(); });
  operations.Define("ContinueGame", [this] { ContinueGame(); });
  operations.Define("BackToMenu", [this] { BackToMenu(); });
  operations.Define("OpenMenuPanel", [this] { OpenMenuPanel(); });
  operations.Define("PauseGame", [this] { PauseGame(); });
  operations.Define("UnPauseGame", [this] { UnPauseGame(); });
  operations.Define("GameOver", [this] { GameOver(); });
  operations.Define("GameOverInvoke", [this] { GameOverInvoke(); });
  operations.Define("Results", [this] { Results(); });
  operations.Define("ResultsInvoke", [this] { ResultsInvoke(); });
  // The argument arrives as text and has to start with a number; std::stoi throws otherwise.
  operations.Define("DisplayAchievement",
                    [this](std::string_view number) { DisplayAchievement(std::stoi(std::string(number))); });
  operations.Define("Trigger", [this](std::string_view name) { Trigger(name); });
  operations.Define("ActivateCinematicShot", [this](std::string_view name) { ActivateCinematicShot(name); });
  operations.Define("DeactivatCinematicShot", [this] { DeactivatCinematicShot(); });
  operations.Define("GamePanelSetActive", [this] { GamePanelSetActive(); });
  operations.Define("MusicFadeOut", [this] { MusicFadeOut(); });
  operations.Define("OpenURL", [this](std::string_view url) { OpenURL(url); });
  operations.Define("OnButton", [this](std::string_view name) { OnButton(name); });
  operations.Define("OnRollover", [this](std::string_view name) { OnRollover(name); });
  operations.Define("ResetDynamicallySetButtons", [this] { ResetDynamicallySetButtons(); });
  operations.Define("SelectAnyButtonGameObject", [this] { SelectAnyButtonGameObject(); });
  operations.Define("CheckForControllers", [this] { CheckForControllers(); });
  // Objects by their path from the scene's top ("Interface/MenuPanel/PlayButton").
  operations.Define("SetSelectedGameObject", [this](std::string_view path) {
    // An empty path means no selection and is not searched for.
    SetSelectedGameObject(path.empty() ? nullptr : gameObject().world()->Find(path));
  });
  operations.Define("SetModalPanel", [this](std::string_view path) {
    SetModalPanel(path.empty() ? nullptr : gameObject().world()->Find(path));
  });
}

const FieldTable<InterfaceScript>& InterfaceScript::Fields() {
  static const FieldTable<InterfaceScript> table = [] {
    FieldTable<InterfaceScript> fields;
    for (std::size_t i = 0; i < kPanelCount; ++i) {
      // Panel paths are array elements with no member pointer of their own, so each gets a getter
      // and a setter. Both capture i by value, because they outlive the loop.
      fields.Add(
          kPanelNames[i].field, ValueKind::String,
          [i](const InterfaceScript& s) { return FieldValue::String(s.panelPaths_[i]); },
          [i](InterfaceScript& s, const FieldValue& v) { s.panelPaths_[i] = v.AsString(); });
    }
    // The layout's "settingButton" and "helpButton" set the path strings; the members with those
    // exact names hold the objects FindPanels finds there.
    fields.Add("settingButton", &InterfaceScript::settingButtonPath)
        .Add("helpButton", &InterfaceScript::helpButtonPath)
        .Add("eventSystem", &InterfaceScript::eventSystemPath);
    return fields;
  }();
  return table;
}

}  // namespace gorvak
