#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gorvak {

// How this run was asked to play, from the game's own command-line options.
class MissionRunOptions {
 public:
  static MissionRunOptions& Get();

  // --mission N: straight into that mission.
  std::optional<std::int32_t> mission;
  // --events FILE: the timeline of mission events.
  std::string eventsFile;
  // --state-out FILE: where the game's state is written when the run ends.
  std::string stateOut;
  // --intro: start as the phone build does, with the intro scene (consent,
  // rating) before start-up.
  bool intro = false;
  // --platform NAME: this run plays as that platform ("PC", "iOS",
  // "Android"); empty: as the globals say. Never saved.
  std::string platform;
  // --ads WORD: how the phone build's stand-in ad service answers ("fill",
  // "none", "fail", "slow").
  std::string ads = "fill";
  // --bot: the player bot plays the hero.
  bool bot = false;
  // The scene is only looked at (--view-scene): the level stays idle.
  bool viewingScene = false;
  // --from-menu: the mission is reached through the splash, the menu and
  // mission select by button presses, instead of at once.
  bool fromMenu = false;
  // --soak LIST: the missions played in turn in the same run, back in the
  // menu after each; the list is empty for "all" (every mission with an
  // entry).
  bool soak = false;
  std::vector<std::int32_t> soakMissions;

  // The mission the run goes into at once; 0 when there is none, or when
  // the menu comes first.
  std::int32_t StraightMission() const { return fromMenu ? 0 : mission.value_or(0); }
};

}  // namespace gorvak
