#pragma once

#include <string>

namespace gorvak {

class DicEntry;

// The saved user data: the save-listed entries of Data::Get().Globals
// as one data text under the persistent store key "Save".
//
// So that no progress is lost without a trace: a stored text that does not parse,
// lacks "VersionNumber", or holds a save-list entry of another kind than the
// globals text gives it is treated like a version mismatch, and so is a
// "Save" that holds a number instead of a text; whenever a stored save that
// was not empty is reset, the rejected value is kept in a file beside the
// store and the log says where.
class UserData {
 public:
  UserData() = delete;

  static constexpr const char* kStoreKey = "Save";

  // Copies the mirror out and stores the save-listed entries.
  static void Save();
  // Merges the stored entries into Data::Get().Globals and copies the mirror in,
  // or resets the store.
  static void Load();
  // Replaces "Save" by the current state. One write of the store, so a
  // crash can never leave it without a save.
  static void Reset();

  // Whether a stored entry has the kind of the globals entry it replaces:
  // the same kind; list elements of the kind of the globals list's elements
  // (STRING for an empty list, as every list of the globals text is a list
  // of names); dictionary values of the kind of the globals dictionary's
  // value under the same key. False with the reason otherwise.
  static bool MatchesKind(const DicEntry& globalsEntry, const DicEntry& storedEntry, std::string& why);
};

}  // namespace gorvak
