// InterfaceScript's buttons: the dispatcher by button name, the touch
// controls' virtual buttons, the binding pass, focus and Escape.

#include <functional>
#include <string>
#include <vector>

#include "camera/AmbientManager.h"
#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "interface/ButtonBindings.h"
#include "interface/InterfaceScript.h"
#include "interface/PanelLookup.h"
#include "interface/SettingsPanel.h"
#include "missions/MissionManager.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventTrigger.h"
#include "startup/Options.h"
#include "startup/Scripts.h"
#include "startup/WindowPlacement.h"

namespace gorvak {

namespace {

using PanelLookup::CallOn;
using PanelLookup::FindBelow;
using Panel = InterfaceScript::Panel;

// The touch controls' virtual buttons, by the object that presses them.
struct TouchButton {
  std::string_view object;
  std::string_view virtualButton;
};
// Two objects may share a virtual button: JumpButton and DriftButton both drive "Jump", so letting
// go of either one releases it for both.
constexpr TouchButton kTouchButtons[] = {
    {"Weapon", "Fire1"},        {"PrimaryFireButton", "Fire1"},
    {"Explosive", "Fire2"},     {"SecondaryFireButton", "Fire2"},
    {"JumpButton", "Jump"},     {"DriftButton", "Jump"},
    {"CrouchButton", "Crouch"}, {"GorvakTimeButton", "GorvakTime"},
};

// Held touch buttons that a hidden control would leave pressed.
constexpr std::string_view kDynamicallySetButtons[] = {"Fire1",  "Fire2",      "Jump",
                                                       "Crouch", "GorvakTime", "NextPrimaryWeapon"};

// Pressed by a click, released after the frame on phones.
constexpr std::string_view kOneFrameButtons[] = {"Use", "NextPrimaryWeapon"};

constexpr const char* kNavigationKeys[] = {"Up", "Down", "Left", "Right", "Tab"};

// An empty result means the object is no touch control; callers test for that before they press,
// release or bind anything.
std::string_view TouchButtonOf(std::string_view name) {
  for (const TouchButton& touch : kTouchButtons) {
    if (touch.object == name) return touch.virtualButton;
  }
  return {};
}

// Without a level script the press ends in a warning, so the pause buttons are harmless in a scene
// that has none.
void CallLevelOfButton(std::string_view operation) {
  if (Behaviour* level = Scripts::Get().levelScript.get()) {
    level->CallOperation(operation);
  } else {
    Log::Warning("[InterfaceScript] No level script to call " + std::string(operation) + " on");
  }
}

// Without a virtual input this does nothing, so the button rows can call it on every platform
// without asking first.
void PressVirtual(std::string_view name) {
  if (VirtualInput* input = Input::Virtual()) input->PressButton(name);
}

void ReleaseVirtual(std::string_view name) {
  if (VirtualInput* input = Input::Virtual()) input->ReleaseButton(name);
}

// "Fantastic" → "Fastest" → "Simple" → "Fantastic"; anything else stays.
std::string NextQuality(const std::string& quality) {
  if (quality == "Fantastic") return "Fastest";
  if (quality == "Fastest") return "Simple";
  if (quality == "Simple") return "Fantastic";
  return quality;
}

// One switch for everything: it overwrites the separate effects and music choices. With effects
// off, music on and nothing muted, two toggles leave both on.
void ToggleAudio() {
  Data& data = Data::Get();
  AudioManager* audio = Scripts::Get().audioManager.get();
  // The old mute state is the new "on" state: if all was muted, unmute is true, muteAllSound
  // becomes false, and sfx and music become true.
  const bool unmute = data.muteAllSound;
  data.muteAllSound = !unmute;
  data.sfx = unmute;
  data.music = unmute;
  if (audio) {
    audio->MuteSFX(!unmute);
    audio->MuteMusic(!unmute);
    // Played only after the mutes are lifted, so it can be heard; muting gives no click sound.
    if (unmute) audio->PlaySFX("Interface/Select");
  }
  UserData::Save();
}

}  // namespace

// Dispatch.

void InterfaceScript::OnButton(GameObject* aButton) { OnButton(aButton ? std::string_view(aButton->name()) : ""); }

// Every press ends up here, from the bound listeners as well as from HandleEscape. Names that
// Dispatch does not know go on to the open sub-panels, which handle buttons of their own.
void InterfaceScript::OnButton(std::string_view aButtonName) {
  Log::Info("[InterfaceScript] OnButton received: " + std::string(aButtonName));
  if (Dispatch(aButtonName)) return;
  Log::Info("[InterfaceScript] OnButton did not recognize it.");
  PassToSubPanels(aButtonName);
}

void InterfaceScript::PassToSubPanels(std::string_view name) {
  // Each open one hears of it, in this order.
  for (const Panel which : {Panel::Settings, Panel::MissionSelect, Panel::Shop}) {
    if (IsShown(which)) CallOn(panel(which), "OnButton", name);
  }
}

// Returns true once a name is handled, which keeps it from the sub-panels. Touch controls are
// checked before the table, so a row named like one of them would never run.
bool InterfaceScript::Dispatch(std::string_view name) {
  struct Row {
    std::string_view name;
    std::function<void(InterfaceScript&)> action;
    std::vector<std::string_view> sounds;
  };
  // Built on the first call and kept for the rest of the run. The actions therefore take the
  // script as an argument; capturing it would tie the shared table to the first InterfaceScript
  // that dispatched a button.
  static const std::vector<Row> kRows = {
      {"PlayButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Menu, false);
         s.Show(Panel::Options, false);
         // With exactly one mission unlocked the choice is skipped and EndMenu takes over. The
         // return below leaves only this action, so the row's sounds still play.
         GameData::Get().skipMissionSelect = GameData::Get().unlockedMissions == 1;
         if (GameData::Get().skipMissionSelect) {
           s.EndMenu();
           return;
         }
         s.GoToMenuPanel(s.panel(Panel::MissionSelect));
         s.Fade("FadeWhiteFlash");
         SetAmbient("Level1");
         s.CameraOn("MenuNoShake", "MissionSelectCamera_Dummy");
       },
       {"Interface/Select", "Interface/StartGame", "Weapons/FiftyCaliberFire", "Effects/JetPackIgnition"}},
      {"MissionSelectBackButton",
       [](InterfaceScript& s) {
         s.Show(Panel::MissionSelect, false);
         s.BackToMenu();
       },
       {}},
      {"QuitApplicationButton",
       [](InterfaceScript& s) {
         s.Play("Interface/Select");
         s.QuitApplication();
       },
       {}},
      {"MenuSkipButton",
       [](InterfaceScript& s) { CallOn(s.panel(Panel::Menu), "SkipMenuPanelSequence"); },
       {"Interface/Select"}},
      {"BrandingButton", [](InterfaceScript& s) { s.OpenURL("BrandingURL"); }, {"Interface/Select"}},
      {"MoreGamesButton", [](InterfaceScript& s) { s.OpenURL("BrandingMoreGamesURL"); }, {"Interface/Select"}},
      {"SplashButton", [](InterfaceScript& s) { s.OpenURL("BrandingSplashURL"); }, {"Interface/Select"}},
      {"PauseButton", [](InterfaceScript&) { CallLevelOfButton("PauseGame"); }, {}},
      {"PauseQuitButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Pause, false);
         s.Show(Panel::Options, false);
         s.Show(Panel::Confirmation, true);
         // The focus goes to No, so a second confirming press from a pad or the keyboard does not
         // end the mission.
         s.SetSelectedGameObject(FindBelow(s.gameObject(), "ConfirmationNoButton"));
       },
       {"Interface/Back"}},
      {"PauseResumeButton", [](InterfaceScript&) { CallLevelOfButton("UnPauseGame"); }, {}},
      {"ConfirmationYesButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Confirmation, false);
         MissionManager::Get().AbortMission();
         s.EndGame();
       },
       {"Interface/Quit"}},
      {"ConfirmationNoButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Confirmation, false);
         s.ReturnToPause();
       },
       {"Interface/Back"}},
      {"RetryButton",
       [](InterfaceScript& s) {
         // The attempt's progress is stored before the reload, as quitting does.
         if (MissionManager::Get().missionInProgress) MissionManager::Get().AbortMission();
         s.Show(Panel::Pause, false);
         s.Show(Panel::GameOver, false);
         s.Show(Panel::Results, false);
         s.RetryGame();
       },
       {"Interface/Retry"}},
      {"ContinueButton", [](InterfaceScript& s) { s.ContinueGame(); }, {"Interface/Select", "Interface/StartGame"}},
      {"QuitButton", [](InterfaceScript& s) { s.EndGame(); }, {"Interface/Quit"}},
      {"EndGameButton",
       [](InterfaceScript& s) {
         // Set before EndGame so that the flag is already in place when the game ends;
         // EndGameBackButton clears it again.
         GameData::Get().skipToEndGame = true;
         s.EndGame();
       },
       {"Interface/Select"}},
      {"EndGameBackButton",
       [](InterfaceScript& s) {
         GameData::Get().skipToEndGame = false;
         s.Show(Panel::EndGame, false);
         s.BackToMenu();
       },
       {}},
      {"ShopButton",
       [](InterfaceScript& s) { s.EnterSubPanel(Panel::Shop, "Level1", "ShopCamera_Dummy"); },
       {"Interface/GadgetBulletTime", "Interface/Select"}},
      {"ShopBackButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Shop, false);
         s.BackToMenu();
       },
       {}},
      {"AchievementsButton",
       [](InterfaceScript& s) { s.EnterSubPanel(Panel::AchievementsOverview, "Level6", "AchievementsCamera_Dummy"); },
       {"Interface/GadgetBulletTime", "Interface/Select"}},
      {"AchievementsBackButton",
       [](InterfaceScript& s) {
         s.Show(Panel::AchievementsOverview, false);
         s.BackToMenu();
       },
       {}},
      {"CreditsButton",
       [](InterfaceScript& s) { s.EnterSubPanel(Panel::Credits, "Level3", "CreditsCamera_Dummy"); },
       {"Interface/GadgetBulletTime", "Interface/Select"}},
      {"CreditsBackButton",
       [](InterfaceScript& s) {
         s.Show(Panel::Credits, false);
         s.BackToMenu();
       },
       {}},
      {"SettingsButton",
       [](InterfaceScript& s) { s.OpenPauseSubPanel(Panel::Settings, "SettingsCamera_Dummy"); },
       {"Interface/Select"}},
      {"SettingsBackButton", [](InterfaceScript& s) { s.ClosePauseSubPanel(Panel::Settings); }, {}},
      {"HelpButton",
       [](InterfaceScript& s) { s.OpenPauseSubPanel(Panel::Help, "HelpCamera_Dummy"); },
       {"Interface/Select"}},
      {"HelpBackButton", [](InterfaceScript& s) { s.ClosePauseSubPanel(Panel::Help); }, {}},
      {"AudioToggleButton", [](InterfaceScript&) { ToggleAudio(); }, {}},
      // The toggle stores the choice, as F11 does.
      {"FullscreenToggleButton",
       [](InterfaceScript&) { WindowPlacement::Get().ToggleFullScreen(); },
       {"Interface/Select"}},
      {"EffectsQualityToggleButton",
       [](InterfaceScript&) {
         // The new quality goes into Data first, because neither SetVisuals nor Save is handed the
         // value.
         Data::Get().quality = NextQuality(Data::Get().quality);
         Options::SetVisuals();
         UserData::Save();
       },
       {"Interface/Select"}},
      {"LeaderboardsButton",
       [](InterfaceScript& s) {
         s.Play("Interface/Select");
         if (Application::fullScreen()) Application::SetFullScreen(false);
       },
       {}},
      {"SubmitButton",
       [](InterfaceScript& s) {
         if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->MuteAllAudio(true);
         if (GameObject* submit = s.gameObject().world()->Find("SubmitButton")) submit->SetActive(false);
         if (GameObject* results = s.panel(Panel::Results)) {
           if (GameObject* cash = FindBelow(*results, "Cash")) cash->SetActive(false);
         }
       },
       {}},
      {"VehicleEnter", [](InterfaceScript&) { PressVirtual("Use"); }, {}},
      {"VehicleExit", [](InterfaceScript&) { PressVirtual("Use"); }, {}},
      {"CycleWeaponButton", [](InterfaceScript&) { PressVirtual("NextPrimaryWeapon"); }, {}},
  };
  // The touch controls release what their pointer-down pressed.
  if (const std::string_view touch = TouchButtonOf(name); !touch.empty()) {
    // A click on a touch control means the finger was lifted, so it ends the press that
    // ButtonOnPointerDown began.
    ReleaseVirtual(touch);
    return true;
  }
  for (const Row& row : kRows) {
    if (row.name != name) continue;
    // The action runs before the row's sounds. Rows with an empty sound list are either silent or
    // play their sound inside the action.
    row.action(*this);
    for (const std::string_view sound : row.sounds) Play(sound);
    return true;
  }
  return false;
}

// The way from the main menu into the shop, achievements or credits. The menu and options panels
// are hidden first; then the new panel is requested, and the fade, ambient and camera change cover
// the switch.
void InterfaceScript::EnterSubPanel(Panel which, std::string_view ambient, std::string_view anchor) {
  Show(Panel::Options, false);
  Show(Panel::Menu, false);
  GoToMenuPanel(panel(which));
  Fade("FadeWhiteFlash");
  SetAmbient(ambient);
  CameraOn("MenuNoShake", anchor);
}

// Settings and help can be opened from the main menu and from the pause panel, so all three panels
// that may lie beneath are hidden, whichever of them was up.
void InterfaceScript::OpenPauseSubPanel(Panel which, std::string_view anchor) {
  Show(Panel::Options, false);
  Show(Panel::Menu, false);
  Show(Panel::Pause, false);
  GoToMenuPanel(panel(which));
  // In a mission only the panels change; the fade, ambient and camera move belong to the menu
  // scene.
  if (Data::Get().scene != "Menu") return;
  Fade("FadeWhiteFlash");
  SetAmbient("Level1");
  CameraOn("MenuNoShake", anchor);
  Play("Interface/GadgetBulletTime");
}

// The scene decides the way back, so one back button serves both places: the main menu in the menu
// scene, the pause panel elsewhere.
void InterfaceScript::ClosePauseSubPanel(Panel which) {
  Show(which, false);
  if (Data::Get().scene == "Menu") {
    BackToMenu();
  } else {
    ReturnToPause();
    Play("Interface/Back");
  }
}

void InterfaceScript::ReturnToPause() {
  Show(Panel::Pause, true);
  SetSelectedGameObject(FindBelow(gameObject(), "PauseResumeButton"));
  Show(Panel::Options, true);
}

// True only while the game is paused outside the menu scene with one of the pause panel's
// sub-panels up or on its way.
bool InterfaceScript::PauseSubPanelOpen() const {
  if (Data::Get().scene == "Menu" || !Data::Get().pause) return false;
  // The panel still opening (the delayed OpenMenuPanel) counts too.
  const GameObject* opening = goToPanel.get();
  // goToPanel alone is not enough, as it only names the requested panel; the pending OpenMenuPanel
  // call shows that the opening has not happened yet.
  const bool settingsOpening = opening && opening == panel(Panel::Settings) && IsInvoking("OpenMenuPanel");
  const bool helpOpening = opening && opening == panel(Panel::Help) && IsInvoking("OpenMenuPanel");
  return IsShown(Panel::Confirmation) || IsShown(Panel::Settings) || IsShown(Panel::Help) || settingsOpening ||
         helpOpening;
}

// Touch controls.

void InterfaceScript::OnRollover(std::string_view) { Play("Interface/RollOver"); }

// Begins a hold on phones. It ends by the click in Dispatch, by the finger sliding off in
// ButtonOnPointerExit, or by ResetDynamicallySetButtons when the control vanishes under the
// finger.
void InterfaceScript::ButtonOnPointerDown(GameObject* anObject) {
  if (!GameData::Get().mobile || !anObject) return;
  if (const std::string_view touch = TouchButtonOf(anObject->name()); !touch.empty()) PressVirtual(touch);
}

// A finger that slides off the control may never produce a click there, and without this release
// the virtual button would stay held.
void InterfaceScript::ButtonOnPointerExit(GameObject* anObject) {
  if (!GameData::Get().mobile || !anObject) return;
  if (const std::string_view touch = TouchButtonOf(anObject->name()); !touch.empty()) ReleaseVirtual(touch);
}

void InterfaceScript::ResetDynamicallySetButtons() {
  VirtualInput* input = Input::Virtual();
  if (!input) return;
  for (const std::string_view name : kDynamicallySetButtons) {
    // Only held buttons are released, so the others see no release without a press.
    if (input->ButtonHeld(name)) input->ReleaseButton(name);
  }
}

// Binding.

void InterfaceScript::SetUpButtonsInHierarchy(GameObject& go) {
  // The result is kept because ScreenChanged reads it later in the same frame; the binding pass
  // must therefore run before the focus check, as Update does it.
  buttonsChanged_ = bindings_->Gather(go);
  // An unchanged set of buttons keeps its listeners, which saves rebinding them each frame unless
  // rebindEveryFrame asks for it.
  if (!buttonsChanged_ && !rebindEveryFrame) return;
  for (Button* button : bindings_->active()) SetUpButton(*button);
}

void InterfaceScript::SetUpButton(Button& button) {
  const Handle<GameObject> object = &button.gameObject();
  const Handle<InterfaceScript> self = this;
  // Clearing first keeps a repeated binding from stacking listeners; otherwise one click would be
  // dispatched once for each pass. It also drops listeners that others added to this button, so
  // those have to be added after binding.
  button.RemoveAllListeners();
  // The listener holds handles and tests both when it fires, since the script or the button may be
  // gone by then.
  button.AddListener([self, object] {
    if (self && object) self->OnButton(object.get());
  });
  auto* trigger = object->GetComponent<UiEventTrigger>();
  if (!trigger) trigger = object->AddComponent<UiEventTrigger>();
  trigger->RemoveAllListeners();
  trigger->AddListener(UiEventTrigger::Event::PointerEnter, [self, object] {
    if (self && object) self->OnRollover(object->name());
  });
  // Ordinary buttons need only the click and the rollover; the press and exit listeners are for
  // the touch controls.
  if (TouchButtonOf(object->name()).empty()) return;
  trigger->AddListener(UiEventTrigger::Event::PointerDown, [self, object] {
    if (self && object) self->ButtonOnPointerDown(object.get());
  });
  trigger->AddListener(UiEventTrigger::Event::PointerExit, [self, object] {
    if (self && object) self->ButtonOnPointerExit(object.get());
  });
}

// Focus.

void InterfaceScript::SetSelectedGameObject(GameObject* go) {
  // Until keys or a controller have been noticed, requests for focus are dropped, so callers need
  // not check for themselves.
  if (!Data::Get().controllerUseDetected) return;
  if (EventSystem* events = eventSystem_.get()) {
    events->SetSelectedGameObject(go);
    // Mirrored at once, so that code later in this frame sees the new focus without waiting for
    // the next ReadEventSystem.
    selectedGUIObject = go;
  }
}

// Tests a single point, the centre of the object: it counts as covered when the topmost graphic
// there belongs to neither the object nor anything below it. An object without a RectTransform or
// canvas is never covered.
bool InterfaceScript::IsCovered(const GameObject& object) const {
  const auto* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return false;
  const auto corners = rect->CanvasCorners();
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const float scale = canvas->scaleFactor();
  // Canvas units become pixels, and y is flipped to count from the top. With corners (100, 50) and
  // (300, 150) the centre is (200, 100); at scale 2 on a screen 1080 high that gives the pixel
  // (400, 880).
  const glm::vec2 pixel(centre.x * scale, canvas->screenSize().y - centre.y * scale);
  const Graphic* top = EventSystem::Raycast(pixel);
  // Nothing drawn there takes the pointer: nothing covers it either.
  if (!top) return false;
  // Climbs from the graphic that was hit towards the root, so a button's own label or icon does
  // not count as covering it.
  for (const GameObject* o = &top->gameObject(); o; o = o->parent()) {
    if (o == &object) return false;
  }
  return true;
}

// The cheap checks come first and the raycast last. BrandingButton is never chosen for focus, even
// when it is selectable.
bool InterfaceScript::CanTakeFocus(const Button& button) const {
  if (!button.IsSelectable() || button.gameObject().name() == "BrandingButton") return false;
  // A modal panel holds the focus while it is open.
  if (const GameObject* modal = modalPanel_.get(); modal && modal->activeInHierarchy()) {
    // The modal object itself may be the button, so it is accepted along with everything below it.
    if (&button.gameObject() != modal && !button.gameObject().IsChildOf(*modal)) return false;
  }
  return !IsCovered(button.gameObject());
}

void InterfaceScript::SelectAnyButtonGameObject() {
  // With a modal open only its own buttons are tried. If none qualifies the focus stays where it
  // was and does not move to a button behind the modal.
  if (const GameObject* modal = modalPanel_.get(); modal && modal->activeInHierarchy()) {
    for (Button* button : modal->GetComponentsInChildren<Button>()) {
      if (CanTakeFocus(*button)) return SetSelectedGameObject(&button->gameObject());
    }
    return;
  }
  bindings_->Gather(gameObject());
  // The first button that qualifies, in the order the bindings list them, gets the focus; if none
  // does, nothing changes.
  for (Button* button : bindings_->active()) {
    if (CanTakeFocus(*button)) return SetSelectedGameObject(&button->gameObject());
  }
}

// Compares this frame's state with the stored one and then replaces it, so it should be called
// once per frame: a second call would find the panels and the focus unchanged.
bool InterfaceScript::ScreenChanged() {
  // Bit 0 stands for the modal, and the children follow from bit 1 in their order. An open modal
  // with the first and third child active gives 1 + 2 + 8 = 11.
  std::uint64_t shown = modalPanel_ && modalPanel_->activeInHierarchy() ? 1 : 0;
  std::uint64_t bit = 2;
  for (const auto& child : gameObject().children()) {
    if (child->activeSelf()) shown |= bit;
    bit <<= 1;
  }
  const bool changed = shown != shownPanels_ || buttonsChanged_ || selectedGUIObject != checkedFocus_;
  shownPanels_ = shown;
  checkedFocus_ = selectedGUIObject;
  return changed;
}

// ScreenChanged runs ahead of the early returns so that its stored state keeps up even when the
// focus has to move for another reason.
bool InterfaceScript::FocusNeedsMoving() {
  // Whether the focus is covered is looked at again only when the screen
  // changed: the look costs a pass over everything drawn.
  const bool changed = ScreenChanged();
  const GameObject* selected = selectedGUIObject.get();
  if (!selected || !selected->activeInHierarchy()) return true;
  const Button* button = selected->GetComponent<Button>();
  if (!button || !button->IsSelectable()) return true;
  if (changed && !CanTakeFocus(*button)) return true;
  // PlayButton loses the focus as soon as the menu panel is no longer shown, even if the button
  // itself is still active and selectable.
  return selected->name() == "PlayButton" && !IsShown(Panel::Menu);
}

// Only ever turns controllerUseDetected on; finding no joystick leaves an earlier detection in
// place.
void InterfaceScript::CheckForControllers() {
  Log::Info("[InterfaceScript] Detecting joystick names...!");
  const std::vector<std::string> names = Input::GetJoystickNames();
  for (const std::string& name : names) Log::Info("[InterfaceScript] Joystick name: " + name);
  if (names.empty()) {
    Log::Info("[InterfaceScript] No joystick names found!");
    return;
  }
  Log::Info("[InterfaceScript] At least one joystick found!");
  Data::Get().controllerUseDetected = true;
}

// Once detection has succeeded this returns at the first line, so the keys and joysticks are
// polled only until then.
void InterfaceScript::DetectNavigationKeys() {
  if (Data::Get().controllerUseDetected) return;
  bool navigated = false;
  for (const char* key : kNavigationKeys) navigated = navigated || Input::GetKeyDown(key);
  // A pad plugged in while the interface runs counts as soon as it is there.
  if (!navigated && Input::GetJoystickNames().empty()) return;
  bool panelShown = false;
  for (const auto& child : gameObject().children()) panelShown = panelShown || child->activeSelf();
  // With no child panel active a key press is not remembered; the next frame asks again.
  if (!panelShown) return;
  Log::Info("[InterfaceScript] Keys or a controller reach the buttons from now on");
  Data::Get().controllerUseDetected = true;
}

// The frame.

void InterfaceScript::ReadEventSystem() {
  // On the frame that finds the event system the focus is not read yet; that starts with the next
  // one. Until it is found, the search is repeated each frame.
  if (!eventSystem_) {
    GameObject* holder = FindReferencedObject(gameObject(), eventSystemPath);
    if (!holder) holder = gameObject().world()->Find("EventSystem");
    if (holder) eventSystem_ = holder->GetComponent<EventSystem>();
    return;
  }
  // The event system has the last word on the focus, so changes it made by itself, such as through
  // a click, are picked up here.
  selectedGUIObject = eventSystem_->currentSelectedGameObject();
}

// The order matters: the focus is read before it is judged, detection comes before the check that
// depends on it, and binding before the focus search. Escape comes last, as it may close panels or
// quit.
void InterfaceScript::Update() {
  if (deactivated_) return;
  ReadEventSystem();
  DetectNavigationKeys();
  // Off phones the binding pass and the focus check rest while the game panel is shown; Escape is
  // still handled.
  if (GameData::Get().mobile || !IsShown(Panel::Game)) {
    SetUpButtonsInHierarchy(gameObject());
    if (Data::Get().controllerUseDetected && FocusNeedsMoving()) SelectAnyButtonGameObject();
  }
  HandleEscape();
}

void InterfaceScript::LateUpdate() {
  if (!GameData::Get().mobile) return;
  // Releases on every frame, whether or not the button was pressed, so a click on
  // CycleWeaponButton holds its virtual button no longer than the frame.
  for (const std::string_view name : kOneFrameButtons) ReleaseVirtual(name);
}

// Lets other code claim the Escape key, at most once per frame. It shares its frame stamp with
// HandleEscape: whichever claims the key first wins, and HandleEscape resets the stamp when it had
// no use for the press.
bool InterfaceScript::TakeEscape() {
  if (!Input::GetKeyUp("Escape") || escapeTakenFrame_ == Time::frameCount()) return false;
  escapeTakenFrame_ = Time::frameCount();
  return true;
}

void InterfaceScript::HandleEscape() {
  // A pad's B goes back as Escape does, but never quits the game.
  const bool escape = Input::GetKeyUp("Escape");
  if ((!escape && !Input::GetButtonUp("Cancel")) || escapeTakenFrame_ == Time::frameCount()) return;
  // Claimed before anything acts on it, so code called from the steps below cannot take the same
  // press a second time.
  escapeTakenFrame_ = Time::frameCount();
  // A rebinding that waits for its press ends here, and the panel stays.
  if (GameObject* settings = panel(Panel::Settings); settings && settings->activeInHierarchy()) {
    auto* rebinding = settings->GetComponent<SettingsPanel>();
    if (rebinding && rebinding->enabled() && rebinding->TakeEscapeForRebinding()) return;
  }
  // A modal that is already being destroyed is passed over, so the press reaches the panels
  // beneath instead of closing it twice.
  if (GameObject* modal = modalPanel_.get(); modal && modal->activeInHierarchy() && !modal->IsDestroying()) {
    CallOn(modal, "Close");
    return;
  }
  const bool inMenu = Data::Get().scene == "Menu";
  struct Back {
    Panel panel;
    std::string_view button;
    bool menu;  // a menu sub-panel; else one of the pause panel's
  };
  // The first shown panel that fits the scene takes the press, so one press goes back one step.
  // Settings and Help appear twice because they open from the menu and from the pause panel.
  static constexpr Back kBacks[] = {
      {Panel::Confirmation, "ConfirmationNoButton", false},
      {Panel::Settings, "SettingsBackButton", false},
      {Panel::Help, "HelpBackButton", false},
      {Panel::Credits, "CreditsBackButton", true},
      {Panel::Help, "HelpBackButton", true},
      {Panel::Settings, "SettingsBackButton", true},
      {Panel::Shop, "ShopBackButton", true},
      {Panel::AchievementsOverview, "AchievementsBackButton", true},
      {Panel::MissionSelect, "MissionSelectBackButton", true},
      {Panel::EndGame, "EndGameBackButton", true},
  };
  for (const Back& back : kBacks) {
    if (back.menu != inMenu || !IsShown(back.panel)) continue;
    // Going back takes the same path as a click. In a mission with the settings open,
    // "SettingsBackButton" leads through Dispatch to ClosePauseSubPanel and on to the pause panel.
    OnButton(back.button);
    return;
  }
  if (escape && inMenu && IsShown(Panel::Menu)) {
    QuitApplication();
    return;
  }
  // Nothing here took it: in the game the pause keys have it (the level's
  // input manager).
  escapeTakenFrame_ = 0;
}

// The quitApplication callback, when set, replaces the engine's own quit; with neither a callback
// nor a current engine only the log line remains.
void InterfaceScript::QuitApplication() {
  Log::Info("[InterfaceScript] Quitting the application");
  if (quitApplication) {
    quitApplication();
  } else if (Engine::HasCurrent()) {
    Engine::Current().Quit(0);
  }
}

}  // namespace gorvak
