/*
 * Reads a timeline text into two lists: mission events, sorted by frame, and input steps, kept as
 * words. The action word decides which list a line joins, and event arguments are checked while
 * the line number is at hand. Input steps go through InputScript twice: in Parse with their own
 * frames, to raise faults early, and in InputFrom, once the engine frame that counts as frame 1 is
 * known.
 */
#include "startup/MissionEvents.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Ties an action's word to its enum value and to how many arguments may follow it, both bounds
// included.
struct ActionRow {
  const char* name;
  MissionEvents::Action action;
  std::size_t minArguments;
  std::size_t maxArguments;
};

// clang-format off
constexpr ActionRow kActions[] = {
    {"target", MissionEvents::Action::Target, 1, 2},
    {"complete", MissionEvents::Action::Complete, 0, 0},
    {"fail", MissionEvents::Action::Fail, 0, 0},
    {"abort", MissionEvents::Action::Abort, 0, 0},
    {"retry", MissionEvents::Action::Retry, 0, 0},
    {"quit", MissionEvents::Action::Quit, 0, 0},
    {"timescale", MissionEvents::Action::TimeScale, 2, 2},
    {"pickup", MissionEvents::Action::PickUp, 4, 4},
    {"cash", MissionEvents::Action::Cash, 1, 1},
    {"buy", MissionEvents::Action::Buy, 1, 1},
    {"vehicle", MissionEvents::Action::Vehicle, 5, 5},
    {"hit", MissionEvents::Action::Hit, 2, 2},
};
// clang-format on

// Every step an input script knows: keys, the pointer and its clicks on the
// interface, the stand-in pad, virtual buttons and axes, typed text.
constexpr const char* kInputActions[] = {"key-down",    "key-up",    "mouse-down",  "mouse-up", "mouse-move",
                                         "pointer-at",  "click",     "pad-connect", "pad-down", "pad-up",
                                         "button-down", "button-up", "axis",        "type"};

bool IsInputAction(const std::string& word) {
  return std::any_of(std::begin(kInputActions), std::end(kInputActions),
                     [&](const char* name) { return word == name; });
}

// Keeps a word with spaces in one piece when the joined line is split again: Main Menu becomes
// "Main Menu".
std::string QuoteIfSpaced(const std::string& word) {
  return word.find(' ') == std::string::npos ? word : "\"" + word + "\"";
}

std::string JoinLine(std::uint64_t frame, const std::vector<std::string>& words) {
  std::string text = std::to_string(frame);
  for (const std::string& word : words) text += " " + QuoteIfSpaced(word);
  return text;
}

}  // namespace

MissionEvents MissionEvents::Parse(std::string_view text, const std::string& file) {
  MissionEvents result;
  result.file_ = file;
  std::string inputText;  // the input lines where they stand, to check them with their line numbers
  int inputTextLine = 1;
  for (const WordLine& line : SplitWordLines(text, file)) {
    // Has to throw: the code below reads words[1] and dereferences row without checking again.
    const auto fail = [&](const std::string& message) { line.Fail(message); };
    if (line.words.size() < 2) fail("expected FRAME ACTION ARGS");
    const int frame = line.Int(0);
    if (frame < 1) fail("frames count from 1: " + line.words[0]);
    const std::string& name = line.words[1];
    const std::vector<std::string> arguments(line.words.begin() + 2, line.words.end());
    if (IsInputAction(name)) {
      for (; inputTextLine < line.number; ++inputTextLine) inputText += '\n';
      std::vector<std::string> words(line.words.begin() + 1, line.words.end());
      inputText += JoinLine(static_cast<std::uint64_t>(frame), words);
      // The words are moved only now, after JoinLine has read them.
      result.inputLines_.push_back({static_cast<std::uint64_t>(frame), std::move(words)});
      continue;
    }
    const auto row =
        std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionRow& r) { return name == r.name; });
    if (row == std::end(kActions)) fail("unknown action " + name);
    if (arguments.size() < row->minArguments || arguments.size() > row->maxArguments) {
      fail(name + " takes " + std::to_string(row->minArguments) +
           (row->maxArguments == row->minArguments ? "" : " to " + std::to_string(row->maxArguments)) + " arguments");
    }
    Event event;
    event.frame = static_cast<std::uint64_t>(frame);
    event.action = row->action;
    event.file = file;
    event.line = line.number;
    if (row->action == Action::Target) {
      event.type = arguments[0];
      // Indexes into the line count FRAME and the action word too, so arguments[1] is word 3.
      if (arguments.size() > 1) event.score = line.Int(3);
    } else if (row->action == Action::TimeScale) {
      event.scale = line.Float(2);
      event.step = line.Float(3);
      // A scale of 0, which stops game time, is accepted; a step of 0 is not.
      if (event.scale < 0.0f || event.step <= 0.0f) fail("timescale needs SCALE >= 0 and STEP > 0");
    } else if (row->action == Action::PickUp) {
      event.type = arguments[0];
      event.offset = {line.Float(3), line.Float(4), line.Float(5)};
    } else if (row->action == Action::Cash) {
      event.amount = line.Int(2);
    } else if (row->action == Action::Buy) {
      event.type = arguments[0];
    } else if (row->action == Action::Vehicle) {
      event.type = arguments[0];
      event.controller = arguments[1];
      // Checked here so that a misspelt controller is refused at its line, before any event plays.
      if (event.controller != "Empty" && event.controller != "User" && event.controller != "AI") {
        fail("vehicle takes a controller Empty, User or AI: " + event.controller);
      }
      event.offset = {line.Float(4), line.Float(5), line.Float(6)};
    } else if (row->action == Action::Hit) {
      event.type = arguments[0];
      event.damage = line.Float(3);
      if (event.damage < 0.0f) fail("hit needs DAMAGE >= 0");
    }
    result.events_.push_back(std::move(event));
  }
  // The input steps are checked by the input script's own reader.
  if (!inputText.empty()) InputScript::Parse(inputText, file);
  // Lines may stand in any frame order in the file. The stable sort keeps lines of one frame as
  // written: frames 5, 2, 5 become 2, then the two 5s in file order.
  std::stable_sort(result.events_.begin(), result.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return result;
}

MissionEvents MissionEvents::Load(const std::string& path) { return Parse(ReadWholeFile(path), path); }

InputScript MissionEvents::InputFrom(std::uint64_t firstFrame) const {
  std::string text;
  // Frame 1 lands on firstFrame itself, hence the minus 1: with firstFrame 120, frame 3 becomes
  // 122. Parse admits no frame below 1, so the result is never earlier than firstFrame.
  for (const InputLine& line : inputLines_) text += JoinLine(firstFrame + line.frame - 1, line.words) + "\n";
  return InputScript::Parse(text, file_);
}

}  // namespace gorvak
