#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputScript.h"

namespace gorvak {

// A timeline of mission events that drives a run without a player, one a
// line, "FRAME ACTION ARGS":
//   FRAME target TYPE [SCORE]   a thing of TYPE destroyed (score 0 without)
//   FRAME complete | fail | abort   the mission ends so (fail stands in for a death)
//   FRAME retry | quit          the level's retry or quit
//   FRAME timescale SCALE STEP  game time scale and fixed step (bullet time: 0.1 0.002)
//   FRAME pickup TYPE RIGHT UP FORWARD   a pickup of TYPE that far from the hero, in his facing
//   FRAME cash N                cash added to the wallet (as the developers' cash key does)
//   FRAME buy ID                the shop item bought, as the shop's buy button does
//   FRAME hit OBJECT DAMAGE     a shot of that damage at the middle of the object of that name
//   FRAME key-down KEY …        the steps of an input script (keys, the pointer,
//                               click "Name", the pad, ...), counted the same way
// Frame 1 is the first running frame of the first mission; the count goes
// on across reloads. '#' starts a comment. Faults raise TextError with the
// file and line.
class MissionEvents {
 public:
  enum class Action { Target, Complete, Fail, Abort, Retry, Quit, TimeScale, PickUp, Cash, Buy, Vehicle, Hit };

  struct Event {
    std::uint64_t frame = 0;
    Action action = Action::Complete;
    std::string type;
    std::int32_t score = 0;
    float scale = 1.0f;
    float step = 0.02f;
    glm::vec3 offset{0.0f};   // pickup, vehicle: right, up, forward of the hero
    std::string controller;   // vehicle: "Empty", "User" or "AI"
    std::int32_t amount = 0;  // cash
    float damage = 0.0f;      // hit
    std::string file;         // where the line stands, for faults found when it plays
    int line = 0;
  };

  static MissionEvents Parse(std::string_view text, const std::string& file);
  static MissionEvents Load(const std::string& path);

  // In the order of their frames (lines of one frame in file order).
  const std::vector<Event>& events() const { return events_; }
  bool hasInput() const { return !inputLines_.empty(); }
  // The input steps as an input script whose frame 1 is the engine frame
  // firstFrame.
  InputScript InputFrom(std::uint64_t firstFrame) const;

 private:
  struct InputLine {
    std::uint64_t frame;
    std::vector<std::string> words;  // the action and its arguments
  };
  std::vector<Event> events_;
  std::vector<InputLine> inputLines_;
  std::string file_;
};

}  // namespace gorvak
