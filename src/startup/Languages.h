#pragma once

#include <string>
#include <string_view>

namespace gorvak {

// The interface language, chosen from the branding of the build.
class Languages {
 public:
  Languages() = delete;

  static constexpr const char* kDefaultLanguage = "English (US)";

  // The language for a branding; the default language, after the warning
  // "[Languages] Unknown branding! Using language: English (US).", for an
  // empty or unknown branding.
  static std::string LanguageForBranding(std::string_view aBranding);

  // Chooses the language from Data::Get().branding and makes it the
  // localization's current language.
  static void Init();
};

}  // namespace gorvak
