/*
 * Applies each case to its own copy of the shipped data and compares the checker's answer with the
 * expected one. The unchanged text is checked first, because a problem already in it would be
 * mistaken for a case's result. Entries are found by searching for line starts, and the expected
 * line and column are both worked out from the offset of the entry the message names.
 */
#include "support/EntryChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "Checkers.h"
#include "TestTempDir.h"

namespace gorvak::datatool {
namespace {

// Where the first line from `from` on that starts with `start` begins.
std::size_t FindLineStart(const std::string& text, const std::string& start, std::size_t from = 0) {
  // A hit inside a line is skipped: "Tank [" is also found in "HeavyTank [", but the character
  // before it is no line break.
  std::size_t at = text.find(start, from);
  while (at != std::string::npos && at > 0 && text[at - 1] != '\n') at = text.find(start, at + 1);
  return at;
}

// Where the line of `entry` in `set` begins ("Vehicles", "Tank" finds "Tank [" below "Vehicles_Begin").
std::size_t FindEntry(const std::string& text, const std::string& set, const std::string& entry) {
  // The " [" after the name keeps "Tank" from matching "Tank2 [".
  const std::size_t begin = FindLineStart(text, set + "_Begin");
  return begin == std::string::npos ? begin : FindLineStart(text, entry + " [", begin);
}

// A failed ASSERT ends just this case, and the trace names it in the output.
void ExpectReported(const std::string& file, const std::string& shared, const EntryChange& change) {
  SCOPED_TRACE(std::string(change.set) + "/" + change.entry + " " + change.to);
  std::string changed = shared;
  const std::size_t at = FindEntry(changed, change.set, change.entry);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = changed.find(change.from, at);
  // Also fails when the text is not found, since npos is larger than the line's end.
  ASSERT_LT(from, changed.find('\n', at));
  changed.replace(from, std::string(change.from).size(), change.to);
  const std::optional<CheckProblem> problem = CheckSharedDataFile(file, changed);
  const std::string message = change.message;
  // An empty message means the checker must accept the change.
  if (message.empty()) {
    EXPECT_FALSE(problem) << problem->message;
    return;
  }
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->message.substr(0, message.size()), message) << problem->message;
  // The message starts with the entry it names, which need not be the changed one.
  const std::string named = message.substr(0, message.find(':'));
  const std::size_t slash = named.find('/');
  ASSERT_NE(slash, std::string::npos) << "the case's message names no entry";
  // Searched in the changed text, because the replacement may have moved later lines.
  const std::size_t namedAt = FindEntry(changed, named.substr(0, slash), named.substr(slash + 1));
  ASSERT_NE(namedAt, std::string::npos) << named;
  EXPECT_EQ(problem->line, LineAt(changed, namedAt));
  if (*change.value) {
    const std::size_t valueAt = changed.find(change.value, namedAt);
    ASSERT_LT(valueAt, changed.find('\n', namedAt)) << change.value;
    // Columns count from 1: in "Tank [5]" the 5 is at offset 6, so column 7.
    EXPECT_EQ(problem->column, static_cast<int>(valueAt - namedAt) + 1);
  }
}

}  // namespace

// The line number (from 1) of the text's character at `at`.
int LineAt(const std::string& text, std::size_t at) {
  // Counts the line breaks before the place, so a break at `at` belongs to the line it ends.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}


void ExpectEntryChangesReported(std::span<const EntryChange> changes) {
  const std::string file = (std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt").string();
  const std::string shared = test::ReadTestFile(file);
  const std::optional<CheckProblem> shipped = CheckSharedDataFile(file, shared);
  ASSERT_FALSE(shipped) << "the shipped data checks: " << shipped->line << ": " << shipped->message;
  for (const EntryChange& change : changes) ExpectReported(file, shared, change);
}

}  // namespace gorvak::datatool
