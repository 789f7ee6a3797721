#include "Checkers.h"

#include <algorithm>
#include <cctype>

#include "data/DataError.h"
#include "data/DataFile.h"
#include "data/TextLoader.h"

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

const std::vector<FileChecker>& Checkers() {
  // The first row is the fallback. Add a row per new kind of file.
  static const std::vector<FileChecker> table = {
      {"data", {".txt"}, CheckDataText},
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
