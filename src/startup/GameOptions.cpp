#include "startup/GameOptions.h"

#include <charconv>
#include <cstdint>

#include "startup/RunOptions.h"

namespace gorvak {

namespace {

bool ParseMission(const std::string& aText, std::int32_t& aMission) {
  const char* end = aText.data() + aText.size();
  const auto result = std::from_chars(aText.data(), end, aMission);
  return result.ec == std::errc() && result.ptr == end && aMission >= 1;
}

bool AnyPath(const std::string& aText) { return !aText.empty(); }

}  // namespace

const std::vector<GameOption>& GameOptions() {
  static const std::vector<GameOption> options = {
      {"--mission", "N", "play mission N at once, straight into the level",
       [](const std::string& v) {
         std::int32_t mission = 0;
         return ParseMission(v, mission);
       }},
      {"--events", "FILE",
       "play the timeline of mission events in FILE (FRAME ACTION ARGS a line; frame 1 is the first running frame)",
       AnyPath},
      {"--state-out", "FILE", "write the game's state as JSON to FILE when the run ends", AnyPath},
  };
  return options;
}

void ApplyGameOptions(const std::map<std::string, std::string>& aValues) {
  RunOptions& run = RunOptions::Get();
  if (const auto found = aValues.find("--mission"); found != aValues.end()) {
    std::int32_t mission = 0;
    if (ParseMission(found->second, mission)) run.mission = mission;
  }
  if (const auto found = aValues.find("--events"); found != aValues.end()) run.eventsFile = found->second;
  if (const auto found = aValues.find("--state-out"); found != aValues.end()) run.stateOut = found->second;
}

}  // namespace gorvak
