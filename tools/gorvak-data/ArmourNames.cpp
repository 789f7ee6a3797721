/*
 * Checks that each name a tank or turret entry relies on leads to something: settings,
 * projectiles, effect templates, sound recipes, the vehicle's own template and its parts.
 * ArmourCheck walks "Vehicles", picks entries by their type, and runs the checks from the settings
 * outwards to the files. They share one problem slot, problem_, which Fail fills once and which
 * ends the walk. Checks on files need the asset folder beside the data file; without it they pass,
 * and only the data is compared with itself.
 */
#include "ArmourNames.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "vehicles/ArmourLayout.h"
#include "weapons/ProjectileKinds.h"

namespace gorvak::datatool {

namespace {

namespace fs = std::filesystem;

// The family's own settings set and the names the code plays and fires
// itself, whatever the data says.
struct Family {
  // The "type" value of a vehicle entry that puts it in this family, and the set its typeSetting
  // is looked up in.
  std::string_view type;
  std::string_view settings;
  bool hull;  // drives on the cars' suspension: needs a "CarSettings" entry
};
constexpr Family kFamilies[] = {{"Tank", "TankSettings", true}, {"Turret", "TurretSettings", false}};

struct FixedNames {
  // Compared with the vehicle's key, not its type, so two vehicles of one family can have
  // different lists.
  std::string_view key;
  std::vector<std::string_view> sounds;
  std::vector<std::string_view> projectiles;
};
const FixedNames kFixed[] = {
    {"Tank", {"Vehicles/TankDriving", "Weapons/Aim"}, {}},
    {"MammothTank", {"Vehicles/TankLoop", "Weapons/Aim"}, {"GrenadeShell"}},
    {"Turret", {"Weapons/Aim", "Weapons/M4Fire"}, {}},
    {"MissileTurret", {"Weapons/Aim", "Weapons/MissileTurretShot"}, {}},
};

class ArmourCheck {
 public:
  ArmourCheck(const std::string& path, std::string_view text, const DataDictionary& shared)
      : text_(text), shared_(shared) {
    const fs::path root = fs::path(path).parent_path();
    std::error_code code;
    // The folder of the data file counts as the asset folder only if it has "Prefabs" in it.
    // Sounds are read once here, before any vehicle asks for them.
    if (fs::is_directory(root / "Prefabs", code)) assets_ = root;
    if (assets_) ReadSounds();
  }

  std::optional<CheckProblem> Run() {
    const DataDictionary* vehicles = Set("Vehicles");
    if (!vehicles) return std::nullopt;
    for (const auto& [key, value] : *vehicles) {
      if (value->type != EntryType::DICT) continue;
      // Vehicles of other types, or with no type, are passed over.
      const Family* family = FamilyOf(String(value->d(), "type", ""));
      if (!family) continue;
      CheckVehicle(key, value->d(), *family);
      if (problem_) return problem_;
    }
    return std::nullopt;
  }

 private:
  // Null for a type that has no row in the table.
  static const Family* FamilyOf(const std::string& type) {
    for (const Family& family : kFamilies) {
      if (family.type == type) return &family;
    }
    return nullptr;
  }
  const DataDictionary* Set(std::string_view name) const {
    const DicEntry* set = shared_.Find(name);
    return set && set->type == EntryType::DICT ? &set->d() : nullptr;
  }
  // Null when the set is missing, the entry is missing, or the entry is not a dictionary, so
  // callers need only one test. The pointer leads into the shared data.
  const DataDictionary* Entry(std::string_view set, const std::string& name) const {
    const DataDictionary* entries = Set(set);
    const DicEntry* entry = entries ? entries->Find(name) : nullptr;
    return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
  }
  // The fallback also stands in for a value that is not a string.
  static std::string String(const DataDictionary& entry, const char* key, std::string fallback) {
    const DicEntry* value = entry.Find(key);
    return value && value->type == EntryType::STRING ? value->s() : fallback;
  }

  // The line of an entry of a set and the column of one of its keys' values
  // (1 when the key is not written).
  CheckProblem At(std::string_view set, const std::string& entry, std::string_view key, std::string message) const {
    const std::string where = std::string(set) + "/" + entry + ": " + message;
    const std::size_t begin = text_.find(std::string(set) + "_Begin");
    // The set's marker is not in the text, so there is no place to point at: line and column stay
    // 0.
    if (begin == std::string_view::npos) return CheckProblem{0, 0, where};
    // Gives the line of the "_Begin" marker; the loop adds one before it reads each following row.
    int line = 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<long>(begin), '\n'));
    for (std::size_t from = text_.find('\n', begin); from != std::string_view::npos && from < text_.size();) {
      ++line;
      // On the last row find returns npos, the largest value, and min turns it into the end of the
      // text, which also stops the loop.
      const std::size_t end = std::min(text_.find('\n', from + 1), text_.size());
      const std::string_view row = text_.substr(from + 1, end - from - 1);
      if (row.starts_with(std::string(set) + "_End")) break;
      // The character after the name keeps "Tank" from matching a row for a longer name such as
      // "TankHeavy".
      if (row.starts_with(entry + " ") || row.starts_with(entry + "[") || row.starts_with(entry + "\t")) {
        const std::string marker = "#" + std::string(key) + ":";
        const std::size_t at = key.empty() ? std::string_view::npos : row.find(marker);
        // With "#mass:" at offset 10 this gives 10 + 6 + 1 = 17, the column where the value
        // starts. An empty key asks for the row alone, at column 1.
        return CheckProblem{line, at == std::string_view::npos ? 1 : static_cast<int>(at + marker.size()) + 1, where};
      }
      from = end;
    }
    return CheckProblem{0, 0, where};
  }
  // Keeps the first problem and drops later ones, so what is reported does not change if a check
  // goes on after failing.
  void Fail(CheckProblem problem) {
    if (!problem_) problem_ = std::move(problem);
  }

  void ReadSounds() {
    std::error_code code;
    // With the error code passed in, a missing recipe folder gives an empty walk and not an
    // exception; each named sound is then reported as lacking its recipe.
    for (const auto& file : fs::directory_iterator(*assets_ / "Audio" / "Recipes", code)) {
      if (file.path().extension() != ".txt") continue;
      try {
        for (const SoundRecipe& recipe : ParseSoundRecipes(ReadWholeFile(file.path().string()), file.path().string())) {
          sounds_.insert(recipe.path);
        }
      } catch (const TextError&) {
        // A recipe text that does not read is the recipe checker's to report.
      }
    }
  }
  // Data names sounds in short form: "Weapons/Aim" is looked up as "Audio/SFX/Weapons/Aim_SFX".
  // Without an asset folder every sound counts as present.
  bool HasSound(std::string_view name) const {
    return !assets_ || sounds_.contains("Audio/SFX/" + std::string(name) + "_SFX");
  }
  // The extension is appended to the name as text, so a dot inside the name does no harm.
  bool HasFile(const std::string& below, std::string_view extension) const {
    std::error_code code;
    return !assets_ || fs::is_regular_file(*assets_ / (below + std::string(extension)), code);
  }

  // The order matters: each step returns early once a problem is set, and the guns can be checked
  // only after their settings entry is found. A tank's typeSetting must name an entry in both
  // "CarSettings" and "TankSettings"; a turret needs only its own set.
  void CheckVehicle(const std::string& key, const DataDictionary& vehicle, const Family& family) {
    const std::string setting = String(vehicle, "typeSetting", "None");
    if (family.hull) CheckHull(key, setting);
    if (problem_) return;
    const DataDictionary* guns = Entry(family.settings, setting);
    if (!guns) {
      return Fail(At("Vehicles", key, "typeSetting",
                     "typeSetting " + setting + " names no " + std::string(family.settings) + " entry"));
    }
    CheckGuns(family.settings, setting, *guns);
    if (problem_) return;
    CheckFixedNames(key);
    if (problem_) return;
    CheckTemplate(key, String(vehicle, "prefab", "None"));
  }

  void CheckHull(const std::string& key, const std::string& setting) {
    const DataDictionary* hull = Entry("CarSettings", setting);
    if (!hull) {
      return Fail(At("Vehicles", key, "typeSetting", "typeSetting " + setting + " names no CarSettings entry"));
    }
    const DicEntry* mass = hull->Find("mass");
    // A mass that is present but not typed as FLOAT is reported just like a missing one.
    if (!mass || mass->type != EntryType::FLOAT) {
      Fail(At("CarSettings", setting, "mass",
              "mass wants a FLOAT (such as 30000.0): without it every hull force is zero and the tank only falls"));
    }
  }

  void CheckGuns(std::string_view set, const std::string& setting, const DataDictionary& guns) {
    for (const char* key : {"projectile", "projectile2"}) {
      const std::string kind = String(guns, key, "");
      if (kind.empty()) continue;
      // The kind must be in the shared data and also be known to ProjectileKinds; either one alone
      // is not enough.
      if (!Entry("Projectiles", kind) || !ProjectileKinds::ForKind(kind)) {
        return Fail(At(set, setting, key, std::string(key) + " " + kind + " names no projectile that flies"));
      }
    }
    for (const char* key : {"muzzleFlash", "muzzleFlashImage2"}) {
      const std::string flash = String(guns, key, "");
      // Naming no flash is allowed. The same holds for the projectiles above and the sounds below:
      // only a name that is given must lead somewhere.
      if (flash.empty() || HasFile("Prefabs/Effects/" + flash + "_Prefab", ContentFiles::kTemplateExtension)) continue;
      return Fail(At(set, setting, key,
                     std::string(key) + " " + flash + " names no template Prefabs/Effects/" + flash + "_Prefab"));
    }
    for (const char* key : {"sound", "sound2"}) {
      const std::string sound = String(guns, key, "");
      if (sound.empty() || HasSound(sound)) continue;
      return Fail(
          At(set, setting, key, std::string(key) + " " + sound + " needs the recipe Audio/SFX/" + sound + "_SFX"));
    }
  }

  // A vehicle whose key has no row passes. Problems carry no key here, since the name comes from
  // the table and not from a value in the data, so they point at the start of the vehicle's row.
  void CheckFixedNames(const std::string& key) {
    for (const FixedNames& fixed : kFixed) {
      if (fixed.key != key) continue;
      for (const std::string_view sound : fixed.sounds) {
        if (!HasSound(sound)) {
          return Fail(
              At("Vehicles", key, "",
                 "plays " + std::string(sound) + ", which needs the recipe Audio/SFX/" + std::string(sound) + "_SFX"));
        }
      }
      for (const std::string_view kind : fixed.projectiles) {
        if (!Entry("Projectiles", std::string(kind))) {
          return Fail(At("Vehicles", key, "", "fires " + std::string(kind) + ", which needs a Projectiles entry"));
        }
      }
    }
  }

  void CheckTemplate(const std::string& key, const std::string& prefab) {
    const ArmourLayout* layout = ArmourLayout::Find(key);
    // Without an asset folder, or for a vehicle that has no layout, there is nothing to compare
    // the template with.
    if (!assets_ || !layout) return;
    const std::string resource = "Prefabs/Vehicles/" + prefab + "_Prefab";
    const fs::path file = *assets_ / (resource + std::string(ContentFiles::kTemplateExtension));
    std::error_code code;
    if (!fs::is_regular_file(file, code)) {
      return Fail(At("Vehicles", key, "prefab", "prefab " + prefab + " names no template " + resource));
    }
    std::unique_ptr<GameObject> root;
    try {
      root = ContentFiles::LoadTemplateFile(file);
    } catch (const TextError&) {
      return;  // the template checker reports a broken template
    }
    // The layout answers with the missing part's name, or with an empty text when the template has
    // them all.
    if (const std::string missing = layout->MissingPart(*root); !missing.empty()) {
      return Fail(At("Vehicles", key, "prefab", "the template " + resource + " lacks " + missing));
    }
    if (!layout->trackMaterial.empty() && !HasFile("Materials/" + std::string(layout->trackMaterial), ".material")) {
      return Fail(At("Vehicles", key, "prefab",
                     "the tracks need the material Materials/" + std::string(layout->trackMaterial)));
    }
    if (key == "MissileTurret") CheckOwnColliders(key, resource, *root);
  }

  // The player's missile aim knows its own turret by the name of what it hits.
  void CheckOwnColliders(const std::string& key, const std::string& resource, const GameObject& object) {
    // Looks at the object itself before its children, so the top object is held to the rule too.
    // The name need only contain the word: a collider on "MissileTurretBase" passes, one on "Base"
    // does not.
    if (object.GetComponent<Collider>() && object.name().find("MissileTurret") == std::string::npos) {
      return Fail(At(
          "Vehicles", key, "prefab",
          "the template " + resource + " has a collider on " + object.name() + ", whose name lacks \"MissileTurret\""));
    }
    for (const auto& child : object.children()) {
      CheckOwnColliders(key, resource, *child);
      // Stops the walk through the remaining children, and through those of the callers above,
      // once a problem is set.
      if (problem_) return;
    }
  }

  std::string_view text_;
  const DataDictionary& shared_;
  // Empty when no asset folder was found; HasSound and HasFile then answer true.
  std::optional<fs::path> assets_;
  std::set<std::string> sounds_;
  std::optional<CheckProblem> problem_;
};

}  // namespace

std::optional<CheckProblem> CheckArmourNames(const std::string& path, std::string_view text,
                                             const DataDictionary& shared) {
  // The check lives only for this expression, so its view of the text and its reference to the
  // data cannot outlast them; the result is returned by value.
  return ArmourCheck(path, text, shared).Run();
}

}  // namespace gorvak::datatool
