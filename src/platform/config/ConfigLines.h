#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// A fault in one of the host's small configuration texts (input bindings,
// input scripts, sound recipes). The message starts with "file:line: "; the
// line and the bare message are kept apart too, for tools that print their
// own place.
class ConfigError : public std::runtime_error {
 public:
  ConfigError(const std::string& file, int line, const std::string& message);

  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  int line_;
  std::string message_;
};

// One meaningful line of a configuration text, split into words. A word is
// a run of non-blank characters or a "quoted text" (quotes removed), so
// names with spaces such as "Mouse X" fit in one word. '#' starts a comment
// outside quotes.
struct ConfigLine {
  int number = 0;
  std::vector<std::string> words;
};

// The lines of a configuration text that hold words; blank and comment-only
// lines are skipped. An unclosed quote is a ConfigError.
std::vector<ConfigLine> SplitConfigLines(std::string_view text, const std::string& file);

// Reads a whole text file; a missing file is a ConfigError naming it.
std::string ReadConfigFile(const std::string& path);

// Numbers written in a configuration text; a malformed one is a ConfigError
// naming the file and line.
float ParseConfigFloat(const std::string& word, const std::string& file, int line);
int ParseConfigInt(const std::string& word, const std::string& file, int line);

}  // namespace gorvak
