#include "Checkers.h"
#include "ArmourNames.h"
#include "BossChecks.h"
#include "AircraftChecks.h"
#include "ShotNames.h"
#include "DestructibleNames.h"
#include "VehicleNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/Data.h"
#include "camera/CameraData.h"
#include "camera/CameraMouseSettings.h"
#include "camera/CameraSettingsFollow.h"
#include "characters/CharacterData.h"
#include "characters/CharacterManager.h"
#include "data/DataError.h"
#include "missions/MissionData.h"
#include "interface/MapIconData.h"
#include "missions/PickUpData.h"
#include "missions/SpawnerData.h"
#include "weapons/AreaDamageData.h"
#include "weapons/ExplosionData.h"
#include "weapons/ImpactData.h"
#include "weapons/ProjectileData.h"
#include "vehicles/DestructibleData.h"
#include "vehicles/MammothTankData.h"
#include "vehicles/TurretData.h"
#include "vehicles/VehicleData.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "interface/KLocalization.h"
#include "platform/animation/ClipFile.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/FigureDescription.h"
#include "platform/app/HostServices.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/core/TextProblem.h"
#include "platform/input/InputConfig.h"
#include "platform/resources/ContentCheck.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Font.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/TextureFile.h"
#include "platform/ui/Utf8.h"
#include "startup/GameClasses.h"
#include "vehicles/ApacheData.h"
#include "vehicles/F22Data.h"
#include "vehicles/HelicopterData.h"
#include "WeaponNames.h"

namespace gorvak::datatool {

// The dictionary is thrown away; only whether the text loads matters. Callers that load the text
// again rely on this having passed, because they do not catch the loader's exception.
std::optional<CheckProblem> CheckDataText(std::string_view contents) {
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(StripUtf8Bom(contents), dictionary);
  } catch (const DataFormatError& error) {
    return CheckProblem{error.line(), error.column(), error.what()};
  }
  return std::nullopt;
}

// Finds the first line that starts with the key, counted from 1, or gives 0. The key must be
// followed by a blank, a carriage return or the end of the line, so "Mission" does not match a
// line starting with "Missions".
int LineOfKey(std::string_view contents, const std::string& key) {
  int number = 1;
  for (std::size_t from = 0; from <= contents.size(); ++number) {
    std::size_t end = contents.find('\n', from);
    if (end == std::string_view::npos) end = contents.size();
    const std::string_view line = contents.substr(from, end - from);
    if (line.starts_with(key) && (line.size() == key.size() || line[key.size()] == ' ' || line[key.size()] == '\t' ||
                                  line[key.size()] == '\r')) {
      return number;
    }
    from = end + 1;
  }
  return 0;
}

namespace {

CheckProblem AtKey(std::string_view contents, const FieldProblem& problem) {
  const int line = LineOfKey(contents, problem.key);
  return CheckProblem{line, line > 0 ? 1 : 0, problem.message};
}

// The line of an entry of a set ("Near" below "Cameras_Begin"), or 0.
int LineOfEntry(std::string_view contents, const std::string& set, const std::string& name) {
  // The search starts below the set's opening line because the same entry name may also appear
  // earlier, in another set.
  const int begin = LineOfKey(contents, set + "_Begin");
  if (begin == 0) return 0;
  int number = 1;
  for (std::size_t from = 0; from <= contents.size(); ++number) {
    std::size_t end = contents.find('\n', from);
    if (end == std::string_view::npos) end = contents.size();
    const std::string_view line = contents.substr(from, end - from);
    // The size test comes before the character after the name is read. That character must be a
    // blank or "[", so "Near" does not match "NearLeft".
    if (number > begin && line.starts_with(name) && line.size() > name.size() &&
        (line[name.size()] == ' ' || line[name.size()] == '\t' || line[name.size()] == '[')) {
      return number;
    }
    from = end + 1;
  }
  return 0;
}

// Appends to the caller's list instead of returning one, so that an entry can be checked against
// several tables in turn.
template <class R>
void AddProblems(std::vector<FieldProblem>& problems, const FieldTable<R>& table, const DataDictionary& entry) {
  for (FieldProblem& problem : CheckPresentFields(table, entry)) problems.push_back(std::move(problem));
}

// The sets of the shared data that fill records, each with the tables of the
// records its entries fill.
struct RecordSet {
  const char* set;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*check)(std::vector<FieldProblem>& problems, const DataDictionary& entry);
};
// The sets are checked in this order and the first problem ends the check, so the order of rows
// decides which fault is shown. A set listed here is also known to hold only dictionaries once the
// loop has passed, which later checks build on.
const RecordSet kRecordSets[] = {
    {"Characters",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, CharacterData::DataFields(), e); }},
    {"Cameras",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) {
       // A camera's entry fills two records, so its keys are held against both tables.
       AddProblems(p, CameraData::DataFields(), e);
       AddProblems(p, CameraSettingsFollow::DataFields(), e);
     }},
    {"CameraMouseSettings",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, CameraMouseSettings::DataFields(), e); }},
    {"Missions", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, MissionData::DataFields(), e); }},
    {"Spawners", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, SpawnerData::DataFields(), e); }},
    {"Projectiles",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, ProjectileData::DataFields(), e); }},
    {"Impacts", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, ImpactData::DataFields(), e); }},
    {"Explosions",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, ExplosionData::DataFields(), e); }},
    {"AreaDamage",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, AreaDamageData::DataFields(), e); }},
    {"PickUps", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, PickUpData::DataFields(), e); }},
    {"MapIcons", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, MapIconData::DataFields(), e); }},
    {"Destructibles",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, DestructibleData::DataFields(), e); }},
    // The heavy tank's record holds every key a tank's gun has, and its launcher's.
    {"TankSettings",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, MammothTankData::DataFields(), e); }},
    {"TurretSettings",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, TurretData::DataFields(), e); }},
    // Aircraft: a gunship's and an attack helicopter's entries share the set.
    {"HelicopterSettings",
     [](std::vector<FieldProblem>& p, const DataDictionary& e) {
       // The presence of the key decides, whatever its value: an entry with "projectile2" is held
       // against the attack helicopter's table, one without it against the general one.
       if (e.Contains("projectile2")) {
         AddProblems(p, ApacheData::DataFields(), e);
       } else {
         AddProblems(p, HelicopterData::DataFields(), e);
       }
     }},
    {"PlaneSettings", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, F22Data::DataFields(), e); }},
    {"Vehicles", [](std::vector<FieldProblem>& p, const DataDictionary& e) { AddProblems(p, VehicleData::DataFields(), e); }},
};

}  // namespace

// Files name component classes and templates: the game's tables must be
// filled before the first of them is read.
void RegisterContentClassesOnce() {
  // The initialiser of a local static runs once, so every checker may call this freely and the
  // classes are not registered twice.
  static const bool registered = [] {
    RegisterHostClasses();
    RegisterGameClasses();
    ContentFiles::InstallTemplateLoader();
    return true;
  }();
  (void)registered;
}

namespace {

// The powers the hero can have; "None" is none.
constexpr const char* kPowers[] = {"None", "FastMo", "SlowMo", "SuperJump"};

// The column at which the value of "#key:" starts on a line, or 1.
int ColumnOfValue(std::string_view contents, int line, const std::string& key) {
  // Walks to the start of the wanted line by skipping one line break for each line before it. If
  // the text has fewer lines, the column is 1.
  std::size_t from = 0;
  for (int number = 1; number < line && from != std::string_view::npos; ++number) {
    from = contents.find('\n', from);
    if (from != std::string_view::npos) ++from;
  }
  if (from == std::string_view::npos) return 1;
  const std::size_t end = contents.find('\n', from);
  const std::string_view text = contents.substr(from, end == std::string_view::npos ? end : end - from);
  const std::size_t at = text.find("#" + key + ":");
  // One is added for "#", one for ":" and one because columns count from 1. With "#weapon:" at
  // index 10 the value starts at column 10 + 6 + 3 = 19.
  return at == std::string_view::npos ? 1 : static_cast<int>(at + key.size() + 3);
}

// A set that is missing or is no dictionary contains nothing, so each name looked up in it is
// reported.
bool InSet(const DataDictionary& shared, const char* set, const std::string& name) {
  const DicEntry* entries = shared.Find(set);
  return entries && entries->type == EntryType::DICT && entries->d().Contains(name);
}

// What a character's entry names that points nowhere: its weapon,
// explosive, power, AI set, spawners, pickups and template.
std::optional<CheckProblem> CheckCharacterNames(const std::string& path, std::string_view contents,
                                                const DataDictionary& shared) {
  const DicEntry* characters = shared.Find("Characters");
  if (!characters || characters->type != EntryType::DICT) return std::nullopt;
  // Must come before the registry is asked for a class below; with an empty registry no class
  // would be found and the template check would be skipped without a word.
  RegisterContentClassesOnce();
  const std::filesystem::path tree = ResourceStore::AssetTreeOf(path);
  // Data that lies outside an asset tree has no Prefabs folder beside it; its names are still
  // checked, but its templates are not.
  const bool templatesBeside = std::filesystem::is_directory(tree / "Prefabs");
  const CharacterManager classes;
  for (const auto& item : characters->d()) {
    // Named, not bound: a lambda below captures it, which clang refuses for
    // a structured binding.
    const std::string& type = item.first;
    // Read as a dictionary without a test, which holds because the record check in
    // CheckSharedDataFile has already refused other entries.
    const DataDictionary& record = item.second->d();
    const int line = LineOfEntry(contents, "Characters", type);
    // A structured binding cannot be captured by every compiler.
    const std::string& typeName = type;
    const auto problem = [&](const std::string& key, const std::string& name, const std::string& where) {
      return CheckProblem{line, line > 0 ? ColumnOfValue(contents, line, key) : 0,
                          "Characters/" + typeName + ": " + key + " " + name + " " + where};
    };
    // A key that is absent or of another type reads as an empty string, which the checks of
    // weapon, explosive, power and AIData pass over.
    const auto text = [&](const char* key) -> std::string {
      const DicEntry* value = record.Find(key);
      return value && value->type == EntryType::STRING ? value->s() : std::string();
    };
    const auto names = [&](const char* key) {
      const DicEntry* value = record.Find(key);
      return value && value->type == EntryType::LIST ? StringListFromEntry(*value) : std::vector<std::string>{};
    };
    // Unlike the explosive and the AI set, a weapon has no "None": that word would have to be an
    // entry of Weapons.
    if (const std::string weapon = text("weapon"); !weapon.empty() && !InSet(shared, "Weapons", weapon)) {
      return problem("weapon", weapon, "is not in Weapons");
    }
    if (const std::string explosive = text("explosive");
        !explosive.empty() && explosive != "None" && !InSet(shared, "Explosives", explosive)) {
      return problem("explosive", explosive, "is not in Explosives");
    }
    if (const std::string power = text("power");
        !power.empty() && std::find(std::begin(kPowers), std::end(kPowers), power) == std::end(kPowers)) {
      return problem("power", power, "is no power (None, FastMo, SlowMo or SuperJump)");
    }
    if (const std::string ai = text("AIData"); !ai.empty() && ai != "None" && !InSet(shared, "CharactersAIData", ai)) {
      return problem("AIData", ai, "is not in CharactersAIData");
    }
    for (const std::string& spawner : names("spawners")) {
      // "None" and "Random" are accepted as they stand and need no entry in Spawners.
      if (spawner != "None" && spawner != "Random" && !InSet(shared, "Spawners", spawner)) {
        return problem("spawners", spawner, "is not in Spawners");
      }
    }
    for (const std::string& pickUp : names("pickUps")) {
      if (!InSet(shared, "PickUps", pickUp)) return problem("pickUps", pickUp, "is not in PickUps");
    }
    // The template, for the classes this game has, when the data lies in an
    // asset tree with its templates.
    const CharacterManager::CharacterClass* row = classes.FindClass(type);
    const std::string prefab = text("prefab");
    if (templatesBeside && row && ComponentRegistry::Find(row->className)) {
      // The folder is joined to the name without a separator, so it has to bring its own slash:
      // folder "Enemies/" and prefab "Guard" give "Prefabs/Enemies/Guard_Prefab", to which the
      // template extension is added for the file.
      const std::string resource = "Prefabs/" + row->folder + prefab + "_Prefab";
      if (!std::filesystem::is_regular_file(tree / (resource + std::string(ContentFiles::kTemplateExtension)))) {
        return problem("prefab", prefab, "has no template " + resource);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckProblem> CheckSharedDataFile(const std::string& path, std::string_view contents) {
  // Has to pass first: the load below stands outside any try block, so a format error there would
  // leave this function as an exception.
  if (auto problem = CheckDataText(contents)) return problem;
  const std::string_view text = StripUtf8Bom(contents);
  DataDictionary shared;
  TextLoader::LoadText(text, shared);
  for (const RecordSet& recordSet : kRecordSets) {
    const DicEntry* set = shared.Find(recordSet.set);
    // A set that is absent is no fault here, only one of the wrong type is.
    if (!set) continue;
    if (set->type != EntryType::DICT) {
      return CheckProblem{LineOfKey(text, recordSet.set), 1, std::string(recordSet.set) + " is not a set"};
    }
    for (const auto& [name, entry] : set->d()) {
      const int line = LineOfEntry(text, recordSet.set, name);
      const std::string where = std::string(recordSet.set) + "/" + name;
      if (entry->type != EntryType::DICT) return CheckProblem{line, line > 0 ? 1 : 0, where + " is not a dictionary"};
      std::vector<FieldProblem> problems;
      recordSet.check(problems, entry->d());
      // Only the first problem of an entry is shown, at the entry's line and not at the key's,
      // with the set and the entry named in front.
      if (!problems.empty()) return CheckProblem{line, line > 0 ? 1 : 0, where + ": " + problems.front().message};
    }
  }
  // The weapons' own names first: the characters name weapons.
  if (auto problem = CheckShotNames(path, text, shared)) return problem;
  if (auto problem = CheckWeaponNames(path, text, shared)) return problem;
  if (auto problem = CheckDestructibleNames(text, shared)) return problem;
  if (auto problem = CheckCharacterNames(path, text, shared)) return problem;
  // The vehicles' templates are read, so the component classes must be known.
  RegisterContentClassesOnce();
  if (auto problem = CheckArmourNames(path, text, shared)) return problem;
  if (auto problem = CheckVehicleNames(path, text, shared)) return problem;
  if (auto problem = CheckVehicleNames(path, text, shared)) return problem;
  return CheckAircraftSettings(path, text, shared);
}

std::optional<CheckProblem> CheckGlobalsFile(const std::string&, std::string_view contents) {
  if (auto problem = CheckDataText(contents)) return problem;
  DataDictionary globals;
  TextLoader::LoadText(StripUtf8Bom(contents), globals);
  // The loop is only a short way to the first problem: its body returns at once, and an empty list
  // falls through to the next table.
  for (const FieldProblem& problem : CheckFields(Data::DataFields(), globals)) return AtKey(contents, problem);
  for (const FieldProblem& problem : CheckFields(GameData::DataFields(), globals)) return AtKey(contents, problem);
  const DicEntry* medals = globals.Find("MedalProgression");
  if (!medals) return CheckProblem{0, 0, "the key MedalProgression is missing"};
  if (medals->type != EntryType::DICT) {
    return AtKey(contents, {"MedalProgression", std::string("MedalProgression: DICT wanted, got ") +
                                                    EntryTypeName(medals->type)});
  }
  return std::nullopt;
}

namespace {


// The shared path of templates, scenes and materials. The classes are registered first because
// reading such a file looks up components by name.
std::optional<CheckProblem> CheckContent(const std::string& path, std::string_view contents, ContentKind kind) {
  RegisterContentClassesOnce();
  if (const auto error = CheckContentFile(path, contents, kind)) {
    return CheckProblem{error->line(), error->column(), error->message()};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckProblem> CheckTemplateFile(const std::string& path, std::string_view contents) {
  auto problem = CheckContent(path, contents, ContentKind::Template);
  // Runs only on a template that reads without a problem, and its findings do not make the file
  // fail.
  if (!problem) WarnOfLevelDestructibles(path, contents);
  if (problem) return problem;
  return CheckAircraftTemplate(path, contents);
}

std::optional<CheckProblem> CheckSceneFile(const std::string& path, std::string_view contents) {
  // Must come before the boss check, which drops a scene it cannot read without reporting it. This
  // check is the one that tells of such a fault.
  if (auto problem = CheckContent(path, contents, ContentKind::Scene)) return problem;
  if (auto problem = CheckBossScripts(path, contents)) return problem;
  return CheckVehicleHolders(path, contents);
}

std::optional<CheckProblem> CheckPhysicMaterialFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::PhysicMaterial);
}

std::optional<CheckProblem> CheckMaterialFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::Material);
}

namespace {

// The line readers put the line in their fault, not the column; a fault of
// the whole file (no layer at all, an unreadable file) has line 0.
CheckProblem FromTextError(const TextError& error) {
  return CheckProblem{error.line(), error.line() > 0 ? 1 : 0, error.message()};
}

// A FileChecker gives one problem, so of a reader's whole list only the first is passed on.
std::optional<CheckProblem> FirstOf(const std::vector<TextProblem>& problems) {
  if (problems.empty()) return std::nullopt;
  return CheckProblem{problems.front().line, problems.front().column, problems.front().message};
}

// The file name without folders and its last extension: "Animations/Walk.clip" gives "Walk", which
// the parsers get as the name of what they read.
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The game loads a figure's controller from ../Controllers when it builds
// the figure, by the asset tree's path rules.
std::optional<CheckProblem> CheckFigureController(const std::string& path, const FigureDescription& figure) {
  try {
    // The result is not needed; the call is made because it throws when the controller cannot be
    // found.
    FigureControllerFile(figure, path);
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::string LowerExtension(const std::string& path) {
  std::string extension;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot counts only after the last slash, so "v1.2/readme" has no extension, while "Icon.PNG"
  // gives ".png".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    extension = path.substr(dot);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  return extension;
}

std::optional<CheckProblem> CheckDataFile(const std::string&, std::string_view contents) {
  return CheckDataText(contents);
}

}  // namespace

std::optional<CheckProblem> CheckClipFile(const std::string& path, std::string_view contents) {
  try {
    ParseClip(contents, path, Stem(path));
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckControllerFile(const std::string& path, std::string_view contents) {
  try {
    ParseController(contents, path);
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckFigureFile(const std::string& path, std::string_view contents) {
  try {
    const FigureDescription figure = ParseFigure(contents, path, Stem(path));
    // A figure may name no controller, and then there is nothing to look up. The lookup waits
    // until the figure has parsed, as it needs the parsed name.
    if (!figure.controller.empty()) return CheckFigureController(path, figure);
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckSoundRecipeFile(const std::string& path, std::string_view contents) {
  try {
    ParseSoundRecipes(contents, path);
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckInputConfigFile(const std::string& path, std::string_view contents) {
  try {
    InputConfig::Parse(contents, path);
  } catch (const TextError& error) {
    return FromTextError(error);
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckLocalizationFile(const std::string&, std::string_view contents) {
  // This reader collects its problems in a list instead of throwing, so there is no exception to
  // translate.
  return FirstOf(KLocalization::Read(contents).problems);
}

std::optional<CheckProblem> CheckSpriteSheetFile(const std::string&, std::string_view contents) {
  std::vector<TextProblem> problems;
  SpriteSheet::Build(contents, problems);
  return FirstOf(problems);
}

// The contents are left unused: the picture is decoded from the path, so the file has to exist on
// disk. The same goes for a font.
std::optional<CheckProblem> CheckPictureFile(const std::string& path, std::string_view) {
  std::string problem;
  if (DecodeTextureFile(path, problem)) return std::nullopt;
  // The loader's message starts with the file, which the check prints anyway.
  const std::string prefix = path + ": ";
  if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
  return CheckProblem{0, 0, problem};
}

std::optional<CheckProblem> CheckFontFile(const std::string& path, std::string_view) {
  try {
    // Building the font is the whole test; the object is dropped at once. A failure is caught as
    // std::exception, which has no line, so the problem belongs to the whole file.
    Font font(path);
  } catch (const std::exception& error) {
    std::string problem = error.what();
    // The reader's message starts with the file, which the check prints anyway.
    const std::string prefix = path + ": ";
    if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
    return CheckProblem{0, 0, problem};
  }
  return std::nullopt;
}

std::optional<CheckProblem> CheckLicenceFile(const std::string&, std::string_view contents) {
  // A file of nothing but blanks and line breaks counts as empty. This is tested first because the
  // loop below would find no fault in it.
  if (contents.find_first_not_of(" \t\r\n") == std::string_view::npos) return CheckProblem{0, 0, "an empty licence"};
  int number = 0;
  for (std::size_t start = 0; start < contents.size();) {
    // The last line may lack a line break; find then gives npos, and the minimum turns it into the
    // end of the text.
    const std::size_t end = std::min(contents.find('\n', start), contents.size());
    const std::string_view line = contents.substr(start, end - start);
    ++number;
    const std::vector<char32_t> letters = DecodeUtf8(line);
    // U+FFFD is the character that stands for undecodable bytes. A file that really contains that
    // character is refused too, as is one with a zero character.
    const auto bad = std::find_if(letters.begin(), letters.end(), [](char32_t c) { return c == 0 || c == 0xFFFD; });
    if (bad != letters.end()) {
      // The column counts decoded characters, not bytes, so a two-byte letter before the fault
      // moves it by one.
      return CheckProblem{number, int(bad - letters.begin()) + 1, "a licence is plain UTF-8 text"};
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The table is built at the first call and lives until the program ends, so references and
// pointers to its rows stay valid. The second value of a row is the start of a path and need not
// be a folder: "SharedData" matches "SharedData.txt", and an empty one matches every path.
const std::vector<FileChecker>& Checkers() {
  // A row per kind of file. Kinds that share an extension are told apart by
  // the folder below assets/ they lie in.
  static const std::vector<FileChecker> table = {
      {"data", "", {".txt"}, CheckDataFile},
      {"globals", "Texts/Globals", {".txt"}, CheckGlobalsFile},
      {"shareddata", "SharedData", {".txt"}, CheckSharedDataFile},
      {"template", "", {".prefab"}, CheckTemplateFile},
      {"scene", "", {".scene"}, CheckSceneFile},
      {"physicmaterial", "", {".physicmaterial"}, CheckPhysicMaterialFile},
      {"material", "", {".material"}, CheckMaterialFile},
      {"clip", "", {".clip"}, CheckClipFile},
      {"controller", "", {".controller"}, CheckControllerFile},
      {"figure", "", {".figure"}, CheckFigureFile},
      {"soundrecipe", "Audio/Recipes/", {".txt"}, CheckSoundRecipeFile},
      {"input", "Input/", {".txt"}, CheckInputConfigFile},
      {"localization", "Localization/", {".txt"}, CheckLocalizationFile},
      {"spritesheet", "Sprites/", {".txt"}, CheckSpriteSheetFile},
      {"picture", "", {".png"}, CheckPictureFile},
      {"font", "", {".ttf"}, CheckFontFile},
      {"licence", "Fonts/", {".txt"}, CheckLicenceFile},
  };
  return table;
}

std::string PathBelowAssets(const std::string& path) {
  constexpr std::string_view kAssets = "assets/";
  // Searches from the end, so the innermost assets folder counts:
  // "assets/old/assets/Input/Keys.txt" gives "Input/Keys.txt". A match inside a longer name, as in
  // "myassets/", is passed over.
  for (std::size_t at = path.rfind(kAssets); at != std::string::npos; at = path.rfind(kAssets, at - 1)) {
    if (at == 0 || path[at - 1] == '/') return path.substr(at + kAssets.size());
  }
  return path.starts_with("./") ? path.substr(2) : path;
}

const FileChecker& CheckerForPath(const std::string& path) {
  const std::string extension = LowerExtension(path);
  // A path matches a row if any of these names starts with the row's folder. The bare file name
  // joins them only outside an assets tree; inside one it would let a file called "SharedData.txt"
  // in some subfolder pass for the shared data.
  std::vector<std::string> names = {PathBelowAssets(path)};
  // A copy outside any assets/ tree (an overlay, a modder's scratch file)
  // still goes by its own name: "/tmp/mod/SharedData.txt" is shared data.
  const bool inAssetsTree = path.starts_with("assets/") || path.find("/assets/") != std::string::npos;
  if (!inAssetsTree) names.push_back(std::filesystem::path(path).filename().string());
  const FileChecker* best = nullptr;
  for (const FileChecker& checker : Checkers()) {
    const bool hasExtension =
        std::find(checker.extensions.begin(), checker.extensions.end(), extension) != checker.extensions.end();
    const bool inFolder = std::any_of(names.begin(), names.end(),
                                      [&](const std::string& name) { return name.starts_with(checker.folder); });
    if (!hasExtension || !inFolder) continue;
    // The longest matching folder wins: "assets/Input/Keys.txt" fits both "data" with an empty
    // folder and "input" with "Input/", and goes to "input". Between equal lengths the earlier row
    // stays.
    if (!best || checker.folder.size() > best->folder.size()) best = &checker;
  }
  // An extension that no row has is checked as plain data. The result is dereferenced without a
  // test, so the table must keep its "data" row.
  return best ? *best : *CheckerByKind("data");
}

// Gives null for a kind that is not in the table, so a caller with a kind from outside has to test
// the result.
const FileChecker* CheckerByKind(std::string_view kind) {
  for (const FileChecker& checker : Checkers()) {
    if (checker.kind == kind) return &checker;
  }
  return nullptr;
}

}  // namespace gorvak::datatool
