// Advertising: the ads script's choices over what its service has ready,
// the phone build's stand-in service and its timings, the ad window, and
// the one live instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "IntroFixture.h"
#include "ads/AdWindow.h"
#include "ads/AdsReport.h"
#include "ads/AdsScript.h"
#include "ads/LocalAdsService.h"
#include "ads/ShowAdsButtonScript.h"
#include "audio/AudioManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/KLocalization.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/text/TextFile.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/ResourceStore.h"
#include "startup/MissionRunOptions.h"
#include "startup/Scripts.h"

namespace gorvak::test {
namespace {

// A service whose readiness the test sets, and which records what it was asked.
class FakeAdsService final : public AdsService {
 public:
  // The four readiness flags start false, so a test turns on just the ads its case needs.
  bool interstitial = false;
  bool rewarded = false;
  bool video = false;
  bool rewardedVideo = false;
  std::vector<std::string> calls;

  void Initialize(const std::string&) override {}
  void LoadInterstitial(const std::string&, const AdRequest&) override { calls.push_back("load interstitial"); }
  bool InterstitialLoaded() const override { return interstitial; }
  // Showing uses the ad up: the flag must be set again before another interstitial can be shown.
  void ShowInterstitial() override {
    calls.push_back("show interstitial");
    interstitial = false;
  }
  void LoadRewardedVideo(const std::string&, const AdRequest&) override { calls.push_back("load rewarded"); }
  bool RewardedVideoLoaded() const override { return rewarded; }
  void ShowRewardedVideo() override {
    calls.push_back("show rewarded");
    rewarded = false;
  }
  void InitializeModule(const std::string&, bool) override {}
  // Answers for two placement names: "video" gives its own flag, "rewardedVideo" the other one,
  // and a different name is not ready.
  bool PlacementReady(const std::string& placement) const override {
    return placement == "video" ? video : placement == "rewardedVideo" && rewardedVideo;
  }
  // Records the name but drops the callback, so no result comes back, and the placement stays
  // ready, unlike the two ads above.
  void ShowPlacement(const std::string& placement, std::function<void(ShowResult)>) override {
    calls.push_back("show " + placement);
  }
  // Reports no events, so what a test sees comes from the script's direct calls and the flags
  // alone.
  std::vector<AdEvent> TakeEvents(double) override { return {}; }
  std::string name() const override { return "fake"; }

  // What was shown, leaving out the loads.
  std::vector<std::string> Shows() const {
    std::vector<std::string> shows;
    for (const std::string& call : calls) {
      // rfind with position 0 can match only at the start, which makes it a prefix test: "show
      // video" is kept, "load rewarded" is not.
      if (call.rfind("show", 0) == 0) shows.push_back(call);
    }
    return shows;
  }
};

class AdsFixture : public IntroFixture {
 protected:
  void SetUp() override {
    IntroFixture::SetUp();
    Data::Get().Initialize(ReadWholeFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                           ReadWholeFile(Paths::AssetsDir() + "/SharedData.txt"));
    KLocalization::Get().SetLanguage("English (US)");
  }

  // The ads script on a service the test holds.
  FakeAdsService& WithFake() {
    // The fake goes in before StartService, so the start already runs against it. The reference is
    // taken before the move and stays good afterwards, because moving the pointer leaves the
    // object where it is; it lasts as long as the script keeps the service. Clearing the calls
    // drops whatever the start asked for, so a test sees its own requests only.
    ads_ = AdsScript::EnsureInstance(world());
    auto fake = std::make_unique<FakeAdsService>();
    FakeAdsService& held = *fake;
    ads_->UseService(std::move(fake));
    ads_->StartService();
    held.calls.clear();
    return held;
  }

  // The ads script on the phone build's stand-in.
  AdsScript* WithLocal(const std::string& answers = "fill") {
    // The platform flag and the answers are shared by the whole process, so they are set before
    // the service starts and put back in TearDown.
    GameData::Get().mobile = true;
    MissionRunOptions::Get().ads = answers;
    ads_ = AdsScript::EnsureInstance(world());
    ads_->StartService();
    return ads_;
  }

  void TearDown() override {
    // Restores the defaults that WithLocal and single tests change, or the next test in this
    // process would start as a phone build.
    GameData::Get().mobile = false;
    MissionRunOptions::Get().ads = "fill";
    IntroFixture::TearDown();
  }

  // Turns seconds into frames at 60 a second; adding 0.5 before the cut rounds to the nearest
  // frame, so 2.1 s runs 126 frames even if the product falls just short.
  void Seconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }

  AdsScript* ads_ = nullptr;
};

// What is ready, then what must follow: the shows in order, the value stored in #AdIsLoaded (2
// when an ad was shown, 1 when none was), and whether a new interstitial is requested.
struct InterstitialCase {
  const char* what;
  bool interstitial, video, rewardedVideo;
  std::vector<std::string> shows;
  int stored;
  bool requestsAnother;
};

class InterstitialTest : public AdsFixture, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialTest, ShowsTheFirstReadyAdAndStoresWhetherOneWasShown) {
  const InterstitialCase& c = GetParam();
  FakeAdsService& fake = WithFake();
  fake.interstitial = c.interstitial;
  fake.video = c.video;
  fake.rewardedVideo = c.rewardedVideo;
  ads_->showInterstitialAd();
  EXPECT_EQ(fake.Shows(), c.shows) << c.what;
  EXPECT_EQ(PersistentStore::GetInt("#AdIsLoaded"), c.stored) << c.what;
  // WithFake emptied the calls, so a load found here was requested by showInterstitialAd itself.
  const bool requested = std::find(fake.calls.begin(), fake.calls.end(), "load interstitial") != fake.calls.end();
  EXPECT_EQ(requested, c.requestsAnother) << c.what;
}

// Each row takes away the choice the row before it used, which pins the order: interstitial, then
// "video", then "rewardedVideo". A new interstitial is requested in every row, even when nothing
// was shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialTest,
    ::testing::Values(
        InterstitialCase{"the interstitial loaded", true, true, true, {"show interstitial"}, 2, true},
        InterstitialCase{"only the placements ready", false, true, true, {"show video"}, 2, true},
        InterstitialCase{"only the rewarded placement ready", false, false, true, {"show rewardedVideo"}, 2, true},
        InterstitialCase{"nothing ready", false, false, false, {}, 1, true}));

TEST_F(AdsFixture, EveryThirdTimeByTimeCallShowsTheInterstitial) {
  FakeAdsService& fake = WithFake();
  std::vector<std::size_t> shownAfter;
  for (int call = 1; call <= 6; ++call) {
    // Filled again for each call, because a show empties it; otherwise the sixth call would have
    // no interstitial left.
    fake.interstitial = true;
    ads_->ShowInterstitialAdTimeByTime();
    shownAfter.push_back(fake.Shows().size());
  }
  // The counts rise at calls 3 and 6 only.
  EXPECT_EQ(shownAfter, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));
}

// The service's own rewarded video stays unready for the first two tries, so only useVendraAds
// decides whether the placement is shown. Once it is ready, it goes ahead of the placement
// although the module is still allowed.
TEST_F(AdsFixture, ARewardedVideoFallsBackToTheModuleOnlyWhenAllowed) {
  FakeAdsService& fake = WithFake();
  fake.rewardedVideo = true;
  ads_->useVendraAds = false;
  ads_->ShowRewardVideo();
  EXPECT_TRUE(fake.Shows().empty());
  ads_->useVendraAds = true;
  ads_->ShowRewardVideo();
  EXPECT_EQ(fake.Shows(), (std::vector<std::string>{"show rewardedVideo"}));
  fake.rewarded = true;
  ads_->ShowRewardVideo();
  EXPECT_EQ(fake.Shows().back(), "show rewarded");
}

TEST_F(AdsFixture, AnAdAfterACheckFollowsWhatTheLastTryStored) {
  FakeAdsService& fake = WithFake();
  GameObject* holder = world().CreateObject("AdButton");
  auto* button = holder->AddComponent<ShowAdsButtonScript>();
  fake.video = true;
  PersistentStore::SetInt("#AdIsLoaded", 1);
  button->ShowAdAfterCheck();
  EXPECT_EQ(fake.Shows(), (std::vector<std::string>{"show video"}));
  fake.calls.clear();
  // The placement is still ready, so the missing show comes from the stored 2 alone: the button
  // then only requests a new interstitial.
  PersistentStore::SetInt("#AdIsLoaded", 2);
  button->ShowAdAfterCheck();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"load interstitial"}));
}

TEST_F(AdsFixture, ButtonsAndCallersSkipOnceTheInstanceIsGone) {
  WithFake();
  GameObject* holder = world().CreateObject("AdButton");
  auto* button = holder->AddComponent<ShowAdsButtonScript>();
  world().Destroy(&ads_->gameObject());
  // The destroyed object is gone after this frame; ads_ must not be used from here on.
  Run(1);
  EXPECT_EQ(AdsScript::Find(), nullptr);
  button->ShowAd();
  button->ShowAdTimeByTime();
  button->ShowAdAfterCheck();
  // A try would have stored 1 or 2, so 0 shows that none of the three calls got that far.
  EXPECT_EQ(PersistentStore::GetInt("#AdIsLoaded"), 0);
}

TEST_F(AdsFixture, ALaterCopyRemovesItselfAndTheFirstLivesOn) {
  AdsScript* first = AdsScript::EnsureInstance(world());
  const GameObject* original = ResourceStore::LoadTemplate(AdsScript::kTemplate);
  ASSERT_NE(original, nullptr);
  // The copy removes itself at once; its object is gone after the frame.
  const Handle<GameObject> second = world().Instantiate(*original, nullptr);
  Run(1);
  EXPECT_EQ(AdsScript::Find(), first);
  EXPECT_FALSE(second) << "the later copy is gone";
  EXPECT_EQ(world().FindComponents<AdsScript>().size(), 1u);
}

// The stand-in's timings: when each kind has filled, for each answer.
struct LocalCase {
  const char* answers;
  double at;
  bool interstitial, rewarded, video;
};

class LocalServiceTest : public AdsFixture, public ::testing::WithParamInterface<LocalCase> {};

TEST_P(LocalServiceTest, AdsFillAfterTheirTimes) {
  const LocalCase& c = GetParam();
  AdsScript* ads = WithLocal(c.answers);
  Seconds(c.at);
  const AdsService* service = ads->service();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->InterstitialLoaded(), c.interstitial) << c.answers << " at " << c.at;
  EXPECT_EQ(service->RewardedVideoLoaded(), c.rewarded) << c.answers << " at " << c.at;
  EXPECT_EQ(service->PlacementReady("video"), c.video) << c.answers << " at " << c.at;
}

// The rows close in on each fill: "video" comes between 0.9 and 1.1 s, the interstitial between
// 1.1 and 2.1 s, the rewarded video between 2.1 and 3.1 s. With "slow" nothing is ready at 19 s
// and everything at 20.5 s.
INSTANTIATE_TEST_SUITE_P(Cases, LocalServiceTest,
                         ::testing::Values(LocalCase{"fill", 0.9, false, false, false},
                                           LocalCase{"fill", 1.1, false, false, true},
                                           LocalCase{"fill", 2.1, true, false, true},
                                           LocalCase{"fill", 3.1, true, true, true},
                                           LocalCase{"none", 5.0, false, false, false},
                                           LocalCase{"fail", 5.0, false, false, false},
                                           LocalCase{"slow", 19.0, false, false, false},
                                           LocalCase{"slow", 20.5, true, true, true}));

TEST_F(AdsFixture, FailedLoadsAreLoggedAsTheyCame) {
  // Captures before the service starts, so no early message is missed.
  LogCapture log;
  WithLocal("none");
  Seconds(3.5);
  EXPECT_TRUE(log.Contains("[AdsScript] The interstitial failed to load: No fill"));
  EXPECT_TRUE(log.Contains("[AdsScript] Rewarded video ad failed to load: No fill"));
  EXPECT_TRUE(log.Contains("[AdsScript] HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
}

TEST_F(AdsFixture, AnEmptyAdUnitFailsEveryLoadWithOneError) {
  LogCapture log;
  ads_ = AdsScript::EnsureInstance(world());
  // Both ids are emptied before the start, so its loads already lack a unit. The extra request
  // below repeats the failure, and the log must still hold a single error.
  ads_->interstitialId.clear();
  ads_->rewardVideoId.clear();
  GameData::Get().mobile = true;
  ads_->StartService();
  ads_->RequestInterstitialAds();
  Seconds(3.5);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("failed to load: no ad unit"));
  EXPECT_FALSE(ads_->service()->InterstitialLoaded());
}

TEST_F(AdsFixture, RequestsAreNonPersonalisedUntilTheStoreAllowsOtherwise) {
  WithLocal();
  EXPECT_EQ(AdsReport()["nonPersonalised"], true);
  PersistentStore::SetInt("PR#1#GDPR", 1);
  // The stored consent is read for a request, so a new one is made before the report is looked at
  // again.
  ads_->RequestInterstitialAds();
  EXPECT_EQ(AdsReport()["nonPersonalised"], false);
}

class AdWindowTest : public AdsFixture {
 protected:
  KeyboardMouse& keys() { return engine_->GetSystem<InputSystem>()->keyboardMouse(); }
  // Gives the press and the release a frame each, so a second Escape counts as a new press.
  void Escape() {
    keys().PressKey(ScancodeFromKeyName("Escape"));
    Run(1);
    keys().ReleaseKey(ScancodeFromKeyName("Escape"));
    Run(1);
  }
  // An interstitial shown once it filled.
  AdWindow* ShowInterstitial() {
    WithLocal();
    // The interstitial has filled by 2.1 s. The result may be null, so callers assert it before
    // use.
    Seconds(2.1);
    ads_->showInterstitialAd();
    Run(1);
    return ads_->window();
  }
};

TEST_F(AdWindowTest, ClosesOnlyAfterFiveSecondsAndEscapeIsSwallowedBefore) {
  AdWindow* window = ShowInterstitial();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(PersistentStore::GetInt("#AdIsLoaded"), 2);
  EXPECT_EQ(AdsReport()["showing"], "interstitial");
  EXPECT_FALSE(window->gameObject().Find("Card/AdCloseButton")->activeSelf());
  Escape();
  EXPECT_EQ(ads_->window(), window) << "Escape before 5 s closes nothing";
  // Counted on top of the frames already run since the show, which puts the window just past its
  // five seconds.
  Seconds(5.0);
  EXPECT_TRUE(window->closable());
  EXPECT_TRUE(window->gameObject().Find("Card/AdCloseButton")->activeSelf());
  Escape();
  EXPECT_EQ(ads_->window(), nullptr);
  EXPECT_EQ(ads_->shown(), 1);
}

TEST_F(AdWindowTest, HoldsTheInputAndTheSoundUntilItCloses) {
  auto audio = std::make_unique<AudioManager>();
  // The slot holds a plain pointer to this test's own manager, so it is emptied at the end before
  // the manager is destroyed.
  ServiceSlot<AudioManager>::Install(audio.get());
  Data::Get().sfx = true;
  AdWindow* window = ShowInterstitial();
  ASSERT_NE(window, nullptr);
  // W is held down from here to the end: unread while the ad is open, and read again once it
  // closes, without a new press.
  keys().PressKey(ScancodeFromKeyName("W"));
  Run(1);
  EXPECT_FALSE(Input::GetKey("W")) << "the game beneath reads nothing";
  EXPECT_TRUE(audio->silenceHeld());
  const Handle<AudioSource> during = audio->PlaySFX("Interface/Buy");
  ASSERT_TRUE(during);
  EXPECT_TRUE(during->mute) << "a sound started under the ad is muted";
  Seconds(30.0);
  EXPECT_EQ(ads_->window(), nullptr) << "it closes itself at 30 s";
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_FALSE(audio->silenceHeld());
  const Handle<AudioSource> after = audio->PlaySFX("Interface/Buy");
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->mute);
  ServiceSlot<AudioManager>::Install(nullptr);
}

TEST_F(AdWindowTest, ARewardedVideoRewardsAtFifteenSecondsThenOffersTheClose) {
  LogCapture log;
  WithLocal();
  // The rewarded video is the last to fill, so this waits longer than ShowInterstitial does.
  Seconds(3.1);
  ads_->ShowRewardVideo();
  Run(1);
  AdWindow* window = ads_->window();
  ASSERT_NE(window, nullptr);
  // Ten seconds would be enough to close an interstitial, but not a rewarded video; the next 5.5 s
  // carry it past fifteen.
  Seconds(10.0);
  EXPECT_FALSE(window->closable());
  Seconds(5.5);
  EXPECT_TRUE(window->closable());
  EXPECT_TRUE(log.Contains("[AdsScript] The rewarded video rewarded the player"));
  EXPECT_EQ(AdsReport()["showing"], "rewarded");
}

}  // namespace
}  // namespace gorvak::test
