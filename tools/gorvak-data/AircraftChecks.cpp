/*
 * Checks aircraft in two places: the child objects their templates must have, and the settings
 * their vehicle entries lead to. The template check builds the object tree and looks up each
 * expected path. The settings check goes from a fixed table of aircraft through "Vehicles" and
 * typeSetting to a settings entry, which SettingsCheck holds against the rules of its family. Both
 * stop at the first problem, and both search the raw text again for its line, because the parsed
 * data is used only for the values.
 */
#include "AircraftChecks.h"

#include <filesystem>
#include <memory>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextError.h"
#include "vehicles/AircraftParts.h"

namespace gorvak::datatool {

namespace fs = std::filesystem;

namespace aircraft {

// The number of the first line that declares an object of this name, or 0.
int LineOfObject(std::string_view text, std::string_view name) {
  const std::string wanted = "object " + std::string(name);
  int number = 1;
  // Runs up to and including the end of the text, so a last line without a newline is still looked
  // at; the step past that end then stops the loop.
  for (std::size_t from = 0; from <= text.size(); ++number) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(from, end - from);
    const std::size_t at = line.find(wanted);
    if (at != std::string_view::npos) {
      const std::size_t after = at + wanted.size();
      // The name must end here, or a search for "Gun" would stop at "object GunPod".
      if (after == line.size() || line[after] == ' ' || line[after] == '{') return number;
    }
    from = end + 1;
  }
  return 0;
}

// Where a missing part belongs: the line of the deepest object of its path
// the file declares.
int LineForPart(std::string_view text, const std::string& partPath, const std::string& rootName) {
  std::string rest = partPath;
  while (true) {
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string::npos) break;
    // Drops the last step of the path before searching, since the missing part itself cannot be
    // found. For "Body/Gun/Muzzle" the search tries "Gun", then "Body", then the top object.
    rest = rest.substr(0, slash);
    const std::string last = rest.substr(rest.rfind('/') == std::string::npos ? 0 : rest.rfind('/') + 1);
    if (const int line = LineOfObject(text, last)) return line;
  }
  const int line = LineOfObject(text, rootName);
  // Falls back to the first line, so the problem still points into the file.
  return line > 0 ? line : 1;
}

}  // namespace aircraft

std::optional<CheckProblem> CheckAircraftTemplate(const std::string& path, std::string_view contents) {
  using namespace aircraft;
  const std::string name = fs::path(path).stem().string();
  const std::vector<AircraftPart> parts = AircraftTemplateParts(name);
  // No parts are listed for this file name, so it is not a template this check covers.
  if (parts.empty()) return std::nullopt;
  std::unique_ptr<GameObject> root;
  try {
    root = ContentFiles::ReadTemplate(contents, path);
  } catch (const TextError&) {
    // The template's own mistakes are the template checker's to report.
    return std::nullopt;
  }
  if (!root) return std::nullopt;
  for (const AircraftPart& part : parts) {
    // Paths are looked up from the template's top object, and the first one missing ends the
    // check.
    if (root->Find(part.path)) continue;
    const int line = LineForPart(contents, part.path, root->name());
    return CheckProblem{line, 1, name + " has no " + std::string(part.kind) + " child " + part.path};
  }
  return std::nullopt;
}

namespace aircraft {

// What the settings of one family must hold.
enum class Family { Gunship, AttackHelicopter, Jet };

// One aircraft the settings check knows: the key selects its entry in "Vehicles", the family
// selects both the settings set and the rules.
struct AircraftClass {
  std::string_view key;  // the vehicle key, which is also its class
  Family family;
};
constexpr AircraftClass kAircraft[] = {{"Helicopter", Family::Gunship},
                                       {"Hind", Family::Gunship},
                                       {"Apache", Family::AttackHelicopter},
                                       {"F22", Family::Jet}};

constexpr float kLowestGunshipAimToFireAngle = 25.0f;
constexpr float kHighestJetRof = 0.5f;

// Finds the line of an entry between the "_Begin" and "_End" markers of its set, counted from 1,
// or 0 when the set or the entry is not there. Staying between the markers matters because the
// same name may occur in several sets, as an aircraft's key and its setting can.
int LineOfEntryIn(std::string_view text, const std::string& set, const std::string& name) {
  const std::string begin = set + "_Begin";
  std::size_t from = text.find(begin);
  if (from == std::string_view::npos) return 0;
  int number = 1;
  for (std::size_t at = 0; at < from; ++at) number += text[at] == '\n';
  for (; from <= text.size(); ++number) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(from, end - from);
    // A space or "[" must follow the name, so that "Hind" does not match a longer name that starts
    // the same way.
    if (line.starts_with(name) && line.size() > name.size() && (line[name.size()] == ' ' || line[name.size()] == '[')) {
      return number;
    }
    if (line.starts_with(set + "_End")) return 0;
    from = end + 1;
  }
  return 0;
}

// Gives the column, counted from 1, of the value behind "#key:" on a line, or 1 when the key is
// not written there.
int ColumnOfKey(std::string_view text, int line, const std::string& key) {
  std::size_t from = 0;
  for (int number = 1; number < line && from != std::string_view::npos; ++number) {
    from = text.find('\n', from);
    if (from != std::string_view::npos) ++from;
  }
  if (from == std::string_view::npos) return 1;
  const std::size_t end = text.find('\n', from);
  const std::string_view row = text.substr(from, end == std::string_view::npos ? end : end - from);
  const std::size_t at = row.find("#" + key + ":");
  // The 3 is "#", ":" and one for counting from 1. With "#rof:" at offset 10 the value starts at
  // offset 15, which is column 16.
  return at == std::string_view::npos ? 1 : static_cast<int>(at + key.size() + 3);
}

// Null when the set is missing or is not a dictionary. The pointer leads into the shared data and
// is good only as long as that data lives.
const DataDictionary* SetOf(const DataDictionary& shared, const char* name) {
  const DicEntry* set = shared.Find(name);
  return set && set->type == EntryType::DICT ? &set->d() : nullptr;
}

// A missing key, a value of another type and an empty text all come back as empty, which the
// callers treat as "not named".
std::string TextOf(const DataDictionary& entry, const char* key) {
  const DicEntry* value = entry.Find(key);
  return value && value->type == EntryType::STRING ? value->s() : std::string();
}

// Accepts only a value typed as FLOAT; with any other type the caller's default applies.
std::optional<float> FloatOf(const DataDictionary& entry, const char* key) {
  const DicEntry* value = entry.Find(key);
  if (!value || value->type != EntryType::FLOAT) return std::nullopt;
  return value->f();
}

// Looks for the template under the folder that holds the data file. A bare file name has no
// parent, so the current folder is used instead.
bool HasTemplate(const std::string& path, const std::string& resourcePath) {
  const fs::path beside = fs::path(path).parent_path();
  const fs::path root = beside.empty() ? fs::path(".") : beside;
  std::error_code code;
  if (!fs::is_directory(root / "Prefabs", code)) return true;  // no templates beside: nothing to look up
  return fs::is_regular_file(root / "Prefabs" / (resourcePath + ".prefab"), code);
}

// One settings entry against its family's rules.
class SettingsCheck {
 public:
  SettingsCheck(const std::string& path, std::string_view text, const DataDictionary& shared, const char* set,
                const std::string& name, const DataDictionary& entry)
      : path_(path),
        text_(text),
        shared_(shared),
        set_(set),
        name_(name),
        entry_(entry),
        line_(LineOfEntryIn(text, set, name)) {}

  std::optional<CheckProblem> Run(Family family) const {
    if (auto problem = Projectile("projectile")) return problem;
    if (family == Family::AttackHelicopter) {
      // Tested before the lookup below, because Projectile accepts a missing name. The key is left
      // empty since there is no value to point at, which puts the problem in column 1.
      if (TextOf(entry_, "projectile2").empty()) {
        return Problem("", "names no rockets: projectile2 is missing");
      }
    }
    if (family != Family::Gunship) {
      if (auto problem = Projectile("projectile2")) return problem;
    }
    if (family == Family::Gunship) {
      // A missing angle counts as 0 and is reported; exactly 25 passes.
      const float angle = FloatOf(entry_, "aimToFireAngle").value_or(0.0f);
      if (angle < kLowestGunshipAimToFireAngle) {
        return Problem("aimToFireAngle", "aimToFireAngle " + Number(angle) +
                                             " is below 25: the guns look down on the target and never fire");
      }
    }
    if (family == Family::Jet) {
      // Here a missing value passes, as 0 is under the limit; exactly 0.5 passes too.
      const float rof = FloatOf(entry_, "rof").value_or(0.0f);
      if (rof > kHighestJetRof) {
        return Problem("rof", "rof " + Number(rof) + " is above 0.5: four bombs must fit one pass");
      }
    }
    if (const std::string flash = TextOf(entry_, "muzzleFlash");
        !flash.empty() && !HasTemplate(path_, "Effects/" + flash + "_Prefab")) {
      return Problem("muzzleFlash", "muzzleFlash " + flash + " has no template Effects/" + flash + "_Prefab");
    }
    return std::nullopt;
  }

 private:
  // An unnamed projectile is no problem, but a named one is reported even when the whole
  // "Projectiles" set is absent.
  std::optional<CheckProblem> Projectile(const char* key) const {
    const std::string kind = TextOf(entry_, key);
    if (kind.empty()) return std::nullopt;
    const DataDictionary* projectiles = SetOf(shared_, "Projectiles");
    if (projectiles && projectiles->Contains(kind)) return std::nullopt;
    return Problem(key, std::string(key) + " " + kind + " is not in Projectiles");
  }

  // When the entry's line was not found, line and column are both 0.
  CheckProblem Problem(const std::string& key, const std::string& message) const {
    const int column = line_ > 0 ? (key.empty() ? 1 : ColumnOfKey(text_, line_, key)) : 0;
    return CheckProblem{line_, column, std::string(set_) + "/" + name_ + ": " + message};
  }

  // std::to_string writes six decimals. 20 goes from "20.000000" to "20." and then "20.0", while
  // 0.75 is cut to "0.75".
  static std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text += '0';
    return text;
  }

  const std::string& path_;
  std::string_view text_;
  const DataDictionary& shared_;
  const char* set_;
  const std::string& name_;
  const DataDictionary& entry_;
  int line_;
};

}  // namespace aircraft

std::optional<CheckProblem> CheckAircraftSettings(const std::string& path, std::string_view text,
                                                  const DataDictionary& shared) {
  using namespace aircraft;
  const DataDictionary* vehicles = SetOf(shared, "Vehicles");
  if (!vehicles) return std::nullopt;
  for (const AircraftClass& aircraft : kAircraft) {
    const DicEntry* vehicle = vehicles->Find(std::string(aircraft.key));
    // An aircraft the data does not define is skipped.
    if (!vehicle || vehicle->type != EntryType::DICT) continue;
    const std::string key(aircraft.key);
    const char* set = aircraft.family == Family::Jet ? "PlaneSettings" : "HelicopterSettings";
    const std::string setting = TextOf(vehicle->d(), "typeSetting");
    const DataDictionary* settings = SetOf(shared, set);
    const DicEntry* entry = settings ? settings->Find(setting) : nullptr;
    // Also covers a settings set that is missing altogether; the problem is then placed at the
    // vehicle's typeSetting, not in the set.
    if (!entry || entry->type != EntryType::DICT) {
      const int line = LineOfEntryIn(text, "Vehicles", key);
      return CheckProblem{line, line > 0 ? ColumnOfKey(text, line, "typeSetting") : 0,
                          "Vehicles/" + key + ": typeSetting " + setting + " is not in " + set};
    }
    if (auto problem = SettingsCheck(path, text, shared, set, setting, entry->d()).Run(aircraft.family)) {
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace gorvak::datatool
