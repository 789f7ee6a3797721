/*
 * Checks how the intro scene shares its opening seconds between the consent dialog, the rating
 * panel and its own three buttons. Each parameter row fills the store first, because the scene's
 * behaviours read it once they start. OpenIntro then builds the scene, and the test steps frames
 * past the moment the dialog may appear. Two plain tests follow the exit and menu buttons from a
 * state where consent has been asked before.
 */
#include <string>

#include "IntroFixture.h"

namespace gorvak::test {
namespace {

// Store skips the write for this value, so the key is missing altogether and HasKey stays false,
// which differs from a stored 0.
constexpr int kAbsent = -1;

struct IntroCase {
  const char* name;
  bool wpn;
  int opened;              // stored under "Opened#GDPR", or absent
  int answer;              // stored under "PA#1#GDPR", or absent
  int rated;               // stored under "#ShowRateUsPanel"
  bool dialog;             // the dialog comes after a second
  bool buttonsAtStart;     // the three buttons show in the first frames
  bool ratingAtStart;      // the rating panel opens in the first frames
  int answerGiven;         // the answer the player gives to the dialog
  bool ratingAfterAnswer;  // else the buttons show after the answer
};

using IntroParam = std::tuple<IntroCase, bool>;

class IntroTest : public IntroFixture, public ::testing::WithParamInterface<IntroParam> {
 protected:
  // Must run before OpenIntro, which loads the scene and steps its first frame.
  static void Store(const char* aKey, int aValue) {
    if (aValue != kAbsent) PersistentStore::SetInt(aKey, aValue);
  }
};

TEST_P(IntroTest, ButtonsWaitOnlyForAPendingDialog) {
  const auto& [c, consentFirst] = GetParam();
  Store("Opened#GDPR", c.opened);
  Store("PA#1#GDPR", c.answer);
  Store("#ShowRateUsPanel", c.rated);
  OpenIntro(consentFirst, c.wpn);
  Run(2);
  // Three frames have run by now, one in OpenIntro and two here. The intro must have decided by
  // then in either start order.
  ASSERT_TRUE(intro_->decided());
  EXPECT_EQ(intro_->ButtonsShown(), c.buttonsAtStart);
  EXPECT_EQ(RateSystem::FindOpen() != nullptr, c.ratingAtStart);
  // Starting never touches the stored answer.
  EXPECT_EQ(PersistentStore::HasKey("PA#1#GDPR"), c.answer != kAbsent);
  if (c.answer != kAbsent) {
    EXPECT_EQ(PersistentStore::GetInt("PA#1#GDPR"), c.answer);
  }

  // 1 + 2 + 48 = 51 frames at 60 a second, so the dialog must still be hidden. Twenty more make
  // 71, about 1.18 s.
  Run(48);  // 0.85 s in
  EXPECT_FALSE(gdpr_->DialogShown());
  Run(20);  // past the second
  EXPECT_EQ(gdpr_->DialogShown(), c.dialog);
  // Rows without a dialog end here, so their answerGiven and ratingAfterAnswer values are not
  // read.
  if (!c.dialog) {
    EXPECT_EQ(intro_->ButtonsShown(), c.buttonsAtStart);
    return;
  }
  EXPECT_FALSE(intro_->ButtonsShown());
  EXPECT_EQ(PersistentStore::GetInt("Opened#GDPR"), 1);
  c.answerGiven == 1 ? gdpr_->UsePerso() : gdpr_->UseNonPerso();
  Run(2);
  EXPECT_FALSE(gdpr_->DialogShown());
  EXPECT_EQ(PersistentStore::GetInt("PA#1#GDPR"), c.answerGiven);
  EXPECT_EQ(RateSystem::FindOpen() != nullptr, c.ratingAfterAnswer);
  EXPECT_EQ(intro_->ButtonsShown(), !c.ratingAfterAnswer);
  if (RateSystem* rating = RateSystem::FindOpen()) {
    // Closing the rating panel brings the buttons.
    rating->hideRatePanel();
    // The intro needs a frame to find the panel gone and show its buttons.
    Run(1);
    EXPECT_TRUE(intro_->ButtonsShown());
    EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 0);
  }
}

// Six rows times two start orders give twelve runs. The expectations are the same for both orders,
// so the outcome must not depend on which behaviour starts first.
INSTANTIATE_TEST_SUITE_P(
    Consent, IntroTest,
    ::testing::Combine(
        ::testing::Values(IntroCase{"FirstStart", false, kAbsent, kAbsent, 0, true, false, false, 1, true},
                          IntroCase{"AnsweredNonPersonalised", false, 1, 0, 0, false, true, false, 0, false},
                          IntroCase{"AnsweredPersonalisedNotRated", false, 1, 1, 0, false, false, true, 1, true},
                          IntroCase{"AnsweredPersonalisedRated", false, 1, 1, 1, false, true, false, 1, false},
                          IntroCase{"EveryStartWithWpn", true, 1, 1, 1, true, false, false, 0, false},
                          IntroCase{"EveryStartWithWpnNeverAsked", true, kAbsent, kAbsent, 0, true, false, false, 0,
                                    true}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<IntroParam>& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "ConsentFirst" : "IntroFirst");
    });

TEST_F(IntroFixture, TheExitButtonAsksFirstAndCancelBringsTheButtonsBack) {
  PersistentStore::SetInt("Opened#GDPR", 1);
  PersistentStore::SetInt("PA#1#GDPR", 0);
  OpenIntro(false, false);
  Run(2);
  // A stored answer of 0 without WPN brings the buttons with no dialog or rating panel, as in the
  // AnsweredNonPersonalised row.
  ASSERT_TRUE(intro_->ButtonsShown());
  intro_->ExitButton();
  EXPECT_FALSE(intro_->ButtonsShown());
  EXPECT_TRUE(world().Find("LogoSceneCanvas/BeforeExitPanel") != nullptr);
  intro_->CancelExitPanel();
  EXPECT_TRUE(intro_->ButtonsShown());
  EXPECT_EQ(world().Find("LogoSceneCanvas/BeforeExitPanel"), nullptr);
  intro_->ExitTheGameButton();
  EXPECT_TRUE(engine_->quitting());
}

TEST_F(IntroFixture, TheMenuButtonGoesOnToStartUp) {
  // Registered before the menu button asks for it, so the load builds this small scene with a
  // single marker object.
  SceneManager::Register("StartUp", [](World& world) { world.CreateObject("StartUpMarker"); });
  PersistentStore::SetInt("Opened#GDPR", 1);
  OpenIntro(true, false);
  Run(2);
  intro_->MenuButton();
  Run(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "StartUp");
}

}  // namespace
}  // namespace gorvak::test
