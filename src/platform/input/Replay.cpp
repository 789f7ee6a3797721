/*
 * Reads a recorded run back and makes the two lines that frame one. Parse checks the header first,
 * then that no end line comes early, then the steps through InputScript, and last the frame count
 * against those steps. That order decides which fault is reported when a file has several. The
 * steps are cut out of the original text rather than rebuilt from the split words, with line
 * numbers preserved.
 */
#include "platform/input/Replay.h"

#include <charconv>
#include <vector>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Accepts a word only if the number uses all of it and fits the type: "12x" stops before the end,
// and a value too large sets the error code. The test below zero matters for signed types, where
// "-3" parses.
template <typename Number>
Number WholeWord(const WordLine& line, std::size_t index, const char* what) {
  const std::string& word = line.word(index);
  Number value{};
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() || value < 0)
    line.Fail(std::string(what) + " is a whole number: " + word);
  return value;
}

ReplayHeader ReadHeader(const WordLine& line, std::string_view gameVersion) {
  // The word count is tested first, which keeps the indexes after it in range.
  const bool shaped =
      line.size() == 6 && line.words[0] == "replay" && line.words[2] == "seed" && line.words[4] == "mission";
  if (!shaped) line.Fail("not a recorded run: the first line is replay \"VERSION\" seed N mission N");
  ReplayHeader header;
  header.version = line.words[1];
  header.seed = WholeWord<std::uint64_t>(line, 3, "the seed");
  header.mission = WholeWord<std::int32_t>(line, 5, "the mission");
  // Versions must match as exact text; there is no notion of a compatible older one.
  if (header.version != gameVersion) {
    line.Fail("recorded by Gorvak " + header.version + "; this is Gorvak " + std::string(gameVersion) +
              ", which replays only its own recordings");
  }
  return header;
}

// The lines between the first and the end line, each at its own line number,
// so a fault in a step names the line of the file.
std::string StepsText(std::string_view text, int firstLine, int endLine) {
  std::string steps;
  int number = 1;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    if (number > firstLine && number < endLine) steps.append(text.substr(start, stop - start));
    steps += '\n';
    start = stop + 1;
    ++number;
  }
  return steps;
}

}  // namespace

Replay Replay::Parse(std::string_view text, const std::string& file, std::string_view gameVersion) {
  const std::vector<WordLine> lines = SplitWordLines(text, file);
  if (lines.empty()) throw TextError(file, 1, "not a recorded run: the file is empty");
  Replay replay;
  replay.header = ReadHeader(lines.front(), gameVersion);
  const WordLine& last = lines.back();
  // A last line that starts with "end" but lacks its count does not qualify; it is then handed to
  // the script parser as a step.
  const bool ends = lines.size() > 1 && last.size() == 2 && last.words[0] == "end";
  // Skips the header and the last line, which are judged separately.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i].words[0] == "end")
      throw TextError(file, lines[i].number, "the end line comes before the last line: steps follow the run's end");
  }
  // The steps before a missing end line are checked first: a cut through a
  // step names that line.
  const int endLine = ends ? last.number : last.number + 1;
  replay.script = InputScript::Parse(StepsText(text, lines.front().number, endLine), file);
  if (!ends) {
    throw TextError(file, last.number, "the recording stops before its end line (end FRAMES): the file is cut short");
  }
  replay.frames = WholeWord<std::uint64_t>(last, 1, "the frame count");
  for (const InputScript::Step& step : replay.script.steps()) {
    // A step on the final frame itself is allowed: with "end 100", frame 100 passes and 101 is
    // refused.
    if (step.frame > replay.frames)
      throw TextError(file, step.line,
                      "a step after the last frame of the run (" + std::to_string(replay.frames) + ")");
  }
  return replay;
}

Replay Replay::Load(const std::string& path, std::string_view gameVersion) {
  return Parse(ReadWholeFile(path), path, gameVersion);
}

// Must keep the six-word shape ReadHeader expects, for example: replay "1.2" seed 7 mission 0. No
// newline is added here or in ReplayEndLine.
std::string ReplayHeaderLine(const ReplayHeader& header) {
  return "replay \"" + header.version + "\" seed " + std::to_string(header.seed) + " mission " +
         std::to_string(header.mission);
}

std::string ReplayEndLine(std::uint64_t frames) { return "end " + std::to_string(frames); }

}  // namespace gorvak
