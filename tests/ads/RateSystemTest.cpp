/*
 * Exercises the rating panel through its real template and buttons, then the consent flag sent
 * with ad requests and the ad calls made with no network. Panel tests click a star, then submit or
 * close, and read the result from the recorded links and the stored "#ShowRateUsPanel" value. A
 * stored 1 ends the offers, while 0 leaves them open.
 */
#include <string>

#include "IntroFixture.h"
#include "ads/AdsScript.h"
#include "data/Data.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/Button.h"

namespace gorvak::test {
namespace {

class RateSystemTest : public IntroFixture {
 protected:
  // The base SetUp comes first, since the template and the world both need the running engine. A
  // missing template fails the assertion here, and the test body is then skipped. The final frame
  // lets the new panel start before a test touches it.
  void SetUp() override {
    IntroFixture::SetUp();
    const GameObject* original = ResourceStore::LoadTemplate("Prefabs/Interface/RatePanel_Prefab");
    ASSERT_NE(original, nullptr);
    panel_ = world().Instantiate(*original);
    rate_ = panel_->GetComponent<RateSystem>();
    Run(1);
  }

  // Counts the active "Star" child under each of the five buttons, adding each flag as 0 or 1. It
  // counts only, so a gap in the row would not show in the result.
  int StarsShown() const {
    int shown = 0;
    for (int i = 1; i <= 5; ++i) shown += panel_->Find("RateStarButton" + std::to_string(i) + "/Star")->activeSelf();
    return shown;
  }
  bool Shown(const char* aName) const { return panel_->Find(aName)->activeSelf(); }
  // Presses the Button component instead of calling RateSystem directly, so the template's wiring
  // from button to method is tested too.
  void Click(const std::string& aName) { panel_->Find(aName)->GetComponent<Button>()->Press(); }

  GameObject* panel_ = nullptr;
  RateSystem* rate_ = nullptr;
};

TEST_F(RateSystemTest, OpensWithNoStarsAndTheGreyedSubmit) {
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_TRUE(Shown("RateSubmitDisabled"));
  EXPECT_FALSE(Shown("RateSubmitButton"));
  // A submit before any star does nothing.
  rate_->Submite();
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 0);
}

struct StarsCase {
  const char* button;
  int stars;
};

class RateStarsTest : public RateSystemTest, public ::testing::WithParamInterface<StarsCase> {};

// The pressed star and every one before it fill; submitting opens the
// store page once and ends the offers for good.
TEST_P(RateStarsTest, FillsUpToThePressedStarAndSubmitEndsTheOffers) {
  // Fills all five stars first, so choosing a lower one must also empty the stars after it. With
  // RateStarButton3 the count has to drop from 5 to 3.
  Click("RateStarButton5");
  Click(GetParam().button);
  EXPECT_EQ(StarsShown(), GetParam().stars);
  EXPECT_EQ(rate_->Value, GetParam().stars);
  EXPECT_TRUE(Shown("RateSubmitButton"));
  EXPECT_FALSE(Shown("RateSubmitDisabled"));
  Click("RateSubmitButton");
  // Gives the submitted panel a frame to go away before FindOpen looks for it.
  Run(1);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], rate_ ? "https://gorvak.example/rate" : "");
  EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 1);
  EXPECT_EQ(RateSystem::FindOpen(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stars, RateStarsTest,
                         ::testing::Values(StarsCase{"RateStarButton1", 1}, StarsCase{"RateStarButton3", 3},
                                           StarsCase{"RateStarButton5", 5}));

TEST_F(RateSystemTest, ClosingKeepsTheOfferForNextTime) {
  // A star is chosen but not submitted, which shows that choosing alone neither opens the store
  // page nor ends the offers.
  Click("RateStarButton2");
  Click("RateCloseButton");
  Run(1);
  EXPECT_EQ(RateSystem::FindOpen(), nullptr);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 0);
}

// A store address that is not a web address is never handed to the opener.
// Where links are off the store page stays closed, and the rating still
// ends the offers.
TEST_F(RateSystemTest, WithLinksOffSubmittingOpensNothingButEndsTheOffers) {
  // The fixture leaves LinkOpener enabled, so this flag alone is what keeps the recorder empty.
  Data::Get().clickLinks = false;
  Click("RateStarButton4");
  Click("RateSubmitButton");
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 1);
}

TEST_F(RateSystemTest, AStorePageThatIsNoWebAddressIsNotOpened) {
  // Replaces the template's address before submitting. The recorder would hold the address if it
  // reached the launcher.
  rate_->URL = "file:///etc/passwd";
  Click("RateStarButton1");
  Click("RateSubmitButton");
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(PersistentStore::GetInt("#ShowRateUsPanel"), 1);
}

struct RequestCase {
  int personalised;  // stored under "PR#1#GDPR"; -1 absent
  bool nonPersonalised;
};

class AdRequestTest : public ::testing::TestWithParam<RequestCase> {
 protected:
  GameState gameState_;
};

TEST_P(AdRequestTest, AsksForNonPersonalisedAdsUnlessAllowed) {
  // This class does not derive from IntroFixture, so it opens its own empty store, and no value
  // carries over from an earlier row.
  PersistentStore::OpenInMemory();
  if (GetParam().personalised >= 0) PersistentStore::SetInt("PR#1#GDPR", GetParam().personalised);
  const auto extras = AdsScript::RequestExtras();
  // Both the key and its value count: a missing "npa", or one other than "1", is taken as a
  // personalised request.
  EXPECT_EQ(extras.count("npa") == 1 && extras.at("npa") == "1", GetParam().nonPersonalised);
}

// Only a stored 1 allows personalised ads. A missing key, 0 and the unexpected 2 all still ask for
// non-personalised ones.
INSTANTIATE_TEST_SUITE_P(Consent, AdRequestTest,
                         ::testing::Values(RequestCase{-1, true}, RequestCase{0, true}, RequestCase{1, false},
                                           RequestCase{2, true}));

TEST_F(IntroFixture, WithNoAdNetworkAnInterstitialStoresThatNoneWasAvailable) {
  AdsScript* ads = AdsScript::EnsureInstance(world());
  ASSERT_NE(ads, nullptr);
  ads->StartService();
  ads->showInterstitialAd();
  // Here 1 records that no interstitial was available, the reverse of what the key's name
  // suggests.
  EXPECT_EQ(PersistentStore::GetInt("#AdIsLoaded"), 1);
  ads->ShowBannerAd();
  EXPECT_TRUE(ads->bannerShown());
  ads->HideBannerAd();
  EXPECT_FALSE(ads->bannerShown());
}

}  // namespace
}  // namespace gorvak::test
