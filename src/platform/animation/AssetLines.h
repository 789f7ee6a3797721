#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// A fault in an animation asset (clip, controller or figure), with the file
// and line in the message so the animator can find it; the line and the bare
// message are kept apart too, for tools that print their own place.
class AnimationFileError : public std::runtime_error {
 public:
  // Line 0: the fault belongs to the whole file.
  AnimationFileError(const std::string& file, int line, const std::string& message);

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

// One meaningful line of an animation asset: its words, and where it came
// from. Blank lines and "#" comments never become lines.
struct AssetLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;

  const std::string& word(std::size_t index) const;
  std::size_t size() const { return words.size(); }
  [[noreturn]] void Fail(std::string_view message) const;
  float Float(std::size_t index) const;
  int Int(std::size_t index) const;
  bool Bool(std::size_t index) const;
  // Fails unless the line has between least and most words.
  void ExpectWords(std::size_t least, std::size_t most) const;
};

// Splits an asset text into lines of words.
std::vector<AssetLine> SplitAssetLines(std::string_view text, const std::string& file);
// Reads a whole asset file; fails naming the file when it cannot.
std::string ReadAssetFile(const std::string& path);

}  // namespace gorvak
