#include "platform/input/GameControllers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

#include <SDL.h>

namespace gorvak {

// SDL's button and axis codes index the state arrays directly, so an SDL with other counts must
// stop the build here.
static_assert(GameControllers::kButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(GameControllers::kAxisCount == SDL_CONTROLLER_AXIS_MAX);

// Has no destructor of its own: whoever drops a Pad must close its controller first, as
// CloseUnplugged and the destructor do.
struct GameControllers::Pad {
  SDL_GameController* controller;
  SDL_JoystickID id;
  std::string name;
};

namespace {

// Sint16 reaches one step further down than up, so each side is divided by its own limit: -32768
// gives exactly -1 and 32767 exactly 1.
float AxisFraction(Sint16 raw) { return raw < 0 ? raw / 32768.0f : raw / 32767.0f; }

}  // namespace

GameControllers::GameControllers() {
  // A pad must keep working while another window (a debugger, a chat) has
  // the focus, the way players expect.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("[Input] No game controllers: ") + SDL_GetError());
    return;
  }
  started_ = true;
}

GameControllers::~GameControllers() {
  // The controllers are closed while the subsystem that owns them is still running.
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int GameControllers::AddMappingsFromFile(const std::string& path) {
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) Log::Error("[Input] Cannot read controller mappings " + path + ": " + SDL_GetError());
  return added;
}

void GameControllers::BeginFrame() {
  if (started_) {
    SDL_GameControllerUpdate();
    // Nobody reads pad events in a headless run; polling covers both cases, so
    // they are dropped instead of piling up.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
    CloseUnplugged();
    OpenNewDevices();
  }
  ReadState();
}

void GameControllers::ConnectStandIn() {
  if (standIn_) return;
  standIn_ = true;
  Log::Info(std::string("[Input] Controller connected: ") + kStandInName);
}

void GameControllers::SetStandInButton(int button, bool held) {
  if (standIn_ && button >= 0 && button < kButtonCount) standInHeld_[static_cast<std::size_t>(button)] = held;
}

void GameControllers::SetStandInAxis(int axis, float value) {
  if (standIn_ && axis >= 0 && axis < kAxisCount) standInAxes_[static_cast<std::size_t>(axis)] = value;
}

void GameControllers::OpenNewDevices() {
  const int devices = SDL_NumJoysticks();
  for (int index = 0; index < devices; ++index) {
    // The device index shifts as pads come and go; the instance id stays with one connection, so
    // known pads are matched by id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    const bool known = std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    if (known || !SDL_IsGameController(index)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) {
      Log::Warning(std::string("[Input] Cannot open controller: ") + SDL_GetError());
      continue;
    }
    const char* name = SDL_GameControllerName(controller);
    pads_.push_back({controller, id, name ? name : "Controller"});
    Log::Info("[Input] Controller connected: " + pads_.back().name);
  }
}

void GameControllers::CloseUnplugged() {
  for (auto it = pads_.begin(); it != pads_.end();) {
    if (SDL_GameControllerGetAttached(it->controller)) {
      ++it;
      continue;
    }
    Log::Info("[Input] Controller disconnected: " + it->name);
    SDL_GameControllerClose(it->controller);
    it = pads_.erase(it);
  }
}

void GameControllers::ReadState() {
  heldBefore_ = held_;
  // The last frame's state must be saved before this clearing, or presses and releases could not
  // be told apart.
  held_.fill(false);
  axes_.fill(0.0f);
  if (standIn_) {
    held_ = standInHeld_;
    axes_ = standInAxes_;
  }
  for (const Pad& pad : pads_) {
    for (int b = 0; b < kButtonCount; ++b) {
      if (SDL_GameControllerGetButton(pad.controller, static_cast<SDL_GameControllerButton>(b))) held_[b] = true;
    }
    for (int a = 0; a < kAxisCount; ++a) {
      const float v = AxisFraction(SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(a)));
      // The larger deflection wins with its sign kept: -0.8 on one pad and 0.5 on another read as
      // -0.8.
      if (std::fabs(v) > std::fabs(axes_[a])) axes_[a] = v;
    }
  }
}

bool GameControllers::ButtonHeld(int button) const {
  return button >= 0 && button < kButtonCount && held_[button];
}
bool GameControllers::ButtonPressedThisFrame(int button) const {
  // ButtonHeld has already refused codes out of range, so the second index is sound.
  return ButtonHeld(button) && !heldBefore_[button];
}
bool GameControllers::ButtonReleasedThisFrame(int button) const {
  // The range is tested again here, because !ButtonHeld would also be true for a code outside the
  // arrays.
  return button >= 0 && button < kButtonCount && !held_[button] && heldBefore_[button];
}
float GameControllers::AxisValue(int axis) const {
  return axis >= 0 && axis < kAxisCount ? axes_[axis] : 0.0f;
}

std::size_t GameControllers::count() const { return pads_.size() + (standIn_ ? 1 : 0); }

std::vector<std::string> GameControllers::Names() const {
  std::vector<std::string> names;
  for (const Pad& pad : pads_) names.push_back(pad.name);
  if (standIn_) names.push_back(kStandInName);
  return names;
}

}  // namespace gorvak
