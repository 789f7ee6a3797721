#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak::datatool {

// What a checker found wrong with a file: printed as
// "FILE:LINE:COLUMN: message" (line and column from 1; column 1 when the
// reader knows only the line; 0:0 when the problem has no place in the file,
// such as a picture that does not decode).
struct CheckProblem {
  int line = 0;
  int column = 0;
  std::string message;
};

// One kind of file `gorvak-data check` knows. A file goes to the row whose
// extension it has and whose folder (below assets/, "" for any) it lies in,
// the longest folder first; the data text checker takes every file no row
// claims.
struct FileChecker {
  std::string kind;                     // "data", ... (also the --as name)
  std::string folder;                   // below assets/, with the slash: "Input/"
  std::vector<std::string> extensions;  // lower case, with the dot: ".txt"
  // Checks a file by its path (for files that refer to others near them)
  // and its contents.
  std::function<std::optional<CheckProblem>(const std::string& path, std::string_view contents)> check;
};

const std::vector<FileChecker>& Checkers();
// The checker for a path by its folder and extension, or the data text checker.
const FileChecker& CheckerForPath(const std::string& path);
// The checker of that kind, or null.
const FileChecker* CheckerByKind(std::string_view kind);
// The part of a path below its last "assets/" folder ("Input/InputConfig.txt"),
// or the path itself when it names none (a check run inside assets/).
std::string PathBelowAssets(const std::string& path);

// The data text checker: parses the text with the game's reader.
std::optional<CheckProblem> CheckDataText(std::string_view contents);
// Files name component classes and templates: the game's tables are filled
// once, before the first of them is read.
void RegisterContentClassesOnce();
// The line on which a key of a data text is written, or 0.
int LineOfKey(std::string_view contents, const std::string& key);

// The globals text (Texts/Globals.txt): a data text that holds every key the
// game mirrors, each of its kind, and the "MedalProgression" dictionary.
std::optional<CheckProblem> CheckGlobalsFile(const std::string& path, std::string_view contents);

// The shared-data text (SharedData.txt): a data text whose sets that fill
// records ("Cameras", "CameraMouseSettings", "Missions") hold, for every key
// a record has, a value of the record's kind, and whose weapons and
// explosives name only things that exist (WeaponNames.h).
std::optional<CheckProblem> CheckSharedDataFile(const std::string& path, std::string_view contents);

// Template (".prefab"), scene (".scene"), physic material
// (".physicmaterial") and material (".material") files, read as the game reads
// them; the templates they copy come from the assets folder they lie in.
std::optional<CheckProblem> CheckTemplateFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckSceneFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckPhysicMaterialFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckMaterialFile(const std::string& path, std::string_view contents);

// Animation clips, controllers (with the clips of the folder they name) and
// figures (with the controller they name, in ../Controllers).
std::optional<CheckProblem> CheckClipFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckControllerFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckFigureFile(const std::string& path, std::string_view contents);

// Sound recipes (Audio/Recipes/), the input configuration (Input/), language
// files (Localization/) and sprite sheet descriptions (Sprites/); the last
// two report the first line the game would skip or draw in part.
std::optional<CheckProblem> CheckSoundRecipeFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckInputConfigFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckLocalizationFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckSpriteSheetFile(const std::string& path, std::string_view contents);

// Pictures (".png"), decoded by the game's image loader.
std::optional<CheckProblem> CheckPictureFile(const std::string& path, std::string_view contents);

// Fonts (".ttf"), read by the game's font reader, and the licence texts
// that ship beside them (Fonts/*.txt): plain UTF-8 text, not empty.
std::optional<CheckProblem> CheckFontFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckLicenceFile(const std::string& path, std::string_view contents);

}  // namespace gorvak::datatool
