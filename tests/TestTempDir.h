#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gorvak::test {

// A fresh folder under the system's temporary folder, unique to this call,
// removed with everything in it when it goes out of scope. Tests run in
// parallel processes, so no two may share a fixed file name.
class TestTempDir {
 public:
  explicit TestTempDir(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("gorvak-" + label + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for " + label);
    path_ = pattern;
  }
  ~TestTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestTempDir(const TestTempDir&) = delete;
  TestTempDir& operator=(const TestTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every byte of a file a test wrote or a run left behind; "" when it is not
// there, so a missing file fails the comparison that follows.
inline std::string ReadTestFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Writes the text as the whole file, replacing what was there.
inline void WriteTestFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace gorvak::test
