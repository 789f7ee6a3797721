/*
 * Checks the weapon and explosive entries of the shared data against tables of rules, one row for
 * each key, and returns the first problem. NameCheck walks a set, tests each key's presence and
 * type, and then resolves the string values that name something: another entry, a template file or
 * a sound recipe. AssetTree answers for the files and TextPlaces turns an entry and key into a
 * line and column. To check a further key, add a row; a new kind of name also needs its case in
 * Resolve.
 */
#include "WeaponNames.h"

#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/core/Paths.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"

namespace gorvak::datatool {

namespace fs = std::filesystem;

namespace {

// Where the names of the text resolve.
class AssetTree {
 public:
  // Uses the folder of the text when it holds "Prefabs", and the program's assets folder
  // otherwise. A bare file name has an empty parent path, so "." stands in for it. The error code
  // keeps a failed lookup from throwing; it counts as no folder.
  explicit AssetTree(const std::string& path) {
    const fs::path beside = fs::path(path).parent_path();
    std::error_code code;
    root_ = fs::is_directory((beside.empty() ? fs::path(".") : beside) / "Prefabs", code)
                ? (beside.empty() ? fs::path(".") : beside)
                : fs::path(Paths::AssetsDir());
  }

  bool HasTemplate(const std::string& resourcePath) const {
    std::error_code code;
    return fs::is_regular_file(root_ / "Prefabs" / (resourcePath + ".prefab"), code);
  }

  // The recipes are read on the first question, so a text that names no sound costs no parsing.
  // This is why the method is not const.
  bool HasSound(const std::string& resourcePath) {
    if (!soundsRead_) ReadSounds();
    return sounds_.contains(resourcePath);
  }

 private:
  // A recipe text that does not read is the recipe checker's to report.
  void ReadSounds() {
    // Set before the reading, so a missing or empty folder is not tried again for every name.
    soundsRead_ = true;
    std::error_code code;
    // If the folder cannot be opened, the error code makes this an end iterator and the loop does
    // not run; no sound resolves then.
    for (const auto& file : fs::directory_iterator(root_ / "Audio" / "Recipes", code)) {
      if (file.path().extension() != ".txt") continue;
      try {
        for (const SoundRecipe& recipe : ParseSoundRecipes(ReadWholeFile(file.path().string()), file.path().string())) {
          sounds_.insert(recipe.path);
        }
      } catch (const TextError&) {
      }
    }
  }

  fs::path root_;
  // A flag of its own, because an empty set cannot tell "not read yet" from "nothing found".
  bool soundsRead_ = false;
  std::set<std::string> sounds_;
};

// What the value of a key must name.
enum class Names { Nothing, WeaponModel, Projectile, MuzzleFlash, Shell, WeaponSound };

// What a key must hold. The names field has an effect only on strings, and on an absent optional
// sound.
struct KeyRule {
  const char* key;
  EntryType type;
  bool required;
  Names names;
};

// The rows are checked in this order, so it decides which of several problems in an entry is
// reported. "Burst" and "BurstRof" may be left out, but their type is checked when present.
constexpr KeyRule kWeaponKeys[] = {
    {"Prefab", EntryType::STRING, true, Names::WeaponModel},
    {"Rof", EntryType::FLOAT, true, Names::Nothing},
    {"Projectile", EntryType::STRING, true, Names::Projectile},
    {"Amount", EntryType::INT, true, Names::Nothing},
    {"Burst", EntryType::INT, false, Names::Nothing},
    {"BurstRof", EntryType::FLOAT, false, Names::Nothing},
    {"Accuracy", EntryType::FLOAT, true, Names::Nothing},
    {"Recoil", EntryType::FLOAT, true, Names::Nothing},
    {"Shake", EntryType::FLOAT, true, Names::Nothing},
    {"Ammo", EntryType::INT, true, Names::Nothing},
    {"UnlimitedAmmo", EntryType::BOOL, true, Names::Nothing},
    {"MuzzleFlash", EntryType::STRING, true, Names::MuzzleFlash},
    {"Shell", EntryType::STRING, true, Names::Shell},
    {"Sound", EntryType::STRING, true, Names::WeaponSound},
};

// The explosives' record fills itself by field name; only the sound is a
// name, and the kind itself is the projectile thrown.
constexpr KeyRule kExplosiveKeys[] = {
    {"sound", EntryType::STRING, false, Names::WeaponSound},
};

// Lines and columns of the text, from 1.
class TextPlaces {
 public:
  // Stores views into the text, which must outlive this object. The "<=" keeps the empty line
  // after a final line break: "a" and a break give two lines, and an empty text gives one.
  explicit TextPlaces(std::string_view text) {
    for (std::size_t from = 0; from <= text.size();) {
      std::size_t end = text.find('\n', from);
      if (end == std::string_view::npos) end = text.size();
      lines_.push_back(text.substr(from, end - from));
      from = end + 1;
    }
  }

  // The line of the entry below "Set_Begin", or 0.
  int EntryLine(const std::string& set, const std::string& name) const {
    bool inSet = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string_view line = lines_[i];
      if (line.starts_with(set + "_Begin")) inSet = true;
      if (!inSet) continue;
      // The end of the set ends the search, so an entry of the same name in a later set is not
      // taken for this one.
      if (line.starts_with(set + "_End")) return 0;
      // A blank, tab or bracket must follow the name, so that a longer name with the same
      // beginning does not match.
      if (line.starts_with(name) && line.size() > name.size() &&
          (line[name.size()] == ' ' || line[name.size()] == '\t' || line[name.size()] == '[')) {
        return static_cast<int>(i) + 1;
      }
    }
    return 0;
  }

  // The column of the value of "#key:" on the line, or 1.
  int ValueColumn(int line, const std::string& key) const {
    if (line < 1) return 0;
    const std::string_view text = lines_[static_cast<std::size_t>(line) - 1];
    const std::size_t at = text.find("#" + key + ":");
    // In "Minigun #Rof:0.1" the mark is at index 8, and 8 + 3 + 2 + 1 gives column 14, the first
    // digit of the value.
    return at == std::string_view::npos ? 1 : static_cast<int>(at + key.size() + 2) + 1;
  }

 private:
  std::vector<std::string_view> lines_;
};

class NameCheck {
 public:
  NameCheck(const std::string& path, std::string_view text, const DataDictionary& shared)
      : tree_(path), places_(text), shared_(shared) {}

  // Checks every entry of one set until a problem turns up. A set that is absent or not a
  // dictionary passes. With namesProjectile the entry's own name must also be a projectile.
  std::optional<CheckProblem> Set(const char* set, std::span<const KeyRule> rules, bool namesProjectile) {
    const DicEntry* entries = shared_.Find(set);
    if (!entries || entries->type != EntryType::DICT) return std::nullopt;
    for (const auto& [name, entry] : entries->d()) {
      const int line = places_.EntryLine(set, name);
      const std::string where = std::string(set) + "/" + name;
      // Has to come before the rules, which read the entry as a dictionary.
      if (entry->type != EntryType::DICT) return Problem(line, 1, where + " is not a dictionary");
      if (namesProjectile && !HasEntry("Projectiles", name)) {
        return Problem(line, 1, where + ": the kind thrown names no Projectiles entry " + name);
      }
      for (const KeyRule& rule : rules) {
        if (auto problem = Key(where, line, entry->d(), rule)) return problem;
      }
    }
    return std::nullopt;
  }

 private:
  // Presence first, then type, then the name, since each test needs the one before it.
  std::optional<CheckProblem> Key(const std::string& where, int line, const DataDictionary& entry,
                                  const KeyRule& rule) {
    const DicEntry* value = entry.Find(rule.key);
    if (!value) {
      if (rule.required) return Problem(line, 1, where + ": the key " + rule.key + " is missing");
      // An explosive without a sound plays "Weapons/Default".
      if (rule.names == Names::WeaponSound) return Resolve(where, line, rule, "Default");
      return std::nullopt;
    }
    const int column = places_.ValueColumn(line, rule.key);
    if (value->type != rule.type) {
      return Problem(
          line, column,
          where + ": " + rule.key + ": " + EntryTypeName(rule.type) + " wanted, got " + EntryTypeName(value->type));
    }
    // The value has the rule's type at this point, so this also makes sure that s() is read from a
    // string only.
    if (rule.type != EntryType::STRING) return std::nullopt;
    return Resolve(where, line, rule, value->s());
  }

  // Builds the full name from the short one: "Minigun" as a model becomes
  // "Weapons/Minigun_Prefab", looked for on disk as "Prefabs/Weapons/Minigun_Prefab.prefab". The
  // name is a parameter because an absent sound comes in as "Default".
  std::optional<CheckProblem> Resolve(const std::string& where, int line, const KeyRule& rule,
                                      const std::string& name) {
    const int column = places_.ValueColumn(line, rule.key);
    const std::string what = where + ": " + rule.key + " " + name;
    switch (rule.names) {
      case Names::Nothing: return std::nullopt;
      case Names::WeaponModel:
        // "ModelAvailable" is accepted as it is, without a template of that name.
        if (name == "ModelAvailable" || tree_.HasTemplate("Weapons/" + name + "_Prefab")) return std::nullopt;
        return Problem(line, column, what + " names no template Weapons/" + name + "_Prefab");
      case Names::Projectile:
        if (HasEntry("Projectiles", name)) return std::nullopt;
        return Problem(line, column, what + " names no Projectiles entry");
      case Names::MuzzleFlash:
        if (tree_.HasTemplate("Effects/" + name + "MuzzleFlash_Prefab")) return std::nullopt;
        return Problem(line, column, what + " names no template Effects/" + name + "MuzzleFlash_Prefab");
      case Names::Shell:
        // "None" likewise needs no template.
        if (name == "None" || tree_.HasTemplate("Effects/" + name + "Shell_Prefab")) return std::nullopt;
        return Problem(line, column, what + " names no template Effects/" + name + "Shell_Prefab");
      case Names::WeaponSound:
        if (tree_.HasSound("Audio/SFX/Weapons/" + name + "_SFX")) return std::nullopt;
        return Problem(line, column, what + " names no sound recipe Audio/SFX/Weapons/" + name + "_SFX");
    }
    return std::nullopt;
  }

  // Asks only whether the name is there; the type of the entry found is not looked at.
  bool HasEntry(const char* set, const std::string& name) const {
    const DicEntry* entries = shared_.Find(set);
    return entries && entries->type == EntryType::DICT && entries->d().Contains(name);
  }

  // Drops the column when the line is unknown, so a place is never given by column alone.
  static std::optional<CheckProblem> Problem(int line, int column, std::string message) {
    return CheckProblem{line, line > 0 ? column : 0, std::move(message)};
  }

  AssetTree tree_;
  TextPlaces places_;
  const DataDictionary& shared_;
};

}  // namespace

std::optional<CheckProblem> CheckWeaponNames(const std::string& path, std::string_view text,
                                             const DataDictionary& shared) {
  // One check serves both sets, so the recipes are read at most once per call.
  NameCheck check(path, text, shared);
  if (auto problem = check.Set("Weapons", kWeaponKeys, false)) return problem;
  return check.Set("Explosives", kExplosiveKeys, true);
}

}  // namespace gorvak::datatool
