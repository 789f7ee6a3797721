#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ServiceSlot.h"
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
  static RunOverrides& Get() { return ServiceSlot<RunOverrides>::Get(); }

  // Keeps the options when their names are known; otherwise keeps nothing
  // and returns the message, which lists the valid names. Call it once the
  // assets folder is set: the languages are the files under Localization.
  std::string Set(RunOptions options);
  const RunOptions& options() const { return options_; }

  // After start-up applied the stored quality and language: this run's own.
  void ApplyQualityAndLanguage() const;

  // The quality levels a player can choose, as the settings panel names them.
  static const std::vector<std::string>& QualityNames();
  // The interface languages the assets hold, in name order.
  static std::vector<std::string> LanguageNames();

 private:
  RunOptions options_;
};

}  // namespace gorvak
