#pragma once

#include <functional>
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
#include "platform/input/PointerTargets.h"
#include "platform/input/VirtualInput.h"

union SDL_Event;

namespace gorvak {

class InputRecorder;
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

  // The shipped configuration, and the one in use (the player's bindings
  // over it); the same when none are given.
  explicit InputSystem(InputConfig config);
  InputSystem(InputConfig shipped, InputConfig config);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Loads the configuration from the assets (a fault in it raises
  // TextError), then the player's bindings over it from the data directory
  // (PlayerBindings: a bad line there warns and is skipped), and listens to
  // the window's events when there is a window.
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

  // Takes an event a script makes as if the window had sent it: the devices
  // read it, and so does every listener (the interface's event system).
  void DeliverScripted(const SDL_Event& event);
  // The pointer moved to a window pixel (y from the top): the mouse takes the
  // exact place and motion (DY up, as the look axes read it), the listeners a
  // motion event.
  void DeliverScriptedMotion(const glm::vec2& delta, const glm::vec2& position);
  // A mouse button pressed or let go where the pointer is.
  void DeliverScriptedMouseButton(int button, bool down);
  void DeliverScriptedWheel(float steps);
  void DeliverScriptedText(std::string_view text);
  // A left click at the centre of the shown object of that name (of several,
  // the one drawn on top), as the window would send it: the pointer moves
  // there, presses and lets go in the same frame. False, and nothing sent,
  // when nothing of that name is shown.
  bool ClickShown(std::string_view name);
  void AddScriptedEventListener(std::function<void(const SDL_Event&)> listener);
  // What scripted steps that point at the interface ask where things are.
  void SetPointerTargets(const PointerTargets* targets) { pointerTargets_ = targets; }
  const PointerTargets* pointerTargets() const { return pointerTargets_; }

  // Everything taken in from now on goes to the recorder too (none: nothing
  // is recorded). The recorder outlives the run.
  void SetRecorder(InputRecorder* recorder);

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
  const InputConfig& shippedConfig() const { return shipped_; }

  // Rebinding: a name the configuration has takes these bindings from the
  // next frame on (a name it lacks is refused: false).
  bool SetBindings(const std::string& name, std::vector<InputBinding> bindings);
  // Every name back to the shipped bindings.
  void ResetBindings();
  // The player's bindings written to the data directory's file (none
  // without a data directory: true). False, with the reason, on failure.
  bool SaveBindings(std::string& error) const;
  // The first key or mouse button, or controller button, pressed this
  // frame, as a binding of its own; none when nothing was.
  std::optional<InputBinding> FirstPressThisFrame(InputDevice device) const;

  // While something holds all input (an ad window over the game), the
  // game's Input queries read nothing; the holder reads this service
  // directly, and the interface's event system still gets its events.
  void SetCaptured(bool captured) { captured_ = captured; }
  bool captured() const { return captured_; }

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
  // The frame whose start applies input that arrives now: this one until
  // its input is read, the next one after.
  std::uint64_t RecordingFrame() const;
  void RecordEvent(const SDL_Event& event);
  void RecordReleaseAll();

  InputConfig shipped_;
  InputConfig config_;
  bool captured_ = false;
  KeyboardMouse keyboardMouse_;
  GameControllers controllers_;
  VirtualInput virtual_;
  std::optional<InputScript> script_;
  std::vector<std::function<void(const SDL_Event&)>> scriptedListeners_;
  const PointerTargets* pointerTargets_ = nullptr;
  InputRecorder* recorder_ = nullptr;
  std::uint64_t readFrame_ = 0;  // the last frame whose input was read
  std::vector<NamedState> states_;
  mutable std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace gorvak
