/*
 * Keeps strings and integers by key in one map in memory and mirrors them to a JSON file. Open
 * fills the map through Parse; the getters read only the map; the setters and deletes change it
 * and then call Persist, which serialises the whole map and swaps it in through
 * WriteFileAtomically. All of them share the one StoreState, whose path also decides the mode:
 * while it is empty, nothing is written to disk.
 */
#include "platform/storage/PersistentStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/core/Paths.h"

namespace gorvak {

namespace {

using Value = std::variant<std::string, std::int32_t>;

// The map holds one value per key, so a key is either a string or an integer, never both. The
// transparent std::less<> lets a string_view be looked up without building a string.
struct StoreState {
  std::string path;
  std::map<std::string, Value, std::less<>> values;
};

// Made on first use, so the store works even when called before Open, with an empty path and so in
// memory.
StoreState& Store() {
  static StoreState state;
  return state;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// A path beside `base` named stem-TIMESTAMP[-n]extension that does not exist.
std::string FreeName(const std::filesystem::path& dir, std::string_view stem, std::string_view extension) {
  std::string base = std::string(stem) + "-" + Timestamp();
  std::filesystem::path candidate = dir / (base + std::string(extension));
  std::error_code code;
  // The count starts at 2: the first name has no number, the next ones end in -2, -3 and so on. An
  // error while checking makes exists return false, which ends the loop.
  for (int n = 2; std::filesystem::exists(candidate, code); ++n) {
    candidate = dir / (base + "-" + std::to_string(n) + std::string(extension));
  }
  return candidate.string();
}

// One write call may take only part of the data, so the rest is offered again until nothing is
// left.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      // A signal came before anything was written; this is no failure, so the same data is tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Temporaries are named "<target>.tmp-<process>-<n>": no two writers, not
// even two games on one profile, ever write the same one.
constexpr std::string_view kTempMark = ".tmp-";

// The process id keeps two running games apart, the counter two writes within one game. The file
// lies in the target's own directory because a rename cannot cross file systems.
std::string TemporaryFor(const std::string& path) {
  static unsigned long counter = 0;
  return path + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A temporary of ours: "<name>.tmp-<digits>-<digits>", or "<store file>.tmp"
// as older versions of the game named theirs.
bool IsStrayTemporary(const std::string& name, const std::string& storeName) {
  if (name == storeName + ".tmp") return true;
  // For "store.json.tmp-412-3" the mark is at 10 and the tail is "412-3", split at its first dash
  // into 412 and 3, both all digits, so it is ours. A tail such as "412-3-1" fails, as "3-1" is
  // not all digits. The name before the mark may be any but an empty one, so temporaries of
  // KeepBeside are caught too.
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view tail = std::string_view(name).substr(mark + kTempMark.size());
  const std::size_t dash = tail.find('-');
  return dash != std::string_view::npos && AllDigits(tail.substr(0, dash)) && AllDigits(tail.substr(dash + 1));
}

// A game that stopped while saving leaves its temporary behind; the store
// file itself is whole, since it is only ever replaced by a rename.
void RemoveStrayTemporaries(const std::filesystem::path& storeFile) {
  // Passing an error code keeps a directory that cannot be opened from throwing: the loop then has
  // no entries.
  std::error_code code;
  const std::filesystem::path dir = storeFile.has_parent_path() ? storeFile.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(dir, code)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(code) || !IsStrayTemporary(name, storeFile.filename().string())) continue;
    if (std::filesystem::remove(entry.path(), code)) {
      Log::Warning("[PersistentStore] Removed " + entry.path().string() + ", left by a game that stopped while saving.");
    }
  }
}

// Writes the file whole: a temporary file, flushed, renamed over the target,
// then the directory flushed so the rename itself survives a power loss.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  const std::string temp = TemporaryFor(path);
  // O_EXCL makes the open fail if the name is already there, so no existing file is overwritten.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp + ": " + std::strerror(errno);
    return false;
  }
  // The flush must come before the rename; otherwise a power loss could leave the new name on a
  // file whose contents never reached the disk.
  bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // Taken before close, which may set errno itself.
  int savedErrno = errno;
  // close stands first so that the descriptor is released even when the write has failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    error = "cannot write " + temp + ": " + std::strerror(savedErrno ? savedErrno : errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Replaces the target in one step: a reader finds either the old file or the new one. Until here
  // the old file is untouched.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  std::string dir = std::filesystem::path(path).parent_path().string();
  int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new file is already in place, so a directory that cannot be opened or flushed does not
  // turn the save into a failure.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// Splits the map into a "strings" and an "ints" object, so the kind of each value can be told when
// the file is read. The ordered JSON type keeps the sections in the order they are added, and the
// map supplies the keys sorted.
std::string Serialise(const StoreState& state) {
  nlohmann::ordered_json strings = nlohmann::ordered_json::object();
  nlohmann::ordered_json ints = nlohmann::ordered_json::object();
  for (const auto& [key, value] : state.values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      strings[key] = *text;
    } else {
      ints[key] = std::get<std::int32_t>(value);
    }
  }
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["format"] = 1;
  root["strings"] = std::move(strings);
  root["ints"] = std::move(ints);
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw and the save would be lost.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Fills values from the file's text; false with the reason when it is not a
// store file.
bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values, std::string& why) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    why = "it is not JSON";
    return false;
  }
  if (!root.is_object() || !root.contains("format") || root["format"] != 1) {
    why = "it is not a store file of format 1";
    return false;
  }
  for (const char* section : {"strings", "ints"}) {
    // Both sections are required even when empty, which is how Serialise writes them.
    if (!root.contains(section) || !root[section].is_object()) {
      why = std::string("it has no \"") + section + "\" object";
      return false;
    }
  }
  for (const auto& [key, value] : root["strings"].items()) {
    if (!value.is_string()) {
      why = "the string " + key + " is not a string";
      return false;
    }
    values[key] = value.get<std::string>();
  }
  for (const auto& [key, value] : root["ints"].items()) {
    // The parser marks numbers without a minus sign as unsigned, so the two cases have their own
    // range checks: 2147483647 fits and 2147483648 does not, while -2147483648 still does. A
    // number with a fraction is neither kind and is refused.
    bool fits = false;
    if (value.is_number_unsigned()) {
      fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    } else if (value.is_number_integer()) {
      fits = value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX;
    }
    if (!fits) {
      why = "the integer " + key + " is not a 32-bit integer";
      return false;
    }
    values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
  }
  return true;
}

// A failed write is logged and not reported to the caller. The map keeps the change, and since the
// whole map is written each time, the next successful save includes it.
void Persist() {
  StoreState& state = Store();
  if (state.path.empty()) return;
  std::string error;
  if (!WriteFileAtomically(state.path, Serialise(state), error)) {
    Log::Error("[PersistentStore] " + error + "; the change is kept in memory only");
  }
}

}  // namespace

void PersistentStore::Open(const std::string& path) {
  StoreState& state = Store();
  // Path and values are reset before the file is read, so values from an earlier store cannot
  // carry over, whatever happens below.
  state.path = path;
  state.values.clear();
  RemoveStrayTemporaries(path);
  std::error_code code;
  if (!std::filesystem::exists(path, code)) return;  // first run
  std::string why;
  std::string text;
  try {
    text = ReadWholeFile(path);
  } catch (const TextError& error) {
    why = error.message();
  }
  // Parse may fail halfway with some values already filled in, so it works on a map of its own
  // that replaces the store's only on success.
  std::map<std::string, Value, std::less<>> values;
  if (why.empty() && Parse(text, values, why)) {
    state.values = std::move(values);
    return;
  }
  // For "store.json" this gives "store.unreadable-TIMESTAMP.json" in the same folder.
  std::string aside = FreeName(std::filesystem::path(path).parent_path(),
                               std::filesystem::path(path).stem().string() + ".unreadable",
                               std::filesystem::path(path).extension().string());
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("[PersistentStore] The store file " + path + " could not be read (" + why +
                 "); it was moved to " + aside + " and the store starts empty.");
  } else {
    Log::Warning("[PersistentStore] The store file " + path + " could not be read (" + why +
                 ") nor moved aside (" + std::strerror(errno) +
                 "); the store starts empty and the next change replaces it.");
  }
}

void PersistentStore::OpenDefault() { Open(Paths::DataDir() + "/" + kFileName); }

// The empty path is what stops Persist and KeepBeside from touching the disk; a file opened before
// stays as it was.
void PersistentStore::OpenInMemory() {
  Store().path.clear();
  Store().values.clear();
}

const std::string& PersistentStore::FilePath() { return Store().path; }

bool PersistentStore::HasKey(std::string_view key) { return Store().values.count(key) > 0; }

// Tells a stored integer from a missing key or a string, which GetInt cannot, as it gives the
// default for both.
bool PersistentStore::HoldsInt(std::string_view key) {
  const auto found = Store().values.find(key);
  return found != Store().values.end() && std::holds_alternative<std::int32_t>(found->second);
}

std::string PersistentStore::GetString(std::string_view key, std::string_view defaultValue) {
  auto found = Store().values.find(key);
  if (found != Store().values.end()) {
    // Nothing is converted: an integer 5 under this key gives the default, not "5".
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  }
  return std::string(defaultValue);
}

std::int32_t PersistentStore::GetInt(std::string_view key, std::int32_t defaultValue) {
  auto found = Store().values.find(key);
  if (found != Store().values.end()) {
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
  }
  return defaultValue;
}

// Replaces whatever the key held, an integer included, so the kind of a key can change. The file
// is written even when the value is the same as before.
void PersistentStore::SetString(std::string_view key, std::string_view value) {
  Store().values[std::string(key)] = std::string(value);
  Persist();
}

void PersistentStore::SetInt(std::string_view key, std::int32_t value) {
  Store().values[std::string(key)] = value;
  Persist();
}

void PersistentStore::DeleteKey(std::string_view key) {
  auto found = Store().values.find(key);
  // An absent key changes nothing, so the file is not rewritten.
  if (found == Store().values.end()) return;
  Store().values.erase(found);
  Persist();
}

// The file is not removed; it is rewritten with both sections empty.
void PersistentStore::DeleteAll() {
  Store().values.clear();
  Persist();
}

// Uses the folder of the store file and the same atomic write, but leaves the stored values alone.
// The text goes out as given, without the JSON form.
std::optional<std::string> PersistentStore::KeepBeside(std::string_view stem, std::string_view extension,
                                                       std::string_view contents) {
  const std::string& path = Store().path;
  if (path.empty()) return std::nullopt;
  std::string target = FreeName(std::filesystem::path(path).parent_path(), stem, extension);
  std::string error;
  if (!WriteFileAtomically(target, contents, error)) {
    Log::Error("[PersistentStore] " + error);
    return std::nullopt;
  }
  return target;
}

}  // namespace gorvak
