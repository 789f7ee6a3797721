#pragma once

// The cases of the data check that change one entry's line of the shipped
// SharedData.txt and say what the check must then report, and where.

#include <cstddef>
#include <span>
#include <string>

namespace gorvak::datatool {

struct EntryChange {
  const char* set;    // the set of the changed entry ("Characters")
  const char* entry;  // the entry whose line changes
  const char* from;   // replaced in the entry's line ("" adds `to` at its start)
  const char* to;
  const char* message;  // the start of the message; empty: no problem
  const char* value;    // where the column points, in the line of the entry the message names; empty: not checked
};

// Checks the shipped SharedData.txt, then each change alone: the problem's
// message starts with the case's, its line is the line of the entry the
// message names ("Set/Entry: ..."), and its column is the value's.
void ExpectEntryChangesReported(std::span<const EntryChange> changes);

// The line number (from 1) of the text's character at `at`: the line a
// message about that place must name.
int LineAt(const std::string& text, std::size_t at);

}  // namespace gorvak::datatool
