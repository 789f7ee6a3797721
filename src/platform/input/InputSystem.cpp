/*
 * Gathers keyboard, mouse, controller and virtual input and answers the game's questions about it
 * by input name. Window events and scripted ones change the device state between frames;
 * FrameStart then fixes that state for the frame, and Evaluate boils the bindings of a name down
 * to one value with held, pressed and released flags. Queries read those results and mix in the
 * virtual input at the moment of asking. states_ runs parallel to the configuration's inputs by
 * index, so the two must keep the same length. An attached recorder is told of input on its way
 * in, labelled with the frame that will read it.
 */
#include "platform/input/InputSystem.h"

#include <cmath>
#include <filesystem>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/PlayerBindings.h"
#include "platform/text/TextFile.h"
#include "platform/window/WindowBackend.h"

namespace gorvak {

namespace {

// The system built last. It is a plain pointer without ownership, and null once that system is
// gone.
InputSystem* gCurrent = nullptr;

// With a dead zone of 0.2, a value of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -1 still gives -1. A
// dead zone of 1 returns 0 for magnitudes up to 1, before the division by zero is reached.
float ApplyDeadZone(float value, float deadZone) {
  const float magnitude = std::fabs(value);
  if (magnitude <= deadZone) return 0.0f;
  return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

// On a tie the first argument stays: Stronger(1, -1) is 1, so the earlier binding wins.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// The file is optional: with no data directory or no such file, nothing is loaded or logged.
void LoadPlayerMappings() {
  if (Paths::DataDir().empty()) return;
  const std::string path = Paths::DataDir() + "/" + InputSystem::kPlayerMappingsFile;
  if (!std::filesystem::exists(path)) return;
  const int added = GameControllers::AddMappingsFromFile(path);
  if (added >= 0) Log::Info("[Input] " + std::to_string(added) + " controller mappings from " + path);
}

// SDL's button events carry whole pixels, so the position is rounded. Clicks is 1, so two quick
// scripted presses still arrive as two single clicks.
SDL_Event MouseButtonEvent(int button, bool down, const glm::vec2& position) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = static_cast<Uint8>(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(position.x));
  event.button.y = static_cast<Sint32>(std::lround(position.y));
  return event;
}

// An empty path means there is no data directory; loading then skips the player's file, and saving
// counts as done.
std::string PlayerBindingsPath() {
  if (Paths::DataDir().empty()) return {};
  return Paths::DataDir() + "/" + PlayerBindings::kFileName;
}

// Works on a copy, because the shipped set has to stay as it was for ResetBindings and for saving.
InputConfig WithPlayerBindings(const InputConfig& shipped) {
  InputConfig config = shipped;
  const std::string path = PlayerBindingsPath();
  if (path.empty() || !std::filesystem::exists(path)) return config;
  try {
    const int applied = PlayerBindings::Apply(ReadWholeFile(path), path, config);
    Log::Info("[Input] " + std::to_string(applied) + " player bindings from " + path);
  } catch (const std::exception& error) {
    // An unreadable file leaves the shipped bindings; the game still starts.
    Log::Warning("[Input] " + path + ": " + error.what() + "; the shipped bindings apply");
  }
  return config;
}

}  // namespace

// With one configuration given, it serves as the shipped set too, so ResetBindings returns to it.
InputSystem::InputSystem(InputConfig config) : InputSystem(config, config) {}

// states_ is sized from the member config_, as the parameter has been moved from by then; config_
// must therefore be declared before states_ in the class.
InputSystem::InputSystem(InputConfig shipped, InputConfig config)
    : shipped_(std::move(shipped)), config_(std::move(config)), states_(config_.inputs().size()) {
  gCurrent = this;
}

InputSystem::~InputSystem() {
  // An older system destroyed after a newer one was built must not clear the newer one's entry.
  if (gCurrent == this) gCurrent = nullptr;
}

std::unique_ptr<InputSystem> InputSystem::Create(WindowBackend* window) {
  // Outside the try block of the player's bindings: a fault in the shipped configuration leaves
  // Create as an exception.
  InputConfig shipped = InputConfig::Load(Paths::AssetsDir() + "/" + kConfigPath);
  InputConfig config = WithPlayerBindings(shipped);
  auto system = std::make_unique<InputSystem>(std::move(shipped), std::move(config));
  LoadPlayerMappings();
  // Without a window the system still works, fed by script and virtual input. The handler keeps a
  // plain pointer, so the window must not send events once the system is destroyed.
  if (window) {
    InputSystem* raw = system.get();
    window->AddEventHandler([raw](const SDL_Event& event) { raw->HandleEvent(event); });
  }
  return system;
}

InputSystem* InputSystem::Current() { return gCurrent; }

void InputSystem::HandleEvent(const SDL_Event& event) {
  // Recording comes first because a lost focus is written from the keys still held, and the switch
  // below lets go of them.
  if (recorder_) RecordEvent(event);
  switch (event.type) {
    case SDL_KEYDOWN:
      // The system's key repeat is not a new press. The line break below stands outside this test,
      // so holding Return keeps typing breaks.
      if (!event.key.repeat) keyboardMouse_.PressKey(event.key.keysym.scancode);
      // Return ends a typed line, as a line break in the typed text.
      if (event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
        keyboardMouse_.TypeText("\r");
      }
      break;
    case SDL_KEYUP:
      keyboardMouse_.ReleaseKey(event.key.keysym.scancode);
      break;
    case SDL_MOUSEBUTTONDOWN:
      keyboardMouse_.PressMouseButton(event.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      keyboardMouse_.ReleaseMouseButton(event.button.button);
      break;
    case SDL_MOUSEMOTION:
      // Up is positive for the game's look axes; SDL counts down.
      keyboardMouse_.MoveMouse({static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)},
                               {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_TEXTINPUT:
      keyboardMouse_.TypeText(event.text.text);
      break;
    case SDL_MOUSEWHEEL:
      keyboardMouse_.ScrollWheel(event.wheel.preciseY);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (event.cdevice.which == GameControllers::kStandInId) controllers_.ConnectStandIn();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Real pads are read by polling; only the stand-in is pressed by events.
      if (event.cbutton.which == GameControllers::kStandInId) {
        controllers_.SetStandInButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window has the focus never arrive.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboardMouse_.ReleaseAll();
      break;
    default:
      break;
  }
}

// The devices change before the listeners run, so a listener that asks for key or button state
// finds the event already counted.
void InputSystem::DeliverScripted(const SDL_Event& event) {
  HandleEvent(event);
  for (const auto& listener : scriptedListeners_) listener(event);
}

// The recorder is not owned and must stay alive until it is replaced or cleared. Clearing has to
// remove the change listener as well, since that uses recorder_ without a null test.
void InputSystem::SetRecorder(InputRecorder* recorder) {
  recorder_ = recorder;
  if (!recorder_) return virtual_.SetChangeListener(nullptr);
  virtual_.SetChangeListener(
      [this](const VirtualInput::Change& change) { recorder_->Virtual(RecordingFrame(), change); });
}

// Before FrameStart has read frame 7, readFrame_ is 6 and input is labelled 7. Once it has,
// readFrame_ is 7 and later input is labelled 8, the next frame that can see it.
std::uint64_t InputSystem::RecordingFrame() const {
  const std::uint64_t frame = Time::frameCount();
  return frame > readFrame_ ? frame : frame + 1;
}

void InputSystem::RecordEvent(const SDL_Event& event) {
  const std::uint64_t frame = RecordingFrame();
  switch (event.type) {
    case SDL_KEYDOWN:
      if (!event.key.repeat) recorder_->Key(frame, event.key.keysym.scancode, true);
      return;
    case SDL_KEYUP: return recorder_->Key(frame, event.key.keysym.scancode, false);
    case SDL_MOUSEBUTTONDOWN: return recorder_->MouseButton(frame, event.button.button, true);
    case SDL_MOUSEBUTTONUP: return recorder_->MouseButton(frame, event.button.button, false);
    case SDL_MOUSEMOTION:
      // The same sign change as in HandleEvent, so the step holds the motion as the look axes saw
      // it.
      return recorder_->Motion(frame, {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
    case SDL_TEXTINPUT: return recorder_->Text(frame, event.text.text);
    case SDL_MOUSEWHEEL: return recorder_->Wheel(frame, event.wheel.preciseY);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) RecordReleaseAll();
      return;
    default: return;  // pads are recorded from their polled state
  }
}

// Losing the focus lets go of every key and button: the recording says so.
void InputSystem::RecordReleaseAll() {
  const std::uint64_t frame = RecordingFrame();
  // Starts at 1 because scancode 0 is SDL's unknown key; mouse buttons count from 1 as well.
  for (int key = 1; key < KeyboardMouse::kKeyCount; ++key) {
    if (keyboardMouse_.KeyHeld(key)) recorder_->Key(frame, key, false);
  }
  for (int button = 1; button < KeyboardMouse::kMouseButtonCount; ++button) {
    if (keyboardMouse_.MouseButtonHeld(button)) recorder_->MouseButton(frame, button, false);
  }
}

// HandleEvent, called on the way, does the recording, so no step is written here.
void InputSystem::DeliverScriptedMouseButton(int button, bool down) {
  DeliverScripted(MouseButtonEvent(button, down, keyboardMouse_.mousePosition()));
}

// Returns false without moving the pointer when no targets are set or the name is not shown. A
// click is recorded as the motion and button steps it causes, not by the name, so the replay aims
// at the same movement rather than at the object.
bool InputSystem::ClickShown(std::string_view name) {
  const std::optional<glm::vec2> centre = pointerTargets_ ? pointerTargets_->ShownCentre(name) : std::nullopt;
  if (!centre) return false;
  const glm::vec2 pointer = keyboardMouse_.mousePosition();
  // The motion counts up, as the look axes read it; the window counts down.
  DeliverScriptedMotion(glm::vec2(centre->x - pointer.x, pointer.y - centre->y), *centre);
  // The motion has to come first so that the press lands on the object. Press and release fall in
  // the same frame, and Evaluate still reports both.
  DeliverScriptedMouseButton(SDL_BUTTON_LEFT, true);
  DeliverScriptedMouseButton(SDL_BUTTON_LEFT, false);
  return true;
}

// No SDL event is built, so HandleEvent never sees this and the recording has to happen here.
// Scripted listeners are not told.
void InputSystem::DeliverScriptedWheel(float steps) {
  if (recorder_) recorder_->Wheel(RecordingFrame(), steps);
  keyboardMouse_.ScrollWheel(steps);
}

// Handed on directly, like the wheel, instead of being cut to fit the fixed buffer of SDL's text
// event.
void InputSystem::DeliverScriptedText(std::string_view text) {
  if (recorder_) recorder_->Text(RecordingFrame(), text);
  keyboardMouse_.TypeText(text);
}

void InputSystem::DeliverScriptedMotion(const glm::vec2& delta, const glm::vec2& position) {
  if (recorder_) recorder_->Motion(RecordingFrame(), delta);
  keyboardMouse_.MoveMouse(delta, position);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Sint32>(std::lround(position.x));
  event.motion.y = static_cast<Sint32>(std::lround(position.y));
  event.motion.xrel = static_cast<Sint32>(std::lround(delta.x));
  // Turned back to SDL's downward count, since delta counts up.
  event.motion.yrel = static_cast<Sint32>(std::lround(-delta.y));
  for (const auto& listener : scriptedListeners_) listener(event);
}

// Listeners run in the order they were added. One must not add another while it is being called,
// because the delivery loops are walking this vector.
void InputSystem::AddScriptedEventListener(std::function<void(const SDL_Event&)> listener) {
  scriptedListeners_.push_back(std::move(listener));
}

bool InputSystem::SetBindings(const std::string& name, std::vector<InputBinding> bindings) {
  // InputConfig would add an unknown name, which would leave states_ one entry short for Evaluate;
  // refusing it keeps the lengths equal.
  if (!config_.Find(name)) return false;
  config_.SetBindings(name, std::move(bindings));
  return true;
}

// states_ is not resized, so the shipped set must list the same inputs as the current one. The
// values follow at the next Evaluate.
void InputSystem::ResetBindings() { config_ = shipped_; }

bool InputSystem::SaveBindings(std::string& error) const {
  const std::string path = PlayerBindingsPath();
  // With nowhere to write, the call succeeds and the bindings last for this run only.
  if (path.empty()) return true;
  return PlayerBindings::Save(path, config_, shipped_, error);
}

// Meant for asking after FrameStart, when the frame's presses are settled. The lowest code wins if
// several went down together, and a key wins over a mouse button. Sticks, triggers, mouse motion
// and the wheel are not considered.
std::optional<InputBinding> InputSystem::FirstPressThisFrame(InputDevice device) const {
  InputBinding binding;
  if (device == InputDevice::Controller) {
    binding.source = BindingSource::PadButton;
    for (int button = 0; button < GameControllers::kButtonCount; ++button) {
      if (!controllers_.ButtonPressedThisFrame(button)) continue;
      binding.positive = button;
      return binding;
    }
    return std::nullopt;
  }
  binding.source = BindingSource::Key;
  for (int key = 1; key < KeyboardMouse::kKeyCount; ++key) {
    if (!keyboardMouse_.KeyPressedThisFrame(key)) continue;
    binding.positive = key;
    return binding;
  }
  binding.source = BindingSource::MouseButton;
  for (int button = 1; button < KeyboardMouse::kMouseButtonCount; ++button) {
    if (!keyboardMouse_.MouseButtonPressedThisFrame(button)) continue;
    binding.positive = button;
    return binding;
  }
  return std::nullopt;
}

void InputSystem::FrameStart() {
  // Script steps go in ahead of the BeginFrame calls, as window events do, so this frame reads
  // them. readFrame_ must still hold the older frame here: set earlier, it would make a step for
  // frame 5 be recorded as frame 6.
  if (script_) script_->ApplyFrame(Time::frameCount(), *this);
  keyboardMouse_.BeginFrame();
  controllers_.BeginFrame();
  virtual_.BeginFrame();
  readFrame_ = Time::frameCount();
  // Pads are compared after their BeginFrame, so the recorded state is the one Evaluate uses next.
  if (recorder_) recorder_->Controllers(readFrame_, controllers_);
  Evaluate();
}

void InputSystem::Evaluate() {
  const auto& inputs = config_.inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    NamedState& state = states_[i];
    // Saved before the reset, as it is the one thing carried over from the last frame.
    const bool heldBefore = state.held;
    state = NamedState{};
    bool pressedEdge = false;
    bool releasedEdge = false;
    for (const InputBinding& b : inputs[i].bindings) {
      // Bindings compete rather than add up: a held key worth 1 and a stick at 0.4 give 1, not
      // 1.4.
      state.value = Stronger(state.value, BindingValue(b));
      state.held = state.held || BindingHeld(b);
      pressedEdge = pressedEdge || BindingPressed(b);
      releasedEdge = releasedEdge || BindingReleased(b);
    }
    // A tap between two frames shows both edges; a binding taking over while
    // another is still held is no new press.
    state.pressed = !heldBefore && (pressedEdge || state.held);
    // Letting go of one bound key while another is held is no release. Controller bindings report
    // no edges of their own, so for them heldBefore alone reveals it.
    state.released = !state.held && (releasedEdge || heldBefore);
  }
}

float InputSystem::BindingValue(const InputBinding& b) const {
  float value = 0.0f;
  switch (b.source) {
    case BindingSource::Key:
      value = keyboardMouse_.KeyHeld(b.positive) ? 1.0f : 0.0f;
      break;
    case BindingSource::KeyPair:
      // Both keys together cancel out to 0, though BindingHeld still calls the pair held.
      value = (keyboardMouse_.KeyHeld(b.positive) ? 1.0f : 0.0f) - (keyboardMouse_.KeyHeld(b.negative) ? 1.0f : 0.0f);
      break;
    case BindingSource::MouseButton:
      value = keyboardMouse_.MouseButtonHeld(b.positive) ? 1.0f : 0.0f;
      break;
    case BindingSource::MouseAxis:
      value = keyboardMouse_.MouseAxisValue(static_cast<MouseAxis>(b.positive));
      break;
    case BindingSource::PadButton:
      value = controllers_.ButtonHeld(b.positive) ? 1.0f : 0.0f;
      break;
    case BindingSource::PadButtonPair:
      value = (controllers_.ButtonHeld(b.positive) ? 1.0f : 0.0f) - (controllers_.ButtonHeld(b.negative) ? 1.0f : 0.0f);
      break;
    case BindingSource::PadAxis:
      value = ApplyDeadZone(controllers_.AxisValue(b.positive), b.deadZone);
      break;
  }
  // Applied after the dead zone and without a clamp, so a sensitivity above 1 can take a value
  // past 1.
  value *= b.sensitivity;
  return b.invert ? -value : value;
}

bool InputSystem::BindingHeld(const InputBinding& b) const {
  switch (b.source) {
    case BindingSource::Key:
      return keyboardMouse_.KeyHeld(b.positive);
    case BindingSource::KeyPair:
      return keyboardMouse_.KeyHeld(b.positive) || keyboardMouse_.KeyHeld(b.negative);
    case BindingSource::MouseButton:
      return keyboardMouse_.MouseButtonHeld(b.positive);
    case BindingSource::MouseAxis:
      return false;  // motion is never a held button
    case BindingSource::PadButton:
      return controllers_.ButtonHeld(b.positive);
    case BindingSource::PadButtonPair:
      return controllers_.ButtonHeld(b.positive) || controllers_.ButtonHeld(b.negative);
    case BindingSource::PadAxis:
      // A stick or trigger counts as a button once it leaves its dead zone, in either direction.
      return BindingValue(b) != 0.0f;
  }
  return false;
}

// Keys and mouse buttons keep the presses that came and went between two
// frames; the rest is seen through the held state alone.
bool InputSystem::BindingPressed(const InputBinding& b) const {
  switch (b.source) {
    case BindingSource::Key:
      return keyboardMouse_.KeyPressedThisFrame(b.positive);
    case BindingSource::KeyPair:
      return keyboardMouse_.KeyPressedThisFrame(b.positive) || keyboardMouse_.KeyPressedThisFrame(b.negative);
    case BindingSource::MouseButton:
      return keyboardMouse_.MouseButtonPressedThisFrame(b.positive);
    default:
      return false;
  }
}

bool InputSystem::BindingReleased(const InputBinding& b) const {
  switch (b.source) {
    case BindingSource::Key:
      return keyboardMouse_.KeyReleasedThisFrame(b.positive);
    case BindingSource::KeyPair:
      return keyboardMouse_.KeyReleasedThisFrame(b.positive) || keyboardMouse_.KeyReleasedThisFrame(b.negative);
    case BindingSource::MouseButton:
      return keyboardMouse_.MouseButtonReleasedThisFrame(b.positive);
    default:
      return false;
  }
}

// The returned pointer goes into states_ and is good as long as that vector is not resized. A
// missing name is logged once, when its insertion is new, so asking each frame does not flood the
// log.
const InputSystem::NamedState* InputSystem::Named(std::string_view name) const {
  const int index = config_.IndexOf(name);
  if (index >= 0) return &states_[static_cast<std::size_t>(index)];
  if (reportedNames_.insert(std::string(name)).second) {
    Log::Error("[Input] No input named \"" + std::string(name) + "\" in " + kConfigPath);
  }
  return nullptr;
}

// Virtual input is used even for a name the configuration lacks. A device at 0.3 against a virtual
// -0.8 gives -0.8; a virtual 0 does not silence the device.
float InputSystem::Axis(std::string_view name) const {
  const NamedState* s = Named(name);
  const float device = s ? s->value : 0.0f;
  const std::optional<float> touch = virtual_.Axis(name);
  return touch ? Stronger(device, *touch) : device;
}

bool InputSystem::ButtonHeld(std::string_view name) const {
  const NamedState* s = Named(name);
  return (s && s->held) || virtual_.ButtonHeld(name);
}

// Device and virtual presses are judged separately, so a virtual press counts even while a bound
// key is already held.
bool InputSystem::ButtonPressedThisFrame(std::string_view name) const {
  const NamedState* s = Named(name);
  return (s && s->pressed) || virtual_.ButtonPressedThisFrame(name);
}

bool InputSystem::ButtonReleasedThisFrame(std::string_view name) const {
  const NamedState* s = Named(name);
  return (s && s->released) || virtual_.ButtonReleasedThisFrame(name);
}

int InputSystem::Scancode(std::string_view keyName) const {
  const int code = ScancodeFromKeyName(keyName);
  // The prefix keeps key names apart from input names in the shared set, so a word reported as one
  // is still reported as the other.
  if (code < 0 && reportedNames_.insert("key " + std::string(keyName)).second) {
    Log::Error("[Input] Unknown key name \"" + std::string(keyName) + "\"");
  }
  return code;
}

// These queries ask the keyboard directly, past bindings and virtual input. An unknown name passes
// -1 on, so the keyboard has to accept that code.
bool InputSystem::KeyHeld(std::string_view keyName) const { return keyboardMouse_.KeyHeld(Scancode(keyName)); }
bool InputSystem::KeyPressedThisFrame(std::string_view keyName) const {
  return keyboardMouse_.KeyPressedThisFrame(Scancode(keyName));
}
bool InputSystem::KeyReleasedThisFrame(std::string_view keyName) const {
  return keyboardMouse_.KeyReleasedThisFrame(Scancode(keyName));
}

}  // namespace gorvak
