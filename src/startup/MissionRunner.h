#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "missions/MissionManager.h"
#include "platform/input/InputScript.h"
#include "startup/MissionEvents.h"
#include "startup/SoakSchedule.h"

namespace gorvak {

// Plays a mission without a player (--mission, --events). It stands in only
// for what the game still lacks: it takes "Loading" on to "Game" when no
// loader does, starts the level when no interface does and starts the
// mission after set-up when no HUD does; and it plays the event timeline.
// A soak run (--soak) goes back to the menu after each mission, logs what
// is alive there and plays the next mission of its schedule.
// It lives on an object kept across scene loads.
class MissionRunner : public Behaviour {
 public:
  MissionEvents events;
  // Ends the run with an exit code (a mission that does not exist).
  std::function<void(int code)> quit;
  // Plays input steps of the timeline.
  std::function<void(InputScript script)> playInput;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  // False when the run ends here.
  bool EnterLevelMode();
  void DriveLevel();
  void PlayEvents();
  void Play(const MissionEvents::Event& event);
  void DriveSoak();
  void LeaveForNextMission();

  // Where a soak run is between two missions.
  enum class SoakStep { Playing, Ended, Leaving, InMenu, Starting };

  bool modeSet_ = false;
  bool gameRequested_ = false;
  Handle<Behaviour> level_;
  bool levelStarted_ = false;
  bool missionStarted_ = false;
  std::uint64_t setUpFrame_ = 0;
  std::optional<std::uint64_t> firstFrame_;  // the engine frame of event frame 1
  std::size_t next_ = 0;
  std::optional<SoakSchedule> soak_;
  SoakStep soakStep_ = SoakStep::Playing;
  double soakSince_ = 0.0;      // real time of the step's start
  MissionState soakEnded_ = MissionState::None;  // how the mission just played ended
  Handle<Behaviour> soakLeftLevel_;
};

}  // namespace gorvak
