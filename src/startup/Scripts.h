#pragma once

#include <memory>

#include "audio/AudioManager.h"
#include "cheats/CheatManager.h"
#include "data/ServiceSlot.h"
#include "missions/MedalsBaseManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "startup/InputManager.h"

namespace gorvak {

// The registry of the long-lived services and of the scene behaviours the
// rest of the game reaches by name. Each entry is empty until it is set.
//
// The services made by Initialize are plain objects that live as long as the
// game state (the whole process); the level behaviour drives them once per
// frame. Scene changes empty the scene entries (GameState).
class Scripts {
 public:
  static Scripts& Get() { return ServiceSlot<Scripts>::Get(); }

  Scripts() = default;
  Scripts(const Scripts&) = delete;
  Scripts& operator=(const Scripts&) = delete;
  // The audio manager stops being reachable before it goes.
  ~Scripts();

  // Second start-up stage, in this order.
  std::unique_ptr<AudioManager> audioManager;
  std::unique_ptr<InputManager> inputManager;
  // The developer cheats, made right after the input manager.
  std::unique_ptr<CheatManager> cheatManager;
  // The medals manager is made by GameData::Start, once the data exist.
  // Medal calls are skipped while there is none.
  std::unique_ptr<MedalsBaseManager> medalsManager;

  // The scene behaviours register themselves when they are created, each
  // time their scene opens: the level behaviour (cleared when it goes), the
  // interface, the hero and the map. They are reached through their
  // operations by name ("PauseGame", "UnPauseGame").
  Handle<Behaviour> levelScript;
  Handle<Behaviour> interfaceScript;
  Handle<Behaviour> gorvak;
  Handle<Behaviour> map;
  // The in-game HUD, registered by the interface with it. Its "PickUp"
  // operation takes the announced name and value as "NAME VALUE".
  Handle<Behaviour> gamePanel;

  // Logs "[Scripts] Initialize()", then makes and registers the services.
  void Initialize();
};

}  // namespace gorvak
