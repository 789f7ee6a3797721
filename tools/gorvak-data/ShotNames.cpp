/*
 * Checks that what the shared data says about projectiles, impacts, explosions and area damage
 * names things that exist: entries of other sets, flight behaviours, template files and sound
 * recipes. CheckShotNames builds a ShotNameCheck, whose constructor finds the assets folder and
 * collects the recipe names, and Run then calls the checks in turn. A check hands its problem to
 * Fail and returns, and Run stops at the first one. When no assets folder is found beside the data
 * file, template and sound names are not checked, but names between sets still are.
 */
#include "ShotNames.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "weapons/ProjectileKinds.h"

namespace gorvak::datatool {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNone = "None";

// What the checks read: the text for places, the sets, and the asset files.
class ShotNameCheck {
 public:
  ShotNameCheck(const std::string& path, std::string_view text, const DataDictionary& shared)
      : text_(text), shared_(shared) {
    const fs::path root = fs::path(path).parent_path();
    // The data file's folder counts as the assets folder only when it has a Prefabs folder, so a
    // copy of the file elsewhere is not failed for every template.
    assets_ = fs::is_directory(root / "Prefabs") ? std::optional<fs::path>(root) : std::nullopt;
    if (assets_) ReadRecipes();
  }

  std::optional<CheckProblem> Run() {
    // Required goes first. Once it has passed, the Projectiles, Impacts, Explosions and AreaDamage
    // sets are known to exist, and later checks can blame the name instead of the set.
    for (const auto& check : {&ShotNameCheck::Required, &ShotNameCheck::Projectiles, &ShotNameCheck::Effects,
                              &ShotNameCheck::AreaDamage, &ShotNameCheck::ImpactsOfTargets}) {
      (this->*check)();
      if (problem_) return problem_;
    }
    return std::nullopt;
  }

 private:
  // Null for a set that is missing or is no dictionary.
  const DataDictionary* Set(std::string_view name) const {
    const DicEntry* set = shared_.Find(name);
    return set && set->type == EntryType::DICT ? &set->d() : nullptr;
  }
  bool HasEntry(std::string_view set, const std::string& name) const {
    const DataDictionary* entries = Set(set);
    return entries && entries->Contains(name);
  }
  // A value of another type counts as missing and gives the fallback.
  static std::string String(const DataDictionary& entry, const char* key, std::string fallback) {
    const DicEntry* value = entry.Find(key);
    return value && value->type == EntryType::STRING ? value->s() : fallback;
  }
  // A whole number is not taken for a float here: it gives nothing, and the range checks pass over
  // it.
  static std::optional<float> Float(const DataDictionary& entry, const char* key) {
    const DicEntry* value = entry.Find(key);
    if (!value || value->type != EntryType::FLOAT) return std::nullopt;
    return value->f();
  }

  // The line of an entry of a set and the column of one of its keys' values.
  CheckProblem At(const std::string& set, const std::string& entry, const char* key, std::string message) const {
    // The search starts at the set's own marker and ends at its _End, since entry names can repeat
    // between sets: "AreaDamage" is a projectile and also a set.
    const std::size_t begin = text_.find(set + "_Begin");
    int line = 1 + static_cast<int>(std::count(text_.begin(),
                                               text_.begin() + static_cast<long>(std::min(begin, text_.size())), '\n'));
    int column = 1;
    std::size_t from = begin == std::string_view::npos ? 0 : text_.find('\n', begin);
    while (from != std::string_view::npos && from < text_.size()) {
      ++line;
      const std::size_t end = std::min(text_.find('\n', from + 1), text_.size());
      const std::string_view row = text_.substr(from + 1, end - from - 1);
      if (row.starts_with(entry + " ") || row.starts_with(entry + "[") || row.starts_with(entry + "\t")) {
        const std::string marker = key ? std::string("#") + key + ":" : std::string();
        const std::size_t at = key ? row.find(marker) : std::string_view::npos;
        // In the row "Grenade #lifetime:0" the marker starts at offset 8 and is 10 long, so the
        // value is at column 19.
        column = at == std::string_view::npos ? 1 : static_cast<int>(at + marker.size()) + 1;
        return CheckProblem{line, column, set + "/" + entry + ": " + message};
      }
      if (row.starts_with(set + "_End")) break;
      from = end;
    }
    return CheckProblem{0, 0, set + "/" + entry + ": " + message};
  }
  // Keeps the first problem; a later one is dropped.
  void Fail(CheckProblem problem) {
    if (!problem_) problem_ = std::move(problem);
  }

  // Reads the files directly in the recipe folder, not those in folders below it. Without the
  // folder the list stays empty, and each sound named in the data is then reported.
  void ReadRecipes() {
    const fs::path folder = *assets_ / "Audio" / "Recipes";
    if (!fs::is_directory(folder)) return;
    for (const auto& file : fs::directory_iterator(folder)) {
      std::ifstream in(file.path());
      std::string line;
      while (std::getline(in, line)) {
        if (!line.starts_with("sound \"")) continue;
        // The text before the name, sound, a space and a quote, is 7 characters long, so the name
        // runs from offset 7 to the closing quote. A line without that quote adds nothing.
        const std::size_t end = line.find('"', 7);
        if (end != std::string::npos) sounds_.insert(line.substr(7, end - 7));
      }
    }
  }
  // The path is given without its extension, below Prefabs. With no assets folder every template
  // counts as present.
  bool HasTemplate(const std::string& path) const {
    return !assets_ || fs::exists(*assets_ / "Prefabs" / (path + ".prefab"));
  }
  // The sounds a data name plays, or a message why it plays none.
  std::optional<std::string> MissingSound(const std::string& folder, const std::string& name) const {
    if (!assets_) return std::nullopt;
    std::vector<std::string> played;
    // A name without "_" is one sound. "Boom_4" stands for Boom1, Boom2 and Boom3, and for the
    // folder "Effects" the first needs the recipe Audio/SFX/Effects/Boom1_SFX. The split is at the
    // first "_", so "Big_Boom_4" fails: "Boom_4" is not a number.
    const std::size_t split = name.find('_');
    if (split == std::string::npos) {
      played.push_back(name);
    } else {
      const std::string count = name.substr(split + 1);
      if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) {
        return "the sound " + name + " needs a whole number of variants after its \"_\"";
      }
      const int variants = std::stoi(count);
      // A count of 1 or 0 would leave the list empty, and the name would pass without playing a
      // sound.
      if (variants < 2)
        return "the sound " + name + " needs 2 or more after its \"_\" (Name_N plays Name1 to Name(N-1))";
      for (int variant = 1; variant < variants; ++variant)
        played.push_back(name.substr(0, split) + std::to_string(variant));
    }
    for (const std::string& sound : played) {
      const std::string recipe = "Audio/SFX/" + folder + "/" + sound + "_SFX";
      if (!sounds_.contains(recipe)) return "the sound " + name + " needs the recipe " + recipe;
    }
    return std::nullopt;
  }

  // The entries the game itself names.
  void Required() {
    struct Need {
      const char* set;
      std::vector<std::string> names;
    };
    const Need needs[] = {
        {"Projectiles", {"AreaDamage", "Grenade"}},
        {"Impacts", {"EnemyHitLQ", "EnemyHitSmall", "EnemyHitMedium", "EnemyHitLarge", "EnemyDie", "RicochetConcrete"}},
        {"Explosions", {"Default", "DefaultSmall", "DefaultMedium"}},
        {"AreaDamage", {"Small", "Large"}},
    };
    for (const Need& need : needs) {
      for (const std::string& name : need.names) {
        if (HasEntry(need.set, name)) continue;
        const std::size_t begin = text_.find(std::string(need.set) + "_Begin");
        // A missing entry has no row of its own, so the problem points at the line where its set
        // begins, or at 0:0 when the text has no such set.
        const int line =
            begin == std::string_view::npos
                ? 0
                : 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<long>(begin), '\n'));
        return Fail(CheckProblem{line, line > 0 ? 1 : 0, std::string(need.set) + " needs the entry " + name});
      }
    }
  }

  void Projectiles() {
    const DataDictionary* projectiles = Set("Projectiles");
    if (!projectiles) return;
    for (const auto& [kind, value] : *projectiles) {
      // The "AreaDamage" kind is left out of all the checks below, so it needs neither a behaviour
      // nor a template.
      if (value->type != EntryType::DICT || kind == "AreaDamage") continue;
      const DataDictionary& entry = value->d();
      if (!ProjectileKinds::ForKind(kind)) return Fail(At("Projectiles", kind, nullptr, "no behaviour flies " + kind));
      // The fallback is empty, not "None": a projectile without a prefab is looked up as
      // Projectiles/_Prefab and reported when that file does not exist.
      const std::string prefab = String(entry, "prefab", "");
      if (!HasTemplate("Projectiles/" + prefab + "_Prefab")) {
        return Fail(At("Projectiles", kind, "prefab",
                       "prefab " + prefab + " names no template Prefabs/Projectiles/" + prefab + "_Prefab"));
      }
      // Both references may be left out, which reads as "None".
      for (const auto& [key, set] : {std::pair{"explosion", "Explosions"}, std::pair{"areaDamage", "AreaDamage"}}) {
        const std::string name = String(entry, key, std::string(kNone));
        if (name != kNone && !HasEntry(set, name)) {
          return Fail(At("Projectiles", kind, key, std::string(key) + " " + name + " names no " + set + " entry"));
        }
      }
      // A missing lifetime passes; 0 or less does not.
      if (const auto life = Float(entry, "lifetime"); life && *life <= 0.0f) {
        return Fail(At("Projectiles", kind, "lifetime", "lifetime must be above 0"));
      }
    }
  }

  void Effects() {
    for (const char* set : {"Impacts", "Explosions"}) {
      const DataDictionary* entries = Set(set);
      if (!entries) continue;
      for (const auto& [name, value] : *entries) {
        if (value->type != EntryType::DICT) continue;
        const DataDictionary& entry = value->d();
        // Unlike a projectile, an effect may have no prefab and no sound.
        const std::string prefab = String(entry, "prefab", std::string(kNone));
        if (prefab != kNone && !HasTemplate("Effects/" + prefab + "_Prefab")) {
          return Fail(
              At(set, name, "prefab", "prefab " + prefab + " names no template Prefabs/Effects/" + prefab + "_Prefab"));
        }
        const std::string sound = String(entry, "sound", std::string(kNone));
        if (sound != kNone) {
          if (const auto missing = MissingSound("Effects", sound)) return Fail(At(set, name, "sound", *missing));
        }
        const auto range = Float(entry, "range");
        const auto shake = Float(entry, "shake");
        // A missing range counts like 0. A shake of 0 needs no range. If the row has no range key,
        // At gives column 1.
        if (shake && *shake > 0.0f && (!range || *range <= 0.0f)) {
          return Fail(At(set, name, "range", "a shake needs a range above 0"));
        }
      }
    }
  }

  void AreaDamage() {
    const DataDictionary* sets = Set("AreaDamage");
    if (!sets) return;
    for (const auto& [name, value] : *sets) {
      if (value->type != EntryType::DICT) continue;
      // The key has a capital T here, while that of a projectile is "lifetime".
      if (const auto life = Float(value->d(), "lifeTime"); life && *life <= 0.0f) {
        return Fail(At("AreaDamage", name, "lifeTime", "lifeTime must be above 0"));
      }
    }
  }

  void ImpactsOfTargets() {
    // Required does not ask for these two sets, so either may be missing.
    for (const char* set : {"Vehicles", "Destructibles"}) {
      const DataDictionary* entries = Set(set);
      if (!entries) continue;
      for (const auto& [name, value] : *entries) {
        if (value->type != EntryType::DICT) continue;
        const DicEntry* impact = value->d().Find("impact");
        if (!impact || impact->type != EntryType::STRING) continue;
        // An entry without an impact passes, but "None" is not exempt: it is looked up in Impacts
        // like another name.
        if (!HasEntry("Impacts", impact->s())) {
          return Fail(At(set, name, "impact", "impact " + impact->s() + " names no Impacts entry"));
        }
      }
    }
  }

  // The text and the dictionary belong to the caller and are not copied, so a check must not
  // outlive them.
  std::string_view text_;
  const DataDictionary& shared_;
  // Empty when the data file does not lie in an assets folder; this turns the file lookups off.
  std::optional<fs::path> assets_;
  // The names exactly as the recipe files quote them, filled once by ReadRecipes.
  std::set<std::string> sounds_;
  std::optional<CheckProblem> problem_;
};

}  // namespace

std::optional<CheckProblem> CheckShotNames(const std::string& path, std::string_view text,
                                           const DataDictionary& shared) {
  // The checker lives only for this call; the problem it returns has its own copy of the message.
  return ShotNameCheck(path, text, shared).Run();
}

}  // namespace gorvak::datatool
