#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"

namespace gorvak {

// The level behaviour of the scene "Game", on the object "Level". It steps
// the audio and the pause keys once per frame and owns pausing, retrying and
// quitting. Opened without start-up it loads the scene "StartUp" first;
// opened only to be looked at (--view-scene) it stays idle.
class LevelScript : public Behaviour {
 public:
  bool acceptUserInput = false;  // the pause keys are read
  float pTimeScale = 1.0f;       // the game time scale saved while paused

  // Sets up the mission GameData::mission.
  void StartLevel();
  // Both do nothing when the game already is in the state asked for.
  void PauseGame();
  void UnPauseGame();
  // Both resume first, store a running mission's progress and reload "Game".
  void RetryGame();
  void QuitGame();
  void LoadApplicationLevel(std::string_view aScene);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void DefineOperations(Operations& operations) override;

 private:
  void SetMusicFromMisc(std::string_view key);
  bool idle_ = false;
};

}  // namespace gorvak
