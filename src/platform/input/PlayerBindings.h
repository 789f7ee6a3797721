#pragma once

#include <string>
#include <string_view>

#include "platform/input/InputConfig.h"

namespace gorvak {

// The player's own bindings, kept beside the saves in lines of the input
// configuration's format, only for the names the player changed. A name's
// lines there replace its bindings of the same device (keyboard and mouse,
// or controller); its other device keeps the shipped bindings.
class PlayerBindings {
 public:
  static constexpr const char* kFileName = "Bindings.txt";

  PlayerBindings() = delete;

  // Applies the text over the configuration. A line that does not read, or
  // names an input the configuration lacks, is reported as a warning with
  // the file and line and skipped; the other lines still apply. Returns how
  // many lines applied.
  static int Apply(std::string_view text, const std::string& file, InputConfig& config);

  // The lines for every name and device whose bindings differ from the
  // shipped ones, with a note at the top.
  static std::string Write(const InputConfig& current, const InputConfig& shipped);

  // Writes them to a new file beside the path and renames it over the old
  // one, so a failed write never leaves half a file. False, with the
  // reason, when that fails.
  static bool Save(const std::string& path, const InputConfig& current, const InputConfig& shipped, std::string& error);
};

}  // namespace gorvak
