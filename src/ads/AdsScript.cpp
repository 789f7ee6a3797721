/*
 * Carries the game's ad calls to one AdsService and brings the service's events back. Awake claims
 * the single instance, StartService then creates the service and requests the first ads, and the
 * show calls use what is loaded and ask for more. Update drains the events each frame into
 * HandleEvent, which counts openings and requests the next ad after a close. With the local
 * service an ad is an AdWindow, opened through the presenter, whose reports go back to that
 * service.
 */
#include "ads/AdsScript.h"

#include <string_view>
#include <utility>

#include "ads/AdWindow.h"
#include "ads/LocalAdsService.h"
#include "data/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/MissionRunOptions.h"

namespace gorvak {

namespace {

// Stored under kAdIsLoaded by showInterstitialAd. They outlive the run, so new numbers would
// change the meaning of what is already stored.
constexpr int kAdShown = 2;
constexpr int kNoAdAvailable = 1;
// At most every third call of ShowInterstitialAdTimeByTime shows an ad.
constexpr int kCallsBetweenAds = 2;

Handle<AdsScript>& Instance() {
  static Handle<AdsScript> instance;
  return instance;
}

const char* KindName(AdsService::AdKind kind) {
  switch (kind) {
    case AdsService::AdKind::Interstitial:
      return "interstitial";
    case AdsService::AdKind::RewardedVideo:
      return "rewarded video";
    case AdsService::AdKind::Placement:
      return "placement";
  }
  return "ad";
}

}  // namespace

// Lists the template's fields by hand, because the unique_ptr in service_ rules out a default
// copy. The service, the last request, the window, the counts and started_ begin afresh. A new
// template field must be added here too, or copies lose its value.
AdsScript::AdsScript(const AdsScript& other)
    : Behaviour(other),
      appId(other.appId),
      rewardVideoId(other.rewardVideoId),
      interstitialId(other.interstitialId),
      bannerId(other.bannerId),
      storeId(other.storeId),
      useVendraAds(other.useVendraAds),
      coinsAmount(other.coinsAmount),
      diamondsAmount(other.diamondsAmount),
      showInterstitialNumber(other.showInterstitialNumber) {}

AdsScript::~AdsScript() = default;

AdsScript* AdsScript::Find() { return Instance().get(); }

// An instance already being destroyed does not count as live, so a replacement is made beside it.
// Null when the template does not load or the copy carries no AdsScript.
AdsScript* AdsScript::EnsureInstance(World& world) {
  if (AdsScript* live = Find(); live && !live->gameObject().IsDestroying()) return live;
  const GameObject* original = ResourceStore::LoadTemplate(kTemplate);
  if (!original) {
    Log::Error(std::string("[AdsScript] The template ") + kTemplate + " does not load: this run shows no ads");
    return nullptr;
  }
  GameObject* ads = world.Instantiate(*original, nullptr);
  return ads ? ads->GetComponent<AdsScript>() : nullptr;
}

// Any stored value but 1 asks for non-personalised ads.
AdsService::AdRequest AdsScript::RequestExtras() {
  AdsService::AdRequest extras;
  if (PersistentStore::GetInt("PR#1#GDPR") != 1) extras.emplace("npa", "1");
  return extras;
}

// A later copy leaves before it claims the slot, so the first stays in charge. If the first is
// already being destroyed, this one takes over.
void AdsScript::Awake() {
  if (AdsScript* live = Find(); live && live != this && !live->gameObject().IsDestroying()) {
    // The scene that made this copy came after the one that made the first.
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  Instance() = this;
  gameObject().world()->KeepAcrossLoads(&gameObject());
}

// A surplus copy is destroyed too; the test keeps it from clearing the slot of the instance that
// stays.
void AdsScript::OnDestroy() {
  if (Instance().get() == this) Instance().reset();
}

std::unique_ptr<AdsService> AdsScript::MakeService() {
  if (!GameData::Get().mobile) return std::make_unique<NoAdsService>();
  const auto answers = LocalAdsService::AnswersNamed(MissionRunOptions::Get().ads);
  // A name that stands for no known answer falls back to Fill.
  auto local = std::make_unique<LocalAdsService>(answers.value_or(LocalAdsService::Answers::Fill));
  // The callback holds a bare this. The service lives in service_, so it goes with this object at
  // the latest.
  local->SetPresenter([this](const LocalAdsService::Showing& showing) {
    OpenWindow(showing.kind, showing.rewarded, showing.nonPersonalised);
  });
  return local;
}

void AdsScript::UseService(std::unique_ptr<AdsService> service) { service_ = std::move(service); }

// Needs Awake to have run, since only the claimed instance may start. A service put in by
// UseService is kept; otherwise the platform decides. Both initialise calls come before the first
// requests.
void AdsScript::StartService() {
  if (started_ || Instance().get() != this) return;
  if (!service_) service_ = MakeService();
  started_ = true;
  service_->Initialize(appId);
  service_->InitializeModule(storeId, false);
  RequestRewardBasedVideo();
  RequestInterstitialAds();
}

void AdsScript::Update() {
  if (!service_) return;
  // Unscaled time keeps the service's clock going while the game is paused or slowed. The events
  // are returned as a list of their own, so whatever HandleEvent sets off waits for a later call.
  for (const AdsService::AdEvent& event : service_->TakeEvents(Time::unscaledTime())) HandleEvent(event);
}

void AdsScript::HandleEvent(const AdsService::AdEvent& event) {
  const auto say = [&event](std::string_view what) {
    std::string line = "[AdsScript] The ";
    line += KindName(event.kind);
    line += ' ';
    line += what;
    Log::Info(line);
  };
  switch (event.type) {
    case AdsService::AdEventType::Loaded:
      say("loaded");
      break;
    case AdsService::AdEventType::FailedToLoad:
      if (event.kind == AdsService::AdKind::RewardedVideo) {
        Log::Info("[AdsScript] Rewarded video ad failed to load: " + event.message);
        Log::Info("[AdsScript] HandleRewardBasedVideoFailedToLoad event received with message: " + event.message);
      } else {
        say("failed to load: " + event.message);
      }
      break;
    case AdsService::AdEventType::Opening:
      // Counts openings of every kind, placements included; this is the number that shown() gives.
      ++shown_;
      say("is opening");
      break;
    case AdsService::AdEventType::Started:
      say("started");
      break;
    case AdsService::AdEventType::Rewarded:
      // The reward grants nothing in this game.
      say("rewarded the player");
      break;
    case AdsService::AdEventType::LeavingApplication:
      say("leaves the application");
      break;
    case AdsService::AdEventType::Closed:
      say("closed");
      // A rewarded video is requested again without a check. For an interstitial the check is
      // needed, because the show calls may have requested the next one already and it may be
      // loaded by now.
      if (event.kind == AdsService::AdKind::RewardedVideo) RequestRewardBasedVideo();
      if (event.kind == AdsService::AdKind::Interstitial && !service_->InterstitialLoaded()) RequestInterstitialAds();
      break;
  }
}

// Called by the local service's presenter when an ad is to appear. The window's reports are passed
// back to the service together with the kind of ad.
void AdsScript::OpenWindow(AdsService::AdKind kind, bool rewarded, bool nonPersonalised) {
  const GameObject* original = ResourceStore::LoadTemplate(AdWindow::kTemplate);
  AdWindow* window = nullptr;
  if (original) {
    GameObject* copy = gameObject().world()->Instantiate(*original, nullptr);
    window = copy ? copy->GetComponent<AdWindow>() : nullptr;
  }
  // Report belongs to LocalAdsService and not to the AdsService interface, hence the cast; with
  // another service the reports are dropped.
  auto* local = dynamic_cast<LocalAdsService*>(service_.get());
  if (!window) {
    Log::Error(std::string("[AdsScript] The ad window ") + AdWindow::kTemplate + " does not load: the ad closes at once");
    // Without a window nothing would ever report the end, so the close is reported here in its
    // place.
    if (local) local->Report(kind, AdsService::AdEventType::Closed);
    return;
  }
  // Set before Open, which reports Started before it returns: window() already gives the new
  // window by then.
  window_ = window;
  window->Open(kind, rewarded, nonPersonalised, [local, kind](AdsService::AdEventType type) {
    if (local) local->Report(kind, type);
  });
}

AdWindow* AdsScript::window() const { return window_.get(); }

void AdsScript::RequestRewardBasedVideo() {
  if (!service_) return;
  // The extras are read anew for each request, so a changed consent counts from the next load on.
  // request_ keeps the latest request of either kind.
  request_ = RequestExtras();
  service_->LoadRewardedVideo(rewardVideoId, request_);
  Log::Info("REWARD AD LOADED");
}

void AdsScript::RequestInterstitialAds() {
  if (!service_) return;
  request_ = RequestExtras();
  service_->LoadInterstitial(interstitialId, request_);
  Log::Info("INTERSTITIAL AD LOADED");
}

// True only when the placement was ready and its show call was made, so callers can try several in
// turn. The empty callback means that the result is not wanted.
bool AdsScript::ShowPlacementIfReady(const std::string& placement) {
  if (!service_ || !service_->PlacementReady(placement)) return false;
  service_->ShowPlacement(placement, {});
  return true;
}

void AdsScript::showInterstitialAd() {
  if (!service_) return;
  if (service_->InterstitialLoaded()) {
    service_->ShowInterstitial();
    PersistentStore::SetInt(kAdIsLoaded, kAdShown);
  } else if (ShowPlacementIfReady("video") || ShowPlacementIfReady("rewardedVideo")) {
    PersistentStore::SetInt(kAdIsLoaded, kAdShown);
  } else {
    PersistentStore::SetInt(kAdIsLoaded, kNoAdAvailable);
    Log::Info("[AdsScript] showInterstitialAd: no ad available");
  }
  if (!service_->InterstitialLoaded()) RequestInterstitialAds();
}

// From 0, the first two calls only raise the counter to 1 and 2; the third makes it 3 > 2 and
// tries to show. If nothing is ready the counter is not reset, so each further call tries again
// until an ad shows. Unlike showInterstitialAd, this stores nothing and does not try
// "rewardedVideo".
void AdsScript::ShowInterstitialAdTimeByTime() {
  if (!service_) return;
  ++showInterstitialNumber;
  if (showInterstitialNumber > kCallsBetweenAds) {
    bool shownNow = false;
    if (service_->InterstitialLoaded()) {
      service_->ShowInterstitial();
      shownNow = true;
    } else {
      shownNow = ShowPlacementIfReady("video");
    }
    if (shownNow) showInterstitialNumber = 0;
  }
  if (!service_->InterstitialLoaded()) RequestInterstitialAds();
}

void AdsScript::ShowBannerAd() {
  // Banners are never made: the call is only counted.
  ++bannerShows_;
  bannerShown_ = true;
}

void AdsScript::HideBannerAd() { bannerShown_ = false; }

// Falls back to the module's placement only when useVendraAds is set. The next video is requested
// whether or not one was shown, so a call that found none prepares for a later one.
void AdsScript::ShowRewardVideo() {
  if (!service_) return;
  if (service_->RewardedVideoLoaded()) {
    service_->ShowRewardedVideo();
  } else if (useVendraAds) {
    ShowRewardedAd();
  }
  RequestRewardBasedVideo();
}

void AdsScript::ShowRewardedAd() {
  if (!service_ || !service_->PlacementReady("rewardedVideo")) return;
  // The result is ignored: a finished and a skipped video are treated alike.
  service_->ShowPlacement("rewardedVideo", [](AdsService::ShowResult) {});
}

void AdsScript::DefineOperations(Operations& ops) {
  ops.Define("showInterstitialAd", [this] { showInterstitialAd(); });
  ops.Define("ShowInterstitialAdTimeByTime", [this] { ShowInterstitialAdTimeByTime(); });
  ops.Define("ShowBannerAd", [this] { ShowBannerAd(); });
  ops.Define("HideBannerAd", [this] { HideBannerAd(); });
  ops.Define("ShowRewardVideo", [this] { ShowRewardVideo(); });
  ops.Define("ShowRewardedAd", [this] { ShowRewardedAd(); });
}

// The table is built once, at the first call. It includes the counter showInterstitialNumber, so
// data can set its start: from 2, the very first call of ShowInterstitialAdTimeByTime reaches 3
// and tries to show an ad.
const FieldTable<AdsScript>& AdsScript::Fields() {
  using A = AdsScript;
  static const FieldTable<A> table = FieldTable<A>()
                                         .Add("appId", &A::appId)
                                         .Add("rewardVideoId", &A::rewardVideoId)
                                         .Add("interstitialId", &A::interstitialId)
                                         .Add("bannerId", &A::bannerId)
                                         .Add("storeId", &A::storeId)
                                         .Add("useVendraAds", &A::useVendraAds)
                                         .Add("coinsAmount", &A::coinsAmount)
                                         .Add("diamondsAmount", &A::diamondsAmount)
                                         .Add("showInterstitialNumber", &A::showInterstitialNumber);
  return table;
}

}  // namespace gorvak
