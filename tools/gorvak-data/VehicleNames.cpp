/*
 * Checks the vehicle entries of the shared data and the vehicles placed in a scene, and hands back
 * the first problem found with its place in the text. For the entries, the parsed dictionary
 * decides whether a value is right, while the raw text serves to find the line and column to
 * report. VehicleCheck goes from the sound sets to each vehicle, then to its car settings, and
 * loads the template last, where an assets folder was found. The scene check builds the objects,
 * walks them for holders and looks up the names of the holders' children in the dictionary.
 */
#include "VehicleNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "data/RecordFields.h"
#include "data/TextLoader.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "vehicles/CarData.h"

namespace gorvak::datatool {

namespace {

namespace fs = std::filesystem;

// The sound sets whose loops play until the game stops them.
constexpr const char* kLoopingSets[] = {"Aiming", "CarAudio", "Medium"};
constexpr const char* kHolders[] = {"PlayerUnitsMain", "PlayerUnits", "Units", "Traffic", "ParkingSign"};
// Must stay the length of the suffix: "Tank_Prefab" has 11 characters, so the first 4, "Tank", are
// what is looked up.
constexpr std::size_t kSuffix = 7;  // "_Prefab"

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an exception.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where things are in the text: the line of a set's entry and the column of
// one of its keys' values (1 when the key is absent).
class Places {
 public:
  // Holds a view, not a copy, so the text must outlive this object.
  explicit Places(std::string_view text) : text_(text) {}

  // Scans line by line and matches names only between the set's "_Begin" and "_End" lines, since
  // the same name may stand in several sets. Returns the line from 1, or 0 when the entry is not
  // found.
  int LineOfEntry(const std::string& set, const std::string& name) const {
    int number = 1;
    bool inside = false;
    for (std::size_t from = 0; from <= text_.size(); ++number) {
      std::size_t end = text_.find('\n', from);
      if (end == std::string_view::npos) end = text_.size();
      const std::string_view line = text_.substr(from, end - from);
      if (line.starts_with(set + "_Begin")) inside = true;
      if (line.starts_with(set + "_End")) inside = false;
      // The character after the name must end it, otherwise "Tank" would also match the line of
      // "TankHeavy".
      if (inside && line.starts_with(name) && line.size() > name.size() &&
          (line[name.size()] == ' ' || line[name.size()] == '[' || line[name.size()] == '\t')) {
        return number;
      }
      from = end + 1;
    }
    return 0;
  }
  // Skips line - 1 line breaks to reach the line, then searches it for "#key:". In "Tank #mass:5"
  // the mark is at index 5, and 5 + 4 + 3 gives column 12, where the 5 stands.
  int ColumnOf(int line, const std::string& key) const {
    std::size_t from = 0;
    for (int number = 1; number < line && from != std::string_view::npos; ++number) {
      from = text_.find('\n', from);
      if (from != std::string_view::npos) ++from;
    }
    if (from == std::string_view::npos) return 1;
    const std::size_t end = text_.find('\n', from);
    // With no further line break the count is npos, which takes the rest of the text, so a last
    // line without one works too.
    const std::string_view text = text_.substr(from, end == std::string_view::npos ? end : end - from);
    const std::size_t at = text.find("#" + key + ":");
    return at == std::string_view::npos ? 1 : static_cast<int>(at + key.size() + 3);
  }

 private:
  std::string_view text_;
};

// Gives null both for a missing name and for one that is not a dictionary, so callers have a
// single case to test. The pointer leads into the shared data and is good only as long as that is.
const DataDictionary* SetOf(const DataDictionary& shared, std::string_view name) {
  const DicEntry* set = shared.Find(name);
  return set && set->type == EntryType::DICT ? &set->d() : nullptr;
}

// A missing set, a missing entry and an entry of another type all come back as null.
const DataDictionary* EntryOf(const DataDictionary& shared, std::string_view set, const std::string& name) {
  const DataDictionary* entries = SetOf(shared, set);
  const DicEntry* entry = entries ? entries->Find(name) : nullptr;
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

const DicEntry* ValueOf(const DataDictionary& entry, const char* key) { return entry.Find(key); }

// An absent key and a value of another type both read as empty, which the checks below treat as
// not given.
std::string StringOf(const DataDictionary& entry, const char* key) {
  const DicEntry* value = entry.Find(key);
  return value && value->type == EntryType::STRING ? value->s() : std::string();
}

class VehicleCheck {
 public:
  // assets_ must be set before the recipes are read, because ReadRecipes dereferences it. Without
  // a "Prefabs" folder it stays empty, and the template and recipe checks are skipped.
  VehicleCheck(const std::string& path, std::string_view text, const DataDictionary& shared)
      : places_(text), shared_(shared) {
    const fs::path root = ResourceStore::AssetTreeOf(path);
    if (fs::is_directory(root / "Prefabs")) assets_ = root;
    if (assets_) ReadRecipes();
  }

  std::optional<CheckProblem> Run() {
    if (auto problem = LoopingSets()) return problem;
    const DataDictionary* vehicles = SetOf(shared_, "Vehicles");
    if (!vehicles) return std::nullopt;
    for (const auto& item : *vehicles) {
      // An entry that is not a dictionary has no keys to check and is passed over.
      if (item.second->type != EntryType::DICT) continue;
      if (auto problem = Vehicle(item.first, item.second->d())) return problem;
    }
    return std::nullopt;
  }

 private:
  CheckProblem At(const std::string& set, const std::string& entry, const char* key, const std::string& message) const {
    const int line = places_.LineOfEntry(set, entry);
    return CheckProblem{line, line > 0 ? places_.ColumnOf(line, key) : 0, set + "/" + entry + ": " + message};
  }

  std::optional<CheckProblem> LoopingSets() const {
    for (const char* name : kLoopingSets) {
      const DataDictionary* set = EntryOf(shared_, "SoundSet", name);
      const DicEntry* loop = set ? set->Find("Loop") : nullptr;
      // Only the whole number -1 passes: a missing set, a missing key, another number or another
      // type is reported.
      if (!set || !loop || loop->type != EntryType::INT || loop->i() != -1) {
        return At("SoundSet", name, "Loop", std::string(name) + " needs \"Loop\" -1: its loops play until stopped");
      }
    }
    return std::nullopt;
  }

  // Each step relies on the ones before it having passed. The dictionary lookups come first and
  // the template, which has to be read from disk, comes last.
  std::optional<CheckProblem> Vehicle(const std::string& key, const DataDictionary& entry) const {
    const DicEntry* mass = ValueOf(entry, "mass");
    // The type is tested before i() is read; a mass held as FLOAT is refused even when its value
    // is whole.
    if (!mass || mass->type != EntryType::INT || mass->i() <= 0) {
      return At("Vehicles", key, "mass", "\"mass\" must be a whole number above 0");
    }
    const std::string explosion = StringOf(entry, "explosion");
    if (explosion.empty() || !EntryOf(shared_, "Explosions", explosion)) {
      return At("Vehicles", key, "explosion", "\"explosion\" " + explosion + " is not in Explosions");
    }
    const std::string impact = StringOf(entry, "impact");
    if (impact.empty() || !EntryOf(shared_, "Impacts", impact)) {
      return At("Vehicles", key, "impact", "\"impact\" " + impact + " is not in Impacts");
    }
    const std::string camera = StringOf(entry, "cameraSetting");
    // A vehicle without a camera setting uses the "Default" set, so that set must exist as well.
    const DataDictionary* cameraSet = EntryOf(shared_, "Cameras", camera.empty() ? "Default" : camera);
    if (!cameraSet) return At("Vehicles", key, "cameraSetting", "\"cameraSetting\" " + camera + " is not in Cameras");
    if (StringOf(*cameraSet, "targetName").empty()) {
      return At("Cameras", camera, "targetName", "the camera set of " + key + " has no \"targetName\"");
    }
    const bool car = StringOf(entry, "type") == "Car";
    if (car) {
      if (auto problem = CarSettings(key, StringOf(entry, "typeSetting"))) return problem;
    }
    return Template(key, StringOf(entry, "prefab"), car);
  }

  // The setting may be empty when the car names none; the lookup then has to find an entry under
  // that name or the vehicle is reported.
  std::optional<CheckProblem> CarSettings(const std::string& key, const std::string& setting) const {
    const DataDictionary* settings = EntryOf(shared_, "CarSettings", setting);
    if (!settings) return At("Vehicles", key, "typeSetting", "\"typeSetting\" " + setting + " is not in CarSettings");
    // Each key of its kind (after the armour's own check, which names what
    // a tank's hull needs).
    for (const FieldProblem& problem : CheckPresentFields(CarData::DataFields(), *settings)) {
      return At("CarSettings", setting, problem.key.c_str(), problem.message);
    }
    const DicEntry* speed = ValueOf(*settings, "maxSpeed");
    // Written as a negated comparison so that a NaN fails too, which "<= 0" would let through.
    if (!speed || speed->type != EntryType::FLOAT || !(speed->f() > 0.0f)) {
      return At("CarSettings", setting, "maxSpeed", "\"maxSpeed\" must be above 0");
    }
    const std::string soundSet = StringOf(*settings, "soundSet");
    if (soundSet.empty())
      return At("CarSettings", setting, "soundSet", "no \"soundSet\": " + key + " has no engine sound");
    const DataDictionary* sounds = EntryOf(shared_, "CarSoundSettings", soundSet);
    const std::string family = sounds ? StringOf(*sounds, "sound") : "";
    // Empty here covers three cases: the sound set is missing, it has no "sound", or that value is
    // not a string.
    if (family.empty()) {
      return At("CarSettings", setting, "soundSet",
                "\"soundSet\" " + soundSet + " has no \"sound\" in CarSoundSettings");
    }
    // Both loops of the family are needed: "Diesel" asks for
    // "Audio/SFX/Vehicles/DieselStationair_SFX" and "Audio/SFX/Vehicles/DieselDriving_SFX".
    for (const char* loop : {"Stationair", "Driving"}) {
      const std::string recipe = "Audio/SFX/Vehicles/" + family + loop + "_SFX";
      if (assets_ && !recipes_.count(recipe)) {
        return At("CarSoundSettings", soundSet, "sound", "no sound recipe \"" + recipe + "\"");
      }
    }
    return std::nullopt;
  }

  // Looks at the built template: its body for every vehicle, the smoke anchor and wheels for cars
  // only.
  std::optional<CheckProblem> Template(const std::string& key, const std::string& prefab, bool car) const {
    if (!assets_) return std::nullopt;
    const std::string resource = "Prefabs/Vehicles/" + prefab + "_Prefab";
    const fs::path file = *assets_ / (resource + std::string(ContentFiles::kTemplateExtension));
    // Tested ahead of the load so that a missing file gets its own message, apart from one that is
    // there but fails to load.
    if (!fs::is_regular_file(file)) return At("Vehicles", key, "prefab", "no template " + resource);
    std::unique_ptr<GameObject> root;
    try {
      root = ContentFiles::LoadTemplateFile(file);
    } catch (const std::exception& error) {
      return At("Vehicles", key, "prefab", resource + " does not load: " + error.what());
    }
    // The child count is tested first, so a template without children ends in the message below
    // and child(0) is not called on it.
    const GameObject* body = root && root->childCount() > 0 ? root->child(0) : nullptr;
    if (!body || body->name() != prefab) {
      return At("Vehicles", key, "prefab", resource + " has no body " + prefab + " as its first child");
    }
    if (!car) return std::nullopt;
    // The anchor may sit at any depth below the root, whereas the wheels further down must be
    // direct children of the body.
    if (!Below(*root, prefab + "Smoke")) {
      return At("Vehicles", key, "prefab", resource + " has no smoke anchor " + prefab + "Smoke");
    }
    const auto wheel = [&](const std::string& name) { return Direct(*body, prefab + name); };
    if (!wheel("WheelLF") || !wheel("WheelRF")) {
      return At("Vehicles", key, "prefab",
                resource + ": no front wheels " + prefab + "WheelLF and WheelRF on the body");
    }
    for (int axle = 1; axle <= 4; ++axle) {
      const std::string left = "WheelLB" + std::to_string(axle), right = "WheelRB" + std::to_string(axle);
      // Compares presence, not the objects: both wheels or neither is fine, one alone is a
      // problem.
      if (static_cast<bool>(wheel(left)) != static_cast<bool>(wheel(right))) {
        return At("Vehicles", key, "prefab",
                  resource + ": the wheels of rear axle " + std::to_string(axle) + " are not a pair (" + prefab + left +
                      ", " + prefab + right + ")");
      }
      // The pair test has passed, so a missing left wheel means the right one is missing too, and
      // the count of axles ends here. With axles 1 and 2 in place and no third, the loop stops at
      // 3.
      if (!wheel(left)) break;
    }
    return std::nullopt;
  }

  static const GameObject* Direct(const GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
      if (child->name() == name) return child.get();
    }
    return nullptr;
  }
  // Searches depth first and returns the first match; the parent's own name is not compared.
  static const GameObject* Below(const GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
      if (child->name() == name) return child.get();
      if (const GameObject* found = Below(*child, name)) return found;
    }
    return nullptr;
  }

  void ReadRecipes() {
    const fs::path folder = *assets_ / "Audio" / "Recipes";
    // With no recipes folder the list stays empty while assets_ is set, so the first car to reach
    // the sound check is reported.
    if (!fs::is_directory(folder)) return;
    for (const auto& file : fs::directory_iterator(folder)) {
      std::istringstream lines(ReadText(file.path()));
      for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("sound \"")) continue;
        // The opening, sound and its quote, is 7 characters long, so the path starts at index 7
        // and runs to the next quote. A line without a closing quote adds nothing.
        const std::size_t end = line.find('"', 7);
        if (end != std::string::npos) recipes_.insert(line.substr(7, end - 7));
      }
    }
  }

  Places places_;
  // A reference to the caller's data, which must outlive the check.
  const DataDictionary& shared_;
  // Empty means that only the data itself is checked, without templates or recipes.
  std::optional<fs::path> assets_;
  std::set<std::string> recipes_;
};

// The line of a holder's child in the scene text: the first instance or
// object line below the holder's line whose name is that.
void HolderChildren(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  // Visits the direct children of an object that bears a holder's name. The names in the list
  // differ, so one match is enough.
  for (const char* holder : kHolders) {
    if (object.name() == holder) {
      for (const auto& child : object.children()) visit(*child);
      break;
    }
  }
  // Goes on below holders as well, so a holder nested inside another is found too.
  for (const auto& child : object.children()) HolderChildren(*child, visit);
}

}  // namespace

std::optional<CheckProblem> CheckVehicleNames(const std::string& path, std::string_view text,
                                              const DataDictionary& shared) {
  return VehicleCheck(path, text, shared).Run();
}

std::optional<CheckProblem> CheckVehicleHolders(const std::string& path, std::string_view text) {
  const fs::path tree = ResourceStore::AssetTreeOf(path);
  const fs::path sharedFile = tree / "SharedData.txt";
  // Without the shared data there is nothing to compare the names with, so the scene passes.
  if (!fs::is_regular_file(sharedFile)) return std::nullopt;
  DataDictionary shared;
  try {
    TextLoader::LoadText(ReadText(sharedFile), shared);
  } catch (const std::exception&) {
    return std::nullopt;  // the shared data's own check reports it
  }
  const DataDictionary* vehicles = SetOf(shared, "Vehicles");
  if (!vehicles) return std::nullopt;
  // Owns the scene's objects, so the references handed to the visitor stay good until the function
  // returns.
  std::vector<std::unique_ptr<GameObject>> roots;
  try {
    roots = ContentFiles::ReadScene(text, path);
  } catch (const std::exception&) {
    return std::nullopt;  // the scene's own check reports it
  }
  std::optional<CheckProblem> problem;
  for (const auto& root : roots) {
    HolderChildren(*root, [&](const GameObject& child) {
      // The walk cannot be stopped from inside the visitor, so once a problem is set the remaining
      // children are ignored and the first one is kept.
      if (problem) return;
      const std::string& name = child.name();
      // Scenery under a holder (a sign's post) has names of its own; a copy
      // of a template that is no vehicle entry + "_Prefab" ("Tank_Prefab (1)")
      // would be left out of the mission without a word.
      if (name.find("_Prefab") == std::string::npos) return;
      // The size test keeps a bare "_Prefab" from being looked up as an empty name. "Tank_Prefab"
      // passes when "Tank" is an entry; "Tank_Prefab (1)" does not end in the suffix and is
      // reported.
      if (name.size() > kSuffix && name.ends_with("_Prefab") &&
          vehicles->Contains(name.substr(0, name.size() - kSuffix))) {
        return;
      }
      // The message has to begin with the path followed by a space, because the name is cut back
      // out of it below.
      problem = CheckProblem{0, 0, child.Path() + " is named after no \"Vehicles\" entry + \"_Prefab\""};
    });
    if (problem) break;
  }
  if (problem) {
    // Its line: the first line naming it.
    const std::string last = problem->message.substr(0, problem->message.find(' '));
    // Takes what follows the last slash: "Level/Units/Tanc_Prefab" gives "Tanc_Prefab". Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole string.
    const std::string name = last.substr(last.rfind('/') + 1);
    std::size_t at = text.find("object " + name);
    // When no "object" line has the name, its first mention anywhere will do; if there is none
    // either, line and column stay 0.
    if (at == std::string_view::npos) at = text.find(name);
    if (at != std::string_view::npos) {
      problem->line =
          1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
      problem->column = 1;
    }
  }
  return problem;
}

}  // namespace gorvak::datatool
