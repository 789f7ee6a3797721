#pragma once

#include <memory>
#include <string>

#include "data/ServiceSlot.h"

namespace gorvak {

// The one owner of the game-wide state. It makes every manager at start-up,
// installs each where the rest of the game reaches it (X::Get()), and puts
// them all back to their starting values in one call. Each manager keeps its
// own state as plain members with their starting values beside them, so a
// reset cannot miss a field.
//
// A scene change keeps the globals, the saved progress and the services and
// lets go of what belonged to the old scene (see OnSceneReplaced).
//
// main makes one before the engine; each test fixture makes its own. One
// made while another lives (a test inside a fixture) stands in for it until
// it goes, then the other is reached again.
class GameState {
 public:
  GameState();
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  static GameState& Get() { return ServiceSlot<GameState>::Get(); }

  // Every manager back to its state at process start (a new game in the same
  // process, tests).
  void Reset();

  // The scene objects of the old scene are gone and the new scene is about
  // to be built: forget the scene behaviours the registry held, the cameras,
  // the interface's atlases and the objects waiting for a language change.
  void OnSceneReplaced(const std::string& scene);

  // Start-up has run in this process: a second "StartUp" object removes
  // itself.
  bool& pRanOnce();

  // How many registry entries the managers hold (cameras, pools, localized
  // objects, mission records, sky cameras): a figure for leak checks.
  std::size_t RegistrySize() const;

 private:
  struct Managers;
  void Install();
  void Uninstall();

  void Listen();

  std::unique_ptr<Managers> managers_;
  GameState* previous_ = nullptr;
};

}  // namespace gorvak
