#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interface/KeyRebinding.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiTypes.h"

namespace gorvak {

class EventSystem;
class GameObject;
struct Resolution;

// The settings: music and sound on or off and their volumes, full screen,
// the window's or the screen's size and the effects quality, mouse
// inversion and sensitivity, and the rebinding of keys and controller
// buttons. Each choice group is a row of small buttons; the chosen one is
// shown selected and cannot be pressed again. Every choice applies at once
// and is saved. The panel mirrors Data and GameData each time it shows.
class SettingsPanel : public Behaviour {
 public:
  static const FieldTable<SettingsPanel>& Fields();

  // The window and screen sizes a resolution button chooses, by the digit
  // in its name.
  static const Resolution& ResolutionRow(int k);
  static constexpr int kResolutionRows = 6;
  // The volume or sensitivity button showing a value: k = floor(v x 10),
  // kept from slipping below a whole tenth by float rounding, 0 to 10.
  static int ChoiceIndex(float value);

  // Sections and groups, paths below the panel (or from the scene's top
  // after "/").
  std::string audioSettings = "AudioSettings";
  std::string graphics = "Graphics";
  std::string controls = "Controls";
  std::string settingsBackButton = "SettingsBackButton";
  std::string settingsWindow = "SettingsWindow";
  std::string music = "AudioSettings/MusicGroup";
  std::string musicVolume = "AudioSettings/MusicVolumeGroup";
  std::string sound = "AudioSettings/SoundGroup";
  std::string soundVolume = "AudioSettings/SoundVolumeGroup";
  std::string fullscreen = "Graphics/FullscreenGroup";
  std::string fullscreenResolution = "Graphics/ResolutionGroup";
  std::string effectsQuality = "Graphics/QualityGroup";
  std::string invertMouse = "Controls/InvertGroup";
  std::string mouseSensitivity = "Controls/SensitivityGroup";
  std::string cameraMode;
  // The rebinding rows and the reset button, below `controls`.
  std::string bindings = "Controls/Bindings";
  Handle<GameObject> aButton;
  Color normalColor{0.95f, 0.95f, 0.95f, 1.0f};
  Color greyColor{0.45f, 0.45f, 0.45f, 1.0f};

  // The refresh from the settings (every showing, and the mute key).
  void ResetPanel();
  void OnButton(const std::string& aButtonName);
  void OnButton(GameObject* go);
  void SetButtonState(GameObject* go, bool state);
  void ResetButtonStates(GameObject* group);

  // Escape while a rebinding waits cancels it; the flow's Escape handler
  // asks here first. True when the panel took this Escape (waiting, or
  // the press just bound is still held).
  bool TakeEscapeForRebinding();
  bool rebinding() const { return waiting_.has_value(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void DefineOperations(Operations& ops) override;

 private:
  GameObject* Find(const std::string& path) const;
  GameObject* FindButton(std::string_view name) const;
  void Select(std::string_view buttonName);
  void Free(const std::string& groupPath);
  void GreyUnofferedResolutions();
  void AfterChange();
  bool ReadLabelNumber(const char* what, int& k) const;
  bool ApplyResolution(const std::string& name);
  void ApplyFullScreen(bool on);

  // Rebinding.
  bool OnRebindButton(const std::string& name);
  void StartRebinding(const KeyRebinding::Slot& slot);
  void PollRebinding();
  void FinishRebinding();
  void RefreshBindingLabels();
  void HoldInterfaceInput(bool held);

  std::optional<KeyRebinding::Slot> waiting_;
  std::uint64_t waitingSince_ = 0;
  // The press just bound, until it is let go: its release must not reach
  // the interface (an Escape, a pad's B).
  std::optional<InputBinding> boundPress_;
  Handle<EventSystem> heldEvents_;
};

}  // namespace gorvak
