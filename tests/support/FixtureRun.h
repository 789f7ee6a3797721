#pragma once

// A mission played on the built game over a copy of the assets that a
// fixture script of the test's folder makes, as a player plays it. The seed
// and the script are the same in every run, so a run cut short at a frame
// gives the state of that moment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "main/GameRun.h"
#include "support/RunOutput.h"

namespace gorvak::test {

class FixtureRun {
 public:
  // A file of the test folder's fixture/.
  static std::string Fixture(const std::string& name) { return std::string(GORVAK_TEST_DATA_DIR) + "/fixture/" + name; }

  // The copy is the folder `copy` of a fresh temporary one (named for
  // `label`), made by the fixture script `make`; `play` is what every run
  // adds: the mission, the seed, the script.
  FixtureRun(const std::string& label, const std::string& make, const std::string& copy, std::vector<std::string> play)
      : dir_(label), script_(Fixture(make)), assets_(dir_.path() / copy), play_(std::move(play)) {}

  // Makes the copy; false, and the test fails, when the script fails.
  bool MakeCopy() const {
    const std::string make = "bash '" + script_ + "' '" + assets_.string() + "'";
    const int code = std::system(make.c_str());
    EXPECT_EQ(code, 0) << make;
    return code == 0;
  }

  // Plays from the start to the frame, which must end without an error; the
  // state the run wrote.
  nlohmann::json RunTo(int frames) {
    const std::string name = "s" + std::to_string(frames);
    const std::filesystem::path state = dir_.path() / (name + ".json");
    std::vector<std::string> arguments = {"--headless", "--profile", (dir_.path() / ("P" + name)).string(), "--assets",
                                          assets_.string()};
    arguments.insert(arguments.end(), play_.begin(), play_.end());
    arguments.insert(arguments.end(), {"--frames", std::to_string(frames), "--state-out", state.string()});
    const RunResult run = RunGame(arguments, dir_.path() / (name + ".log"));
    EXPECT_EQ(run.code, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("error:"), std::string::npos) << run.stderrText;
    lastLog_ = run.stderrText;
    return ReadState(state);
  }

  // What the last run wrote to stderr.
  const std::string& lastLog() const { return lastLog_; }

 private:
  TestTempDir dir_;
  std::string script_;
  std::filesystem::path assets_;
  std::vector<std::string> play_;
  std::string lastLog_;
};

}  // namespace gorvak::test
