#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/app/Application.h"

namespace gorvak {

// What the command line asks of this one run, over the stored settings.
struct RunOptions {
  std::optional<bool> fullScreen;
  Resolution size;  // 0 by 0: the stored size
  std::string quality;
  std::string language;
};

// This run's overrides. They change what the game runs with, never the
// globals mirror, so no save ever stores them; a choice the player makes
// in the game afterwards wins over them as usual.
class RunOverrides {
 public:
  RunOverrides() = delete;

  // Keeps the options when their names are known; otherwise keeps nothing
  // and returns the message, which lists the valid names. Call it once the
  // assets folder is set: the languages are the files under Localization.
  static std::string Set(RunOptions options);
  static const RunOptions& Get();

  // After start-up applied the stored quality and language: this run's own.
  static void ApplyQualityAndLanguage();

  // The quality levels a player can choose, as the settings panel names them.
  static const std::vector<std::string>& QualityNames();
  // The interface languages the assets hold, in name order.
  static std::vector<std::string> LanguageNames();

  static void Reset();
};

}  // namespace gorvak
