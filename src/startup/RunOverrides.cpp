/*
 * Checks the quality and language names asked for one run, and applies them later on top of the
 * stored settings. Set tests both names before it stores anything, so a refused call leaves the
 * earlier options in place. An empty name means no override: it passes the check and is skipped by
 * ApplyQualityAndLanguage.
 */
#include "startup/RunOverrides.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "interface/KLocalization.h"
#include "platform/core/Paths.h"
#include "platform/core/Log.h"
#include "startup/Options.h"

namespace gorvak {

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Quoted(const std::vector<std::string>& names) {
  std::string list;
  // The list is still empty for the first name only, so the comma goes between names: "Fastest",
  // "Simple".
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list.empty() ? "none" : list;
}

}  // namespace

const std::vector<std::string>& RunOverrides::QualityNames() {
  static const std::vector<std::string> names = {"Fastest", "Simple", "Fantastic"};
  return names;
}

std::vector<std::string> RunOverrides::LanguageNames() {
  std::vector<std::string> names;
  const std::filesystem::path dir = std::filesystem::path(Paths::AssetsDir()) / KLocalization::Get().filePath;
  std::error_code code;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception, and Set then refuses every language named.
  for (const auto& entry : std::filesystem::directory_iterator(dir, code)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string RunOverrides::Set(RunOptions options) {
  if (!options.quality.empty() && !Listed(QualityNames(), options.quality)) {
    return "unknown quality \"" + options.quality + "\"; the quality levels are " + Quoted(QualityNames());
  }
  if (!options.language.empty()) {
    const std::vector<std::string> languages = LanguageNames();
    if (!Listed(languages, options.language)) {
      return "unknown language \"" + options.language + "\"; the languages are " + Quoted(languages);
    }
  }
  options_ = std::move(options);
  return {};
}

void RunOverrides::ApplyQualityAndLanguage() const {
  if (!options_.quality.empty()) {
    Log::Info("[RunOverrides] Quality for this run: " + options_.quality);
    Options::ApplyQuality(options_.quality);
  }
  if (!options_.language.empty()) {
    Log::Info("[RunOverrides] Language for this run: " + options_.language);
    KLocalization::Get().SetLanguage(options_.language);
  }
}

}  // namespace gorvak
