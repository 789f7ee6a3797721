/*
 * Reads and writes the player's changes to the input configuration, treating the bindings of one
 * name on one device as a unit. Apply first sorts the readable lines into such units and then
 * replaces each unit whole in the configuration. Write goes the other way: it compares the units
 * of the current and shipped configurations and puts out the lines of those that differ. Save
 * hands that text to a whole-file replacement.
 */
#include "platform/input/PlayerBindings.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

// Picks out one device's bindings in their existing order. A null input gives an empty list, so
// Write can pass on the result of a failed lookup in the shipped configuration.
std::vector<InputBinding> OfDevice(const NamedInput* input, InputDevice device) {
  std::vector<InputBinding> bindings;
  if (!input) return bindings;
  for (const InputBinding& b : input->bindings) {
    if (DeviceOf(b.source) == device) bindings.push_back(b);
  }
  return bindings;
}

// Compares every field exactly, with no tolerance for the numbers, so the smallest change of a
// dead zone counts as a difference.
bool Same(const InputBinding& a, const InputBinding& b) {
  return a.source == b.source && a.negative == b.negative && a.positive == b.positive && a.deadZone == b.deadZone &&
         a.sensitivity == b.sensitivity && a.invert == b.invert;
}

// Order counts: the same two bindings swapped are not the same list.
bool Same(const std::vector<InputBinding>& a, const std::vector<InputBinding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

// The name's bindings with those of one device replaced.
std::vector<InputBinding> Replaced(const NamedInput& input, InputDevice device,
                                   const std::vector<InputBinding>& replacement) {
  std::vector<InputBinding> bindings;
  for (const InputBinding& b : input.bindings) {
    if (DeviceOf(b.source) != device) bindings.push_back(b);
  }
  // The new bindings go behind the other device's, so the order between devices can change. Write
  // compares one device at a time and does not see that as a difference.
  bindings.insert(bindings.end(), replacement.begin(), replacement.end());
  return bindings;
}

void Warn(const std::string& file, int line, const std::string& message) {
  Log::Warning("[Input] " + file + ":" + std::to_string(line) + ": " + message + "; the line is skipped");
}

constexpr InputDevice kDevices[] = {InputDevice::KeyboardMouse, InputDevice::Controller};

}  // namespace

int PlayerBindings::Apply(std::string_view text, const std::string& file, InputConfig& config) {
  // The lines of each name and device, in the order the file has them.
  std::vector<std::pair<std::string, InputDevice>> order;
  // Runs parallel to order: lines[i] holds the bindings read for order[i], so both must grow
  // together.
  std::vector<std::vector<InputBinding>> lines;
  int applied = 0;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // Counts blank rows too, so a warning names the row as an editor shows it.
    ++number;
    const std::string_view row = text.substr(start, end - start);
    start = end + 1;
    // The try block covers a single row, which is what lets the rows after a faulty one still
    // apply.
    try {
      std::vector<WordLine> words = SplitWordLines(row, file);
      if (words.empty()) continue;
      WordLine& line = words.front();
      // The row was split on its own, so its place in the whole text has to be set before ReadLine
      // gets the line.
      line.number = number;
      const InputBinding binding = InputConfig::ReadLine(line);
      const std::string& name = line.words[0];
      if (!config.Find(name)) {
        Warn(file, number, "no input is named \"" + name + "\"");
        continue;
      }
      const std::pair<std::string, InputDevice> key{name, DeviceOf(binding.source)};
      std::size_t index = 0;
      while (index < order.size() && order[index] != key) ++index;
      // Rows of one unit need not be adjacent: a key for Fire, a controller button for Fire and
      // another key for Fire make two units, the first with two bindings, and count as three
      // applied lines.
      if (index == order.size()) {
        order.push_back(key);
        lines.emplace_back();
      }
      lines[index].push_back(binding);
      ++applied;
    } catch (const TextError& error) {
      Warn(file, number, error.message());
    }
    if (end == text.size()) break;
  }
  // Replacing waits until all rows are read; done row by row, a name's second line would throw out
  // its first. Every name in order passed the Find check above, so input is not null here.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const NamedInput* input = config.Find(order[i].first);
    config.SetBindings(order[i].first, Replaced(*input, order[i].second, lines[i]));
  }
  return applied;
}

std::string PlayerBindings::Write(const InputConfig& current, const InputConfig& shipped) {
  std::string text =
      "# The player's own bindings, over Input/InputConfig.txt: a name's lines here replace\n"
      "# its bindings of the same device. Written by the game's settings.\n";
  for (const NamedInput& input : current.inputs()) {
    for (const InputDevice device : kDevices) {
      const std::vector<InputBinding> now = OfDevice(&input, device);
      // One changed binding writes out all of that name's lines for the device, because Apply
      // replaces the whole set and would otherwise drop the unchanged ones.
      if (Same(now, OfDevice(shipped.Find(input.name), device))) continue;
      for (const InputBinding& b : now) text += InputConfig::WriteLine(input.name, b) + "\n";
    }
  }
  return text;
}

bool PlayerBindings::Save(const std::string& path, const InputConfig& current, const InputConfig& shipped,
                          std::string& error) {
  const std::filesystem::path target(path);
  // The temporary file sits in the target's directory, so the rename stays within one file system,
  // and the process id keeps two running games from writing to the same one.
  const std::filesystem::path temporary = target.string() + ".new-" + std::to_string(::getpid());
  return ReplaceWholeFile(target, temporary, Write(current, shipped), error);
}

}  // namespace gorvak
