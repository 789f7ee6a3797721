#include "ads/AdsScript.h"

#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

namespace {

constexpr const char* kAdIsLoaded = "#AdIsLoaded";
constexpr int kNoAdAvailable = 1;
// At most every third call of ShowInterstitialAdTimeByTime shows an ad.
constexpr int kCallsBetweenAds = 2;

std::string Describe(const std::map<std::string, std::string>& extras) {
  std::string text;
  for (const auto& [key, value] : extras) text += (text.empty() ? "" : ", ") + key + " = " + value;
  return text.empty() ? "personalised" : text;
}

}  // namespace

std::map<std::string, std::string> AdsScript::RequestExtras() {
  std::map<std::string, std::string> extras;
  if (PersistentStore::GetInt("PR#1#GDPR") != 1) extras["npa"] = "1";
  return extras;
}

void AdsScript::RequestRewardBasedVideo() {
  Log::Info("[AdsScript] Rewarded video requested (" + Describe(RequestExtras()) + "): no ad network in this build");
}

void AdsScript::RequestInterstitialAds() {
  Log::Info("[AdsScript] Interstitial requested (" + Describe(RequestExtras()) + "): no ad network in this build");
}

void AdsScript::showInterstitialAd() {
  // Neither the interstitial nor a placement is ever ready here.
  PersistentStore::SetInt(kAdIsLoaded, kNoAdAvailable);
  Log::Info("[AdsScript] showInterstitialAd: no ad available");
  RequestInterstitialAds();
}

void AdsScript::ShowInterstitialAdTimeByTime() {
  ++showInterstitialNumber;
  if (showInterstitialNumber > kCallsBetweenAds) {
    Log::Info("[AdsScript] ShowInterstitialAdTimeByTime: no ad available");
  }
  RequestInterstitialAds();
}

void AdsScript::ShowBannerAd() {
  ++bannerShows_;
  bannerShown_ = true;
  Log::Info("[AdsScript] ShowBannerAd: no banner in this build");
}

void AdsScript::HideBannerAd() {
  bannerShown_ = false;
  Log::Info("[AdsScript] HideBannerAd");
}

void AdsScript::ShowRewardVideo() {
  if (useVendraAds) ShowRewardedAd();
  RequestRewardBasedVideo();
}

void AdsScript::ShowRewardedAd() { Log::Info("[AdsScript] ShowRewardedAd: no rewarded video available"); }

}  // namespace gorvak
