/*
 * Looks the branding up in a fixed table and hands the language found there, or the default, to
 * KLocalization.
 */
#include "startup/Languages.h"

#include <array>

#include "data/Data.h"
#include "interface/KLocalization.h"
#include "platform/core/Log.h"

namespace gorvak {

namespace {

struct BrandingLanguage {
  std::string_view branding;
  std::string_view language;
};

constexpr std::array<BrandingLanguage, 4> kLanguages{{
    {"None", "English (US)"},
    {"Korrin", "English (US) Korrin"},
    {"KorrinMobile", "English (US) KorrinMobile"},
    {"VendraAssetStore", "English (US) VendraAssetStore"},
}};

}  // namespace

std::string Languages::LanguageForBranding(std::string_view aBranding) {
  for (const BrandingLanguage& row : kLanguages) {
    // The match is exact and case-sensitive: "korrin" finds no row and gets the default with a
    // warning, while "None" gets the same language silently.
    if (row.branding == aBranding) return std::string(row.language);
  }
  Log::Warning(std::string("[Languages] Unknown branding! Using language: ") + kDefaultLanguage + ".");
  return kDefaultLanguage;
}

void Languages::Init() {
  Log::Info("[Languages] Init called.");
  Log::Info("[Languages] Branding is: " + Data::Get().branding);
  KLocalization::Get().SetLanguage(LanguageForBranding(Data::Get().branding));
  // Read back from KLocalization, so the log shows what it holds after the call.
  Log::Info("[Languages] Language set to: " + KLocalization::Get().language());
}

}  // namespace gorvak
