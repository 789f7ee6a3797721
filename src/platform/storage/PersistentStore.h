#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gorvak {

// The persistent key-value store of strings and integers (the host's
// "player preferences"): the saved user data under "Save", the
// weapon choice, the ad and consent flags. One file, written whole on every
// change so that a crash or power loss never leaves it half written: the new
// contents go to a temporary file beside it, are flushed to the disk and
// then renamed over the old file.
//
// A store file that cannot be read is moved aside (never deleted) with a
// warning, and the store starts empty. Until Open is called the store lives
// in memory only.
class PersistentStore {
 public:
  static constexpr const char* kFileName = "store.json";

  // Reads the store file at that path (a missing file is an empty store) and
  // writes every later change to it. Temporaries a stopped game left beside
  // it are removed, so the caller must hold the profile (ProfileLock).
  static void Open(const std::string& path);
  // Paths::DataDir() / kFileName.
  static void OpenDefault();
  // An empty store in memory, not backed by a file (tests, tools).
  static void OpenInMemory();
  // The store file, empty when in memory.
  static const std::string& FilePath();

  static bool HasKey(std::string_view key);
  // Whether the key holds an integer (not a string).
  static bool HoldsInt(std::string_view key);
  // The value, or the default when the key is absent or holds the other kind.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes a text beside the store file under a name no other file has
  // ("<stem>-<date>-<time>[-n]<extension>") and returns its path; none when
  // in memory or when it cannot be written (logged).
  static std::optional<std::string> KeepBeside(std::string_view stem, std::string_view extension,
                                               std::string_view contents);
};

}  // namespace gorvak
