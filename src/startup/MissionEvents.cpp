#include "startup/MissionEvents.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/config/ConfigLines.h"

namespace gorvak {

namespace {

struct ActionRow {
  const char* name;
  MissionEvents::Action action;
  std::size_t minArguments;
  std::size_t maxArguments;
};

constexpr ActionRow kActions[] = {
    {"target", MissionEvents::Action::Target, 1, 2},
    {"complete", MissionEvents::Action::Complete, 0, 0},
    {"fail", MissionEvents::Action::Fail, 0, 0},
    {"abort", MissionEvents::Action::Abort, 0, 0},
    {"retry", MissionEvents::Action::Retry, 0, 0},
    {"quit", MissionEvents::Action::Quit, 0, 0},
    {"timescale", MissionEvents::Action::TimeScale, 2, 2},
};

constexpr const char* kInputActions[] = {"key-down",    "key-up",    "mouse-down", "mouse-up", "mouse-move",
                                         "button-down", "button-up", "axis",       "type"};

bool IsInputAction(const std::string& aWord) {
  return std::any_of(std::begin(kInputActions), std::end(kInputActions),
                     [&](const char* name) { return aWord == name; });
}

std::string QuoteIfSpaced(const std::string& aWord) {
  return aWord.find(' ') == std::string::npos ? aWord : "\"" + aWord + "\"";
}

std::string JoinLine(std::uint64_t aFrame, const std::vector<std::string>& aWords) {
  std::string text = std::to_string(aFrame);
  for (const std::string& word : aWords) text += " " + QuoteIfSpaced(word);
  return text;
}

}  // namespace

MissionEvents MissionEvents::Parse(std::string_view aText, const std::string& aFile) {
  MissionEvents result;
  result.file_ = aFile;
  std::string inputText;  // the input lines where they stand, to check them with their line numbers
  int inputTextLine = 1;
  for (const ConfigLine& line : SplitConfigLines(aText, aFile)) {
    const auto fail = [&](const std::string& message) { throw ConfigError(aFile, line.number, message); };
    if (line.words.size() < 2) fail("expected FRAME ACTION ARGS");
    const int frame = ParseConfigInt(line.words[0], aFile, line.number);
    if (frame < 1) fail("frames count from 1: " + line.words[0]);
    const std::string& name = line.words[1];
    const std::vector<std::string> arguments(line.words.begin() + 2, line.words.end());
    if (IsInputAction(name)) {
      for (; inputTextLine < line.number; ++inputTextLine) inputText += '\n';
      std::vector<std::string> words(line.words.begin() + 1, line.words.end());
      inputText += JoinLine(static_cast<std::uint64_t>(frame), words);
      result.inputLines_.push_back({static_cast<std::uint64_t>(frame), std::move(words)});
      continue;
    }
    const auto row = std::find_if(std::begin(kActions), std::end(kActions),
                                  [&](const ActionRow& r) { return name == r.name; });
    if (row == std::end(kActions)) fail("unknown action " + name);
    if (arguments.size() < row->minArguments || arguments.size() > row->maxArguments) {
      fail(name + " takes " + std::to_string(row->minArguments) +
           (row->maxArguments == row->minArguments ? "" : " to " + std::to_string(row->maxArguments)) +
           " arguments");
    }
    Event event;
    event.frame = static_cast<std::uint64_t>(frame);
    event.action = row->action;
    if (row->action == Action::Target) {
      event.type = arguments[0];
      if (arguments.size() > 1) event.score = ParseConfigInt(arguments[1], aFile, line.number);
    } else if (row->action == Action::TimeScale) {
      event.scale = ParseConfigFloat(arguments[0], aFile, line.number);
      event.step = ParseConfigFloat(arguments[1], aFile, line.number);
      if (event.scale < 0.0f || event.step <= 0.0f) fail("timescale needs SCALE >= 0 and STEP > 0");
    }
    result.events_.push_back(std::move(event));
  }
  // The input steps are checked by the input script's own reader.
  if (!inputText.empty()) InputScript::Parse(inputText, aFile);
  std::stable_sort(result.events_.begin(), result.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return result;
}

MissionEvents MissionEvents::Load(const std::string& aPath) { return Parse(ReadConfigFile(aPath), aPath); }

InputScript MissionEvents::InputFrom(std::uint64_t aFirstFrame) const {
  std::string text;
  for (const InputLine& line : inputLines_) text += JoinLine(aFirstFrame + line.frame - 1, line.words) + "\n";
  return InputScript::Parse(text, file_);
}

}  // namespace gorvak
