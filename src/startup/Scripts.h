#pragma once

#include <memory>

#include "audio/AudioManager.h"
#include "missions/MedalsBaseManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "startup/InputManager.h"

namespace gorvak {

// The registry of the long-lived services and of the scene behaviours the
// rest of the game reaches by name. Each entry is empty until it is set.
//
// The services made by Initialize are plain objects that live for the whole
// process; the level behaviour drives them once per frame.
class Scripts {
 public:
  Scripts() = delete;

  // Second start-up stage, in this order.
  static inline std::unique_ptr<AudioManager> audioManager;
  static inline std::unique_ptr<InputManager> inputManager;
  // The cheat manager (developer cheats) is made right after the input
  // manager, and the medals manager by GameData::Start, once they exist.
  // Medal calls are skipped while there is none.
  static inline std::unique_ptr<MedalsBaseManager> medalsManager;

  // The scene behaviours register themselves when they are created, each
  // time their scene opens: the level behaviour (cleared when it goes), the
  // interface, the hero and the map. They are reached through their
  // operations by name ("PauseGame", "UnPauseGame").
  static inline Handle<Behaviour> levelScript;
  static inline Handle<Behaviour> interfaceScript;
  static inline Handle<Behaviour> gorvak;
  static inline Handle<Behaviour> map;
  // The in-game HUD, registered by the interface with it. Its "PickUp"
  // operation takes the announced name and value as "NAME VALUE".
  static inline Handle<Behaviour> gamePanel;

  // Logs "[Scripts] Initialize()", then makes and registers the services.
  static void Initialize();

  // Drops every entry (a restart of the game in the same process, tests).
  static void Reset();
};

}  // namespace gorvak
