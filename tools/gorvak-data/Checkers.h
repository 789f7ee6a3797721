#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak::datatool {

// What a checker found wrong with a file: printed as
// "FILE:LINE:COLUMN: message" (line and column from 1; 0 when the problem
// has no place in the file).
struct CheckProblem {
  int line = 0;
  int column = 0;
  std::string message;
};

// One kind of file `gorvak-data check` knows. The data text checker is the
// fallback for every file no other checker claims; later kinds (templates,
// scenes) add a row to the table in Checkers.cpp with their extensions.
struct FileChecker {
  std::string kind;                     // "data", ... (also the --as name)
  std::vector<std::string> extensions;  // lower case, with the dot: ".txt"
  std::function<std::optional<CheckProblem>(std::string_view contents)> check;
  // For kinds whose files refer to others (templates, scenes): checks with
  // the file's path too. Used instead of check when set.
  std::function<std::optional<CheckProblem>(const std::string& path, std::string_view contents)> checkFile = nullptr;
};

const std::vector<FileChecker>& Checkers();
// The checker for a path by its extension, or the data text checker.
const FileChecker& CheckerForPath(const std::string& path);
// The checker of that kind, or null.
const FileChecker* CheckerByKind(std::string_view kind);

// The data text checker: parses the text with the game's reader.
std::optional<CheckProblem> CheckDataText(std::string_view contents);

// Template (".prefab"), scene (".scene"), physic material
// (".physicmaterial") and material (".material") files, read as the game reads
// them; the templates they copy come from the assets folder they lie in.
std::optional<CheckProblem> CheckTemplateFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckSceneFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckPhysicMaterialFile(const std::string& path, std::string_view contents);
std::optional<CheckProblem> CheckMaterialFile(const std::string& path, std::string_view contents);

}  // namespace gorvak::datatool
