/*
 * Connects the rows of settings buttons with the stored settings, in both directions. ResetPanel
 * reads Data, GameData and Application and marks the matching button in each group; OnButton goes
 * the other way, storing and applying a choice, freeing its group, marking the pressed button and
 * saving through AfterChange. Buttons are tied to values by their names, and volumes and
 * sensitivity also by the number on their label. Rebinding is a separate path: a press on a slot
 * starts a wait, Update polls for the new press, and the event system stays disabled until that
 * press has been let go.
 */
#include "interface/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/ServiceSlot.h"
#include "data/UserData.h"
#include "interface/KLocalization.h"
#include "interface/PanelLookup.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/text/WordLines.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/Options.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// The index in this table is the digit in the button names, so "FullscreenResolution3Button" means
// 1366 x 768. Reordering the rows changes what each button chooses.
constexpr Resolution kResolutions[SettingsPanel::kResolutionRows] = {
    {1024, 768}, {1280, 720}, {1280, 1024}, {1366, 768}, {1680, 1050}, {1920, 1080},
};

// The quality names and the buttons that choose them.
struct QualityButton {
  const char* button;
  const char* quality;
};
// The button names are compared whole, and the quality names are what data.quality stores. A
// stored quality that is not listed here leaves the quality group with no button marked.
constexpr QualityButton kQualityButtons[] = {
    {"EffectsQualityLowButton", "Fastest"},
    {"EffectsQualityMediumButton", "Simple"},
    {"EffectsQualityHighButton", "Fantastic"},
};

// The groups a refresh frees, as fields of the panel.
constexpr std::string SettingsPanel::*kGroups[] = {
    &SettingsPanel::music,          &SettingsPanel::musicVolume, &SettingsPanel::sound,
    &SettingsPanel::soundVolume,    &SettingsPanel::fullscreen,  &SettingsPanel::fullscreenResolution,
    &SettingsPanel::effectsQuality, &SettingsPanel::invertMouse, &SettingsPanel::mouseSensitivity,
};

AudioManager* SettingsAudio() { return Scripts::Get().audioManager.get(); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Gives null for a null button, a button without a "Label" child or a label without a Text, so
// callers test one result only.
Text* LabelOf(GameObject* button) {
  GameObject* label = button ? button->Find("Label") : nullptr;
  return label ? label->GetComponent<Text>() : nullptr;
}

// Trims the six decimals std::to_string writes: 0.7 becomes "0.700000" and then "0.7", while 1
// becomes "1.000000", "1." and at last "1". The zeros stop at the point, so the zeros of a whole
// number such as 10 are kept.
std::string Number(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Sources other than a key or a mouse button are looked up as controller buttons.
bool HeldNow(InputSystem& input, const InputBinding& press) {
  switch (press.source) {
    case BindingSource::Key: return input.keyboardMouse().KeyHeld(press.positive);
    case BindingSource::MouseButton: return input.keyboardMouse().MouseButtonHeld(press.positive);
    default: return input.controllers().ButtonHeld(press.positive);
  }
}

}  // namespace

// An index outside the table is clamped to its first or last row instead of reading past the end.
const Resolution& SettingsPanel::ResolutionRow(int k) { return kResolutions[std::clamp(k, 0, kResolutionRows - 1)]; }

int SettingsPanel::ChoiceIndex(float value) {
  // The float 0.7 lies just under seven tenths, so ten times it is about 6.9999999 and a bare
  // floor would give 6. With 0.001 added it reaches 7.0009999 and gives 7. A true 0.65 still gives
  // 6.
  const double tenths = std::floor(static_cast<double>(value) * 10.0 + 0.001);
  return static_cast<int>(std::clamp(tenths, 0.0, 10.0));
}

GameObject* SettingsPanel::Find(const std::string& path) const {
  return path.empty() ? nullptr : FindReferencedObject(gameObject(), path);
}

// Looks below the panel first and only then in the whole world, so a button of the panel wins over
// one of the same name elsewhere. An empty name finds nothing.
GameObject* SettingsPanel::FindButton(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (GameObject* below = PanelLookup::FindBelow(const_cast<GameObject&>(gameObject()), name)) return below;
  return gameObject().world()->Find(name);
}

void SettingsPanel::Awake() {
  if (ServiceSlot<AudioManager>::Find()) {
    const Handle<SettingsPanel> self = this;
    // The mute key changes what the sound rows show.
    AudioManager::Get().onMuteKeyToggled = [self] {
      // The handle is tested because the callback is kept by the audio manager, outside the panel.
      // A hidden panel can skip the refresh, since OnEnable does a full one at the next showing.
      if (self && self->gameObject().activeInHierarchy()) self->ResetPanel();
    };
  }
}

void SettingsPanel::OnDestroy() {
  // Takes back the callback set in Awake, which refers to this panel.
  if (ServiceSlot<AudioManager>::Find()) AudioManager::Get().onMuteKeyToggled = nullptr;
  HoldInterfaceInput(false);
}

void SettingsPanel::OnEnable() { ResetPanel(); }

void SettingsPanel::OnDisable() {
  // Leaving the panel ends a rebinding that waits.
  waiting_.reset();
  // Both rebinding states are dropped before the event system is given back, since Update, which
  // would otherwise end the hold on release, must find nothing left to wait for.
  boundPress_.reset();
  HoldInterfaceInput(false);
}

// Buttons and their looks.

void SettingsPanel::SetButtonState(GameObject* go, bool state) {
  // A marked button has its image on, its Button component off and a grey label; a free one has
  // the reverse. Disabling the component is what keeps the current choice from being pressed
  // again. Each part is optional, and a null object is ignored.
  if (!go) return;
  if (auto* image = go->GetComponent<UiImage>()) image->SetEnabled(state);
  if (auto* button = go->GetComponent<Button>()) button->SetEnabled(!state);
  if (Text* label = LabelOf(go)) label->SetColor(state ? greyColor : normalColor);
}

void SettingsPanel::ResetButtonStates(GameObject* group) {
  if (!group) return;
  // Frees the direct children only, so the buttons of a group have to sit right below it.
  for (const auto& child : group->children()) SetButtonState(child.get(), false);
}

void SettingsPanel::Free(const std::string& groupPath) { ResetButtonStates(Find(groupPath)); }

void SettingsPanel::Select(std::string_view buttonName) { SetButtonState(FindButton(buttonName), true); }

// Takes away the sizes for which Application reports no display mode. It must run after the
// resolution group is freed, because freeing gives each label its normal colour again and would
// undo the grey.
void SettingsPanel::GreyUnofferedResolutions() {
  for (int k = 0; k < kResolutionRows; ++k) {
    GameObject* button = FindButton("FullscreenResolution" + std::to_string(k) + "Button");
    if (!button || Application::DisplayModeFor(kResolutions[k])) continue;
    if (auto* press = button->GetComponent<Button>()) press->SetInteractable(false);
    if (Text* label = LabelOf(button)) label->SetColor(greyColor);
  }
}

// The refresh.

void SettingsPanel::ResetPanel() {
  // The order matters: every group is freed first and then one button per group is marked, so no
  // mark from an earlier showing remains. Nothing is saved here, but the stored full-screen size
  // is overwritten.
  const Data& data = Data::Get();
  // Switched on before the rows are set, as an earlier refresh may have hidden it; the mobile
  // branch at the end hides it again.
  if (GameObject* section = Find(graphics)) section->SetActive(true);
  for (const auto group : kGroups) Free(this->*group);
  Select(data.music ? "MusicOnButton" : "MusicOffButton");
  Select("MusicVolume" + std::to_string(ChoiceIndex(data.musicVolume)) + "Button");
  Select(data.sfx ? "SoundOnButton" : "SoundOffButton");
  Select("SoundVolume" + std::to_string(ChoiceIndex(data.sfxVolume)) + "Button");
  Select(Application::fullScreen() ? "FullscreenOnButton" : "FullscreenOffButton");
  const Resolution current = Application::resolution();
  // The stored size follows the one in use, so a later switch to full screen, which reads these
  // two fields, keeps the current size.
  Data::Get().fullScreenWidth = current.width;
  Data::Get().fullScreenHeight = current.height;
  Log::Info("Setting the current screen display resolution to the fullscreen resolution: " +
            std::to_string(current.width) + " x " + std::to_string(current.height));
  for (int k = 0; k < kResolutionRows; ++k) {
    // Only an exact match is marked. A window of 1000 x 700, for example, leaves no resolution
    // button marked.
    if (kResolutions[k] == current) Select("FullscreenResolution" + std::to_string(k) + "Button");
  }
  GreyUnofferedResolutions();
  Select(GameData::Get().invertMouse ? "InvertMouseOnButton" : "InvertMouseOffButton");
  Select("MouseSensitivity" + std::to_string(ChoiceIndex(GameData::Get().mouseSensitivity)) + "Button");
  for (const QualityButton& row : kQualityButtons) {
    if (data.quality == row.quality) Select(row.button);
  }
  RefreshBindingLabels();
  if (GameData::Get().mobile) {
    // Phones have no window, screen sizes, quality choices or keys.
    if (GameObject* section = Find(graphics)) section->SetActive(false);
    if (GameObject* rows = Find(bindings)) rows->SetActive(false);
  }
}

// A press.

void SettingsPanel::OnButton(GameObject* go) {
  // The overload taking a name looks the button up again and replaces this value, so the name
  // decides which object is marked. A null object passes an empty name, which finds no button and
  // changes nothing.
  aButton = go;
  OnButton(go ? go->name() : std::string());
}

// Takes the value from the label's text, not from the digit in the button's name. On failure k is
// left untouched and the callers return before freeing the group, so the old choice stays marked
// and nothing is saved. It needs aButton to be set, because the warning uses its name.
bool SettingsPanel::ReadLabelNumber(const char* what, int& k) const {
  const Text* label = LabelOf(aButton.get());
  const std::optional<int> number = label ? ParseWholeNumber(label->text) : std::nullopt;
  if (!number) {
    Log::Warning(std::string("[SettingsPanel] ") + what + ": the label of " + aButton->name() +
                 " is no whole number; nothing changes");
    return false;
  }
  k = *number;
  return true;
}

void SettingsPanel::ApplyFullScreen(bool on) {
  if (on) {
    // Going to full screen passes the stored size along with the mode; going back changes the mode
    // alone.
    Application::SetResolution(Data::Get().fullScreenWidth, Data::Get().fullScreenHeight, true);
  } else {
    Application::SetFullScreen(false);
  }
  // Read back from Application instead of copied from the argument, so the stored flag is what the
  // platform reports after the call.
  Data::Get().fullScreen = Application::fullScreen();
}

bool SettingsPanel::ApplyResolution(const std::string& name) {
  const Text* label = LabelOf(aButton.get());
  Log::Info("FullscreenResolution received:" + (label ? label->text : std::string()));
  int row = -1;
  for (int k = 0; k < kResolutionRows; ++k) {
    // Finds the row by the digit contained in the name, so a resolution button may carry just one
    // digit. If several matched, the highest would win.
    if (Contains(name, std::to_string(k))) row = k;
  }
  if (row < 0) return false;
  const Resolution& size = kResolutions[row];
  // Refused before anything is stored or freed, and the false result makes OnButton return, so the
  // earlier choice stays marked and unsaved.
  if (!Application::DisplayModeFor(size)) {
    Log::Warning("[SettingsPanel] " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                 " is larger than every mode of this display");
    return false;
  }
  Data::Get().fullScreenWidth = size.width;
  Data::Get().fullScreenHeight = size.height;
  // Keeps the current mode: in a window this resizes the window, and the size stored above also
  // serves the next switch to full screen.
  Application::SetResolution(size.width, size.height, Application::fullScreen());
  Free(fullscreenResolution);
  return true;
}

void SettingsPanel::OnButton(const std::string& aButtonName) {
  Log::Info("Settings OnButton received: " + aButtonName);
  // Rebinding buttons leave here, before the code that would mark the button as a chosen setting
  // and save the user data.
  if (OnRebindButton(aButtonName)) return;
  aButton = FindButton(aButtonName);
  // A name that finds no button changes nothing.
  if (!aButton) return;
  Data& data = Data::Get();
  AudioManager* audio = SettingsAudio();
  if (aButtonName == "MusicOnButton" || aButtonName == "MusicOffButton") {
    // In each branch the group is freed before the shared end of the method marks the pressed
    // button; the other way round, the new mark would be wiped at once.
    Free(music);
    data.music = aButtonName == "MusicOnButton";
    if (audio) audio->MuteMusic(!data.music);
  } else if (aButtonName == "SoundOnButton" || aButtonName == "SoundOffButton") {
    Free(sound);
    data.sfx = aButtonName == "SoundOnButton";
    if (audio) audio->MuteSFX(!data.sfx);
  } else if (aButtonName == "FullscreenOnButton" || aButtonName == "FullscreenOffButton") {
    ApplyFullScreen(aButtonName == "FullscreenOnButton");
    Free(fullscreen);
  } else if (aButtonName == "InvertMouseOnButton" || aButtonName == "InvertMouseOffButton") {
    GameData::Get().invertMouse = aButtonName == "InvertMouseOnButton";
    Free(invertMouse);
  }
  // The numbered rows are matched by a part of the name, since each button has its own digit. The
  // label gives the value: a label of 7 stores 0.7, which ChoiceIndex later turns back into 7.
  // Label and digit must therefore agree, or the next refresh marks another button.
  if (Contains(aButtonName, "MusicVolume")) {
    int k = 0;
    if (!ReadLabelNumber("MusicVolume", k)) return;
    Log::Info("MusicVolume received:" + std::to_string(k));
    data.musicVolume = static_cast<float>(k) * 0.1f;
    // Each track keeps its own balance against the others.
    if (audio) audio->RetuneAllMusic(data.musicVolume);
    Free(musicVolume);
  }
  if (Contains(aButtonName, "SoundVolume")) {
    int k = 0;
    if (!ReadLabelNumber("SoundVolume", k)) return;
    Log::Info("SoundVolume received:" + std::to_string(k));
    data.sfxVolume = static_cast<float>(k) * 0.1f;
    if (audio) audio->SetAllSFXVolume(data.sfxVolume);
    Free(soundVolume);
  }
  if (Contains(aButtonName, "FullscreenResolution") && !ApplyResolution(aButtonName)) return;
  if (Contains(aButtonName, "EffectsQuality")) {
    const Text* label = LabelOf(aButton.get());
    Log::Info("EffectsQuality received:" + (label ? label->text : std::string()));
    for (const QualityButton& row : kQualityButtons) {
      if (aButtonName != row.button) continue;
      // Stored before SetVisuals, which gets no argument and so cannot be told the choice
      // directly.
      data.quality = row.quality;
      Options::SetVisuals();
    }
    Free(effectsQuality);
  }
  if (Contains(aButtonName, "MouseSensitivity")) {
    int k = 0;
    if (!ReadLabelNumber("MouseSensitivity", k)) return;
    Log::Info("MouseSensitivity received:" + std::to_string(k));
    // The lowest step stores 0.05 and not 0, so the mouse never goes dead. ChoiceIndex(0.05) is
    // still 0, so the refresh marks the same button.
    GameData::Get().mouseSensitivity = std::max(0.05f, static_cast<float>(k) * 0.1f);
    Free(mouseSensitivity);
  }
  SetButtonState(aButton.get(), true);
  // Repeated after each press because freeing the resolution group has just given the unavailable
  // sizes their normal label colour.
  GreyUnofferedResolutions();
  AfterChange();
}

// Runs last, once the new values are in Data and GameData, because it saves them. The mute flag is
// worked out first: music off with sound on gives false, both off gives true.
void SettingsPanel::AfterChange() {
  Data& data = Data::Get();
  // The master mute means exactly both off, whichever way they got there.
  data.muteAllSound = !data.sfx && !data.music;
  if (AudioManager* audio = SettingsAudio()) audio->PlaySFX("Interface/Select");
  UserData::Save();
  Log::Info("[SettingsPanel] music " + std::string(data.music ? "on " : "off ") + Number(data.musicVolume) +
            ", sound " + (data.sfx ? "on " : "off ") + Number(data.sfxVolume) + ", " + data.quality + ", " +
            std::to_string(data.fullScreenWidth) + " x " + std::to_string(data.fullScreenHeight) +
            (data.fullScreen ? " full screen" : " in a window"));
}

// Rebinding.

bool SettingsPanel::OnRebindButton(const std::string& name) {
  // Returns true when the name belonged to rebinding, even if nothing could be done, and false
  // only when OnButton should go on with it as an ordinary setting.
  InputSystem* input = InputSystem::Current();
  if (name == "ResetBindingsButton") {
    waiting_.reset();
    if (input) {
      input->ResetBindings();
      std::string error;
      if (!input->SaveBindings(error)) Log::Warning("[SettingsPanel] The bindings were not saved: " + error);
    }
    Log::Info("[SettingsPanel] Every binding back to the shipped one");
    RefreshBindingLabels();
    if (AudioManager* audio = SettingsAudio()) audio->PlaySFX("Interface/Select");
    return true;
  }
  const std::optional<KeyRebinding::Slot> slot = KeyRebinding::SlotOf(name);
  if (!slot) return false;
  // A slot that cannot be rebound, or a lack of input, still counts as handled, so the button is
  // not marked as a choice.
  if (!input || !KeyRebinding::Rebindable(input->config(), *slot)) return true;
  StartRebinding(*slot);
  return true;
}

void SettingsPanel::StartRebinding(const KeyRebinding::Slot& slot) {
  // Puts the labels back first, so a slot that was already waiting shows its binding again and
  // only the new one asks for a key.
  RefreshBindingLabels();
  waiting_ = slot;
  // PollRebinding ignores presses up to and including this frame.
  waitingSince_ = Time::frameCount();
  const std::string button = KeyRebinding::ButtonName(KeyRebinding::Actions()[slot.action], slot.device);
  GameObject* waiting = FindButton(button);
  SetButtonState(waiting, true);
  if (Text* label = LabelOf(waiting)) label->text = KLocalization::Get("PressKeyText");
  Log::Info("[SettingsPanel] Waiting for a press for " + button);
  // The press to come is the binding's, not a click or a submit.
  HoldInterfaceInput(true);
  if (AudioManager* audio = SettingsAudio()) audio->PlaySFX("Interface/Select");
}

void SettingsPanel::Update() {
  if (waiting_) PollRebinding();
  InputSystem* input = InputSystem::Current();
  // The hold ends one frame after the release. If the bound key goes up in frame 14, that frame
  // still counts as the release and the event system stays off; in frame 15 the key is neither
  // held nor just released, and the interface is given back.
  if (boundPress_ && input && !HeldNow(*input, *boundPress_)) {
    // Let go in an earlier frame: the interface hears the devices again.
    const bool releasedNow = boundPress_->source == BindingSource::PadButton
                                 ? input->controllers().ButtonReleasedThisFrame(boundPress_->positive)
                             : boundPress_->source == BindingSource::Key
                                 ? input->keyboardMouse().KeyReleasedThisFrame(boundPress_->positive)
                                 : input->keyboardMouse().MouseButtonReleasedThisFrame(boundPress_->positive);
    if (!releasedNow) {
      boundPress_.reset();
      HoldInterfaceInput(false);
    }
  }
}

void SettingsPanel::PollRebinding() {
  InputSystem* input = InputSystem::Current();
  // The press that chose the slot is not its binding.
  if (!input || Time::frameCount() <= waitingSince_) return;
  const std::optional<InputBinding> press = input->FirstPressThisFrame(waiting_->device);
  // A missing or reserved press leaves waiting_ set, so the next frame polls again.
  if (!press || KeyRebinding::Reserved(*press)) return;
  // Rebind works on a copy, so a refused press leaves the live bindings as they were. On success
  // only the actions it names are written back; there can be more than one.
  InputConfig config = input->config();
  const std::optional<std::vector<std::string>> changed = KeyRebinding::Rebind(config, *waiting_, *press);
  if (!changed) {
    Log::Info("[SettingsPanel] That press cannot take this slot; still waiting");
    return;
  }
  for (const std::string& name : *changed) input->SetBindings(name, config.Find(name)->bindings);
  std::string error;
  // An empty list means no action changed, so there is nothing to save. A failed save is only
  // logged, and the new bindings stay in use for now.
  if (!changed->empty() && !input->SaveBindings(error))
    Log::Warning("[SettingsPanel] The bindings were not saved: " + error);
  Log::Info("[SettingsPanel] " + KeyRebinding::ButtonName(KeyRebinding::Actions()[waiting_->action], waiting_->device) +
            " bound to " + KeyRebinding::SlotText(input->config(), *waiting_));
  // Remembered so that Update can wait for the release; the event system is deliberately still
  // disabled when the wait ends here.
  boundPress_ = press;
  FinishRebinding();
  if (AudioManager* audio = SettingsAudio()) audio->PlaySFX("Interface/Select");
}

void SettingsPanel::FinishRebinding() {
  waiting_.reset();
  RefreshBindingLabels();
}

bool SettingsPanel::TakeEscapeForRebinding() {
  if (waiting_) {
    Log::Info("[SettingsPanel] Rebinding cancelled");
    FinishRebinding();
    // If an earlier bound press is still down, the hold is left for Update to end after its
    // release.
    if (!boundPress_) HoldInterfaceInput(false);
    if (AudioManager* audio = SettingsAudio()) audio->PlaySFX("Interface/Back");
    return true;
  }
  // With no wait running, Escape is still taken while a bound press is down, so that binding
  // Escape itself does not also close something.
  return boundPress_.has_value();
}

void SettingsPanel::RefreshBindingLabels() {
  const InputSystem* input = InputSystem::Current();
  if (!input) return;
  const auto& actions = KeyRebinding::Actions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    for (const InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Controller}) {
      GameObject* button = FindButton(KeyRebinding::ButtonName(actions[i], device));
      if (!button) continue;
      const KeyRebinding::Slot slot{i, device};
      const bool rebindable = KeyRebinding::Rebindable(input->config(), slot);
      // Resets the label to the normal colour, so the grey for a fixed slot has to be set after
      // it.
      SetButtonState(button, false);
      if (Text* label = LabelOf(button)) {
        label->text = KeyRebinding::SlotText(input->config(), slot);
        if (!rebindable) label->SetColor(greyColor);
      }
      if (auto* press = button->GetComponent<Button>()) press->SetInteractable(rebindable);
    }
  }
}

// Safe to repeat in both directions: a second hold returns early, and a release without a hold
// finds an empty handle. The event system that was disabled is remembered, so that one is enabled
// again even if another has become current since.
void SettingsPanel::HoldInterfaceInput(bool held) {
  if (held) {
    if (heldEvents_) return;
    if (EventSystem* events = EventSystem::current()) {
      heldEvents_ = events;
      events->SetEnabled(false);
    }
    return;
  }
  if (EventSystem* events = heldEvents_.get()) events->SetEnabled(true);
  heldEvents_ = {};
}

void SettingsPanel::DefineOperations(Operations& ops) {
  // Callers of this operation give a name only, so they enter through the overload that looks the
  // button up.
  ops.Define("OnButton", Operations::Function([this](std::string_view name) { OnButton(std::string(name)); }));
  ops.Define("ResetPanel", [this] { ResetPanel(); });
}

const FieldTable<SettingsPanel>& SettingsPanel::Fields() {
  using S = SettingsPanel;
  // Built once, at the first call. It holds pointers to members, not values, so the one table
  // serves every panel.
  static const FieldTable<S> table = FieldTable<S>()
                                         .Add("audioSettings", &S::audioSettings)
                                         .Add("graphics", &S::graphics)
                                         .Add("controls", &S::controls)
                                         .Add("settingsBackButton", &S::settingsBackButton)
                                         .Add("settingsWindow", &S::settingsWindow)
                                         .Add("music", &S::music)
                                         .Add("musicVolume", &S::musicVolume)
                                         .Add("sound", &S::sound)
                                         .Add("soundVolume", &S::soundVolume)
                                         .Add("fullscreen", &S::fullscreen)
                                         .Add("fullscreenResolution", &S::fullscreenResolution)
                                         .Add("effectsQuality", &S::effectsQuality)
                                         .Add("invertMouse", &S::invertMouse)
                                         .Add("mouseSensitivity", &S::mouseSensitivity)
                                         .Add("cameraMode", &S::cameraMode)
                                         .Add("bindings", &S::bindings)
                                         .Add("normalColor", &S::normalColor)
                                         .Add("greyColor", &S::greyColor);
  return table;
}

}  // namespace gorvak
