/*
 * Runs Languages::Init once for each branding and checks the language it sets, the lines it logs
 * and whether it warns. A case reaches Init through Data's branding, so that is assigned first, on
 * a game state made anew for the test.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/Data.h"
#include "interface/KLocalization.h"
#include "platform/core/Log.h"
#include "startup/GameState.h"
#include "startup/Languages.h"

namespace gorvak::test {
namespace {

struct BrandingCase {
  const char* branding;
  const char* language;
  bool warned;
};

class LanguagesTest : public ::testing::TestWithParam<BrandingCase> {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  void TearDown() override {
  }
};

TEST_P(LanguagesTest, TheBrandingChoosesTheLanguage) {
  Data::Get().branding = GetParam().branding;
  LogCapture log;
  Languages::Init();
  EXPECT_EQ(KLocalization::Get().language(), GetParam().language);
  // Comparing with the flag also checks that a known branding logs no warning.
  EXPECT_EQ(log.Contains(LogLevel::Warning, "[Languages] Unknown branding! Using language: English (US)."),
            GetParam().warned);
  EXPECT_TRUE(log.Contains(std::string("[Languages] Branding is: ") + GetParam().branding));
  EXPECT_TRUE(log.Contains(std::string("[Languages] Language set to: ") + GetParam().language));
}

// "None" and the unknown names end in the same language, so just the warning tells them apart.
// Names match by exact case: "Korrin" is known, while "korrin" falls back.
INSTANTIATE_TEST_SUITE_P(
    Brandings, LanguagesTest,
    ::testing::Values(BrandingCase{"None", "English (US)", false},
                      BrandingCase{"Korrin", "English (US) Korrin", false},
                      BrandingCase{"KorrinMobile", "English (US) KorrinMobile", false},
                      BrandingCase{"VendraAssetStore", "English (US) VendraAssetStore", false},
                      BrandingCase{"", "English (US)", true},
                      BrandingCase{"korrin", "English (US)", true},
                      BrandingCase{"Somebody", "English (US)", true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace gorvak::test
