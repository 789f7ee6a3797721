#include "Checkers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/DataError.h"
#include "data/TextLoader.h"
#include "GameClasses.h"
#include "interface/KLocalization.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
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
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/TextureFile.h"

namespace gorvak::datatool {

std::optional<CheckProblem> CheckDataText(std::string_view contents) {
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(StripUtf8Bom(contents), dictionary);
  } catch (const DataFormatError& error) {
    return CheckProblem{error.line(), error.column(), error.what()};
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
    return CheckProblem{error->line(), error->column(), error->message()};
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

namespace {

// The line readers put the line in their fault, not the column; a fault of
// the whole file (no layer at all, an unreadable file) has line 0.
CheckProblem FromTextError(const TextError& error) {
  return CheckProblem{error.line(), error.line() > 0 ? 1 : 0, error.message()};
}

std::optional<CheckProblem> FirstOf(const std::vector<TextProblem>& problems) {
  if (problems.empty()) return std::nullopt;
  return CheckProblem{problems.front().line, problems.front().column, problems.front().message};
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The game loads a figure's controller from ../Controllers when it builds
// the figure, by the asset tree's path rules.
std::optional<CheckProblem> CheckFigureController(const std::string& path, const FigureDescription& figure) {
  try {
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
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    extension = path.substr(dot);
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
  return FirstOf(KLocalization::Read(contents).problems);
}

std::optional<CheckProblem> CheckSpriteSheetFile(const std::string&, std::string_view contents) {
  std::vector<TextProblem> problems;
  SpriteSheet::Build(contents, problems);
  return FirstOf(problems);
}

std::optional<CheckProblem> CheckPictureFile(const std::string& path, std::string_view) {
  std::string problem;
  if (DecodeTextureFile(path, problem)) return std::nullopt;
  // The loader's message starts with the file, which the check prints anyway.
  const std::string prefix = path + ": ";
  if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
  return CheckProblem{0, 0, problem};
}

const std::vector<FileChecker>& Checkers() {
  // A row per kind of file. Kinds that share an extension are told apart by
  // the folder below assets/ they lie in.
  static const std::vector<FileChecker> table = {
      {"data", "", {".txt"}, CheckDataFile},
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
  };
  return table;
}

std::string PathBelowAssets(const std::string& path) {
  constexpr std::string_view kAssets = "assets/";
  for (std::size_t at = path.rfind(kAssets); at != std::string::npos; at = path.rfind(kAssets, at - 1)) {
    if (at == 0 || path[at - 1] == '/') return path.substr(at + kAssets.size());
  }
  return path.starts_with("./") ? path.substr(2) : path;
}

const FileChecker& CheckerForPath(const std::string& path) {
  const std::string extension = LowerExtension(path);
  const std::string below = PathBelowAssets(path);
  const FileChecker* best = nullptr;
  for (const FileChecker& checker : Checkers()) {
    const bool hasExtension =
        std::find(checker.extensions.begin(), checker.extensions.end(), extension) != checker.extensions.end();
    if (!hasExtension || !below.starts_with(checker.folder)) continue;
    if (!best || checker.folder.size() > best->folder.size()) best = &checker;
  }
  return best ? *best : *CheckerByKind("data");
}

const FileChecker* CheckerByKind(std::string_view kind) {
  for (const FileChecker& checker : Checkers()) {
    if (checker.kind == kind) return &checker;
  }
  return nullptr;
}

}  // namespace gorvak::datatool
