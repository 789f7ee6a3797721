#include "Checkers.h"

#include <algorithm>
#include <cctype>

#include "data/DataError.h"
#include "data/DataFile.h"
#include "data/TextLoader.h"
#include "GameClasses.h"
#include "platform/app/HostServices.h"
#include "platform/resources/ContentCheck.h"
#include "platform/resources/ContentFiles.h"

namespace gorvak::datatool {

std::optional<CheckProblem> CheckDataText(std::string_view contents) {
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(StripUtf8Bom(contents), dictionary);
  } catch (const DataFormatError& error) {
    return CheckProblem{error.line, error.column, error.what()};
  }
  return std::nullopt;
}

namespace {

// Files name component classes and templates: the game's tables must be
// filled before the first of them is read.
void RegisterContentClassesOnce() {
  static const bool registered = [] {
    RegisterHostClasses();
    RegisterGameClasses();
    ContentFiles::InstallTemplateLoader();
    return true;
  }();
  (void)registered;
}

std::optional<CheckProblem> CheckContent(const std::string& path, std::string_view contents, ContentKind kind) {
  RegisterContentClassesOnce();
  if (const auto error = CheckContentFile(path, contents, kind)) {
    return CheckProblem{error->line, error->column, error->message};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckProblem> CheckTemplateFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::Template);
}

std::optional<CheckProblem> CheckSceneFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::Scene);
}

std::optional<CheckProblem> CheckPhysicMaterialFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::PhysicMaterial);
}

std::optional<CheckProblem> CheckMaterialFile(const std::string& path, std::string_view contents) {
  return CheckContent(path, contents, ContentKind::Material);
}

const std::vector<FileChecker>& Checkers() {
  // The first row is the fallback. Add a row per new kind of file.
  static const std::vector<FileChecker> table = {
      {"data", {".txt"}, CheckDataText},
      {"template", {".prefab"}, nullptr, CheckTemplateFile},
      {"scene", {".scene"}, nullptr, CheckSceneFile},
      {"physicmaterial", {".physicmaterial"}, nullptr, CheckPhysicMaterialFile},
      {"material", {".material"}, nullptr, CheckMaterialFile},
  };
  return table;
}

const FileChecker& CheckerForPath(const std::string& path) {
  std::string extension;
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  for (const FileChecker& checker : Checkers()) {
    if (std::find(checker.extensions.begin(), checker.extensions.end(), extension) !=
        checker.extensions.end()) {
      return checker;
    }
  }
  return Checkers().front();
}

const FileChecker* CheckerByKind(std::string_view kind) {
  for (const FileChecker& checker : Checkers()) {
    if (checker.kind == kind) return &checker;
  }
  return nullptr;
}

}  // namespace gorvak::datatool
