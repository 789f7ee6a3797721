/*
 * Describes the game's command-line options in a table and later copies their parsed values into
 * MissionRunOptions. Values are checked in two stages: the table's checkers look at one text
 * alone, while ApplyGameOptions tests names and combinations of options. Because the values arrive
 * as text, the mission number is parsed in both stages.
 */
#include "startup/GameOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "ads/LocalAdsService.h"
#include "startup/MissionRunOptions.h"

namespace gorvak {

namespace {

// The whole text must be a number of at least 1: "12" passes, while "12a" stops at the letter and
// fails, as do "0", an empty text and a number too large for 32 bits. The output may be written
// even on failure, so callers pass a local.
bool ParseMission(const std::string& text, std::int32_t& mission) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, mission);
  return result.ec == std::errc() && result.ptr == end && mission >= 1;
}

bool AnyPath(const std::string& text) { return !text.empty(); }

// "all" is every mission with an entry, decided once the data is read.
bool ParseMissionList(const std::string& text, std::vector<std::int32_t>& missions) {
  // For "all" the list stays empty and the result is true, so an empty list after success means
  // every mission.
  missions.clear();
  if (text == "all") return true;
  std::size_t at = 0;
  // The bound includes the end of the text, so "1," yields a last empty piece and is refused. For
  // "1,3,6" the pieces start at 0, 2 and 4; the last finds no comma, is cut at 5, and the next
  // start of 6 ends the loop.
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    std::int32_t mission = 0;
    if (!ParseMission(text.substr(at, comma - at), mission)) return false;
    missions.push_back(mission);
    at = comma + 1;
  }
  return !missions.empty();
}

bool IsPlatformName(const std::string& name) { return name == "PC" || name == "iOS" || name == "Android"; }

}  // namespace

const std::vector<GameOption>& GameOptions() {
  // The last field is the value's checker; options that take no value have an empty value name and
  // no checker.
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
      {"--intro", "", "start with the intro scene (consent dialog, rating) as the phone build does", nullptr},
      {"--platform", "NAME", "play this run as the platform NAME (PC, iOS, Android); never saved", AnyPath},
      {"--ads", "WORD", "how the phone build's stand-in ads answer: fill, none, fail or slow (default fill)", AnyPath},
      {"--bot", "", "the player bot plays: with --mission N the run ends with the mission (exit 0 completed, 3 not)",
       nullptr},
      {"--from-menu", "",
       "with --mission N: reach the mission through the splash, the menu and mission select by "
       "button presses",
       nullptr},
      {"--soak", "LIST",
       "play the missions of LIST (\"1,3,6\" or \"all\") in turn, a failed one retried twice, "
       "going back to the menu after each, until --seconds run out",
       AnyPath},
  };
  return options;
}

// An empty result means success; otherwise the text is the message to print, and the options after
// the refused one are not applied.
std::string ApplyGameOptions(const std::map<std::string, std::string>& values) {
  MissionRunOptions& run = MissionRunOptions::Get();
  if (const auto found = values.find("--mission"); found != values.end()) {
    std::int32_t mission = 0;
    if (ParseMission(found->second, mission)) run.mission = mission;
  }
  if (const auto found = values.find("--events"); found != values.end()) run.eventsFile = found->second;
  if (const auto found = values.find("--state-out"); found != values.end()) run.stateOut = found->second;
  if (values.count("--intro") > 0) run.intro = true;
  if (values.count("--bot") > 0) run.bot = true;
  run.fromMenu = values.count("--from-menu") > 0;
  // This is tested before --soak can supply a mission below, so a soak list alone does not satisfy
  // --from-menu.
  if (run.fromMenu && !run.mission) return "--from-menu needs --mission N: the mission whose button it presses";
  if (const auto found = values.find("--soak"); found != values.end()) {
    if (!ParseMissionList(found->second, run.soakMissions)) {
      return "--soak " + found->second + ": not a list of missions (\"1,3,6\") nor \"all\"";
    }
    run.soak = true;
    // A mission already set wins over the list. Otherwise "3,5" starts with 3, and "all", whose
    // list is still empty, starts with 1.
    if (!run.mission) run.mission = run.soakMissions.empty() ? 1 : run.soakMissions.front();
  }
  if (const auto found = values.find("--platform"); found != values.end()) {
    if (!IsPlatformName(found->second)) return "--platform " + found->second + ": not a platform (PC, iOS, Android)";
    run.platform = found->second;
  }
  if (const auto found = values.find("--ads"); found != values.end()) {
    if (!LocalAdsService::AnswersNamed(found->second)) {
      return "--ads " + found->second + ": not an answer of the stand-in ads (fill, none, fail, slow)";
    }
    run.ads = found->second;
  }
  return {};
}

}  // namespace gorvak
