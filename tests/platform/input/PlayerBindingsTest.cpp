// The player's bindings file: its lines replace a name's bindings of one
// device, a bad line is reported and skipped, only changed names are
// written, and the file is replaced whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestTempDir.h"
#include "platform/core/Log.h"
#include "platform/input/InputConfig.h"
#include "platform/input/PlayerBindings.h"
#include "platform/text/TextFile.h"

namespace gorvak::test {
namespace {

// Jump has one key and one pad button, while Use has two keys and a pad button. This lets the
// tests tell replacing one device's bindings from replacing a whole name's, and replacing all of a
// device's bindings from replacing just the first.
constexpr const char* kShipped =
    "\"Jump\"    key  Space\n"
    "\"Jump\"    pad  a\n"
    "\"Use\"     key  F\n"
    "\"Use\"     key  Return\n"
    "\"Use\"     pad  y\n"
    "\"Mouse X\" mouse x sensitivity=0.1\n"
    "\"Horizontal\" keys A D\n"
    "\"Horizontal\" pad leftx deadzone=0.2\n";

// Writes the bindings in their stored order, so a comparison of the result checks order as well as
// content. The name must exist in the config, because the result of Find is dereferenced
// unchecked.
std::string Lines(const InputConfig& config, const char* name) {
  std::string lines;
  for (const InputBinding& b : config.Find(name)->bindings) lines += InputConfig::WriteLine(name, b) + "\n";
  return lines;
}

TEST(PlayerBindingsTest, ANamesLinesReplaceItsBindingsOfTheSameDeviceOnly) {
  InputConfig config = InputConfig::Parse(kShipped, "InputConfig.txt");
  const int applied =
      PlayerBindings::Apply("\"Jump\" key J\n\"Use\" key G\n\"Horizontal\" keys Left Right\n", "Bindings.txt", config);
  EXPECT_EQ(applied, 3);
  // The bindings that stay keep their place and the new one goes to the end, so the pad line now
  // comes before the key line.
  EXPECT_EQ(Lines(config, "Jump"), "\"Jump\" pad a\n\"Jump\" key J\n");
  EXPECT_EQ(Lines(config, "Use"), "\"Use\" pad y\n\"Use\" key G\n") << "both keys of Use replaced by the one line";
  EXPECT_EQ(Lines(config, "Horizontal"), "\"Horizontal\" pad leftx deadzone=0.2\n\"Horizontal\" keys Left Right\n");
  EXPECT_EQ(Lines(config, "Mouse X"), "\"Mouse X\" mouse x sensitivity=0.1\n");
}

TEST(PlayerBindingsTest, ABadLineIsReportedWithFileAndLineAndTheRestApplies) {
  InputConfig config = InputConfig::Parse(kShipped, "InputConfig.txt");
  LogCapture log;
  const int applied = PlayerBindings::Apply(
      "# mine\n\"Jump\" key Nowhere\n\"Use\" key G\n\"Fly\" key H\n\"Jump\" pad \"b\n\"Jump\" pad x\n",
      "/p/Bindings.txt", config);
  EXPECT_EQ(applied, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/p/Bindings.txt:2: unknown key: Nowhere"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/p/Bindings.txt:4: no input is named \"Fly\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/p/Bindings.txt:5:"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_EQ(Lines(config, "Use"), "\"Use\" pad y\n\"Use\" key G\n");
  EXPECT_EQ(Lines(config, "Jump"), "\"Jump\" key Space\n\"Jump\" pad x\n");
  EXPECT_FALSE(config.Find("Fly"));
}

TEST(PlayerBindingsTest, OnlyChangedNamesAndDevicesAreWrittenAndReadBackTheSame) {
  const InputConfig shipped = InputConfig::Parse(kShipped, "InputConfig.txt");
  InputConfig changed = shipped;
  PlayerBindings::Apply("\"Jump\" key J\n\"Use\" pad x\n", "Bindings.txt", changed);
  const std::string text = PlayerBindings::Write(changed, shipped);
  EXPECT_NE(text.find("\"Jump\" key J\n"), std::string::npos);
  EXPECT_NE(text.find("\"Use\" pad x\n"), std::string::npos);
  EXPECT_EQ(text.find("Space"), std::string::npos) << "Jump's pad and Use's keys are the shipped ones";
  EXPECT_EQ(text.find("Return"), std::string::npos);
  EXPECT_EQ(text.find("Horizontal"), std::string::npos);
  InputConfig reread = shipped;
  // Starts from a fresh shipped copy, so whatever the text leaves out has to come from the shipped
  // bindings for the comparison below to hold.
  PlayerBindings::Apply(text, "Bindings.txt", reread);
  for (const char* name : {"Jump", "Use", "Horizontal", "Mouse X"})
    EXPECT_EQ(Lines(reread, name), Lines(changed, name));
  EXPECT_EQ(PlayerBindings::Write(shipped, shipped).find("Jump"), std::string::npos) << "nothing changed, no lines";
}

TEST(PlayerBindingsTest, SavingReplacesTheFileWholeAndLeavesNothingBeside) {
  const TestTempDir dir("player-bindings");
  const std::filesystem::path path = dir.path() / "Bindings.txt";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // Save runs.
  std::ofstream(path) << "an old file\n";
  const InputConfig shipped = InputConfig::Parse(kShipped, "InputConfig.txt");
  InputConfig changed = shipped;
  PlayerBindings::Apply("\"Jump\" key J\n", "Bindings.txt", changed);
  std::string error;
  ASSERT_TRUE(PlayerBindings::Save(path.string(), changed, shipped, error)) << error;
  const std::string text = ReadWholeFile(path.string());
  EXPECT_NE(text.find("\"Jump\" key J"), std::string::npos);
  EXPECT_EQ(text.find("an old file"), std::string::npos);
  // The one entry is Bindings.txt itself; a temporary file left behind would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
  // The parent folder does not exist, so Save has to return false and give a reason.
  EXPECT_FALSE(PlayerBindings::Save((dir.path() / "missing" / "Bindings.txt").string(), changed, shipped, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace gorvak::test
