#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/GameControllers.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/input/VirtualInput.h"

union SDL_Event;

namespace gorvak {

class WindowBackend;

// The host's input service: keyboard, mouse, game controllers and the virtual
// layer, read by name as the input configuration maps them. At the start of
// each frame it takes in what arrived since the last one, so every reader in
// the frame sees the same values and edges.
class InputSystem final : public EngineSystem {
 public:
  // The configuration path inside the assets, and the extra controller
  // mappings a player may keep in the data directory.
  static constexpr const char* kConfigPath = "Input/InputConfig.txt";
  static constexpr const char* kPlayerMappingsFile = "ControllerMappings.txt";

  explicit InputSystem(InputConfig config);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Loads the configuration from the assets (a fault in it raises
  // TextError) and listens to the window's events when there is a window.
  static std::unique_ptr<InputSystem> Create(WindowBackend* window);

  // The running input service, or none.
  static InputSystem* Current();

  void FrameStart() override;
  void HandleEvent(const SDL_Event& event);

  // The devices and the virtual layer; tests and input scripts press through
  // these the same way window events do.
  KeyboardMouse& keyboardMouse() { return keyboardMouse_; }
  const KeyboardMouse& keyboardMouse() const { return keyboardMouse_; }
  GameControllers& controllers() { return controllers_; }
  VirtualInput& virtualInput() { return virtual_; }
  const VirtualInput& virtualInput() const { return virtual_; }

  void SetScript(InputScript script) { script_ = std::move(script); }

  // Named inputs: the devices' bindings and the virtual layer together.
  float Axis(std::string_view name) const;
  bool ButtonHeld(std::string_view name) const;
  bool ButtonPressedThisFrame(std::string_view name) const;
  bool ButtonReleasedThisFrame(std::string_view name) const;

  // Raw keys by SDL's key names ("M", "Escape", "1").
  bool KeyHeld(std::string_view keyName) const;
  bool KeyPressedThisFrame(std::string_view keyName) const;
  bool KeyReleasedThisFrame(std::string_view keyName) const;

  const InputConfig& config() const { return config_; }

 private:
  // What the devices make of one named input in this frame.
  struct NamedState {
    float value = 0.0f;
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  void Evaluate();
  float BindingValue(const InputBinding& binding) const;
  bool BindingHeld(const InputBinding& binding) const;
  bool BindingPressed(const InputBinding& binding) const;
  bool BindingReleased(const InputBinding& binding) const;
  // The devices' state of a name, or none (and one error) when the
  // configuration lacks it.
  const NamedState* Named(std::string_view name) const;
  int Scancode(std::string_view keyName) const;

  InputConfig config_;
  KeyboardMouse keyboardMouse_;
  GameControllers controllers_;
  VirtualInput virtual_;
  std::optional<InputScript> script_;
  std::vector<NamedState> states_;
  mutable std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace gorvak
