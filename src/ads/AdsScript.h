#pragma once

#include <map>
#include <string>

#include "data/ServiceSlot.h"

namespace gorvak {

// The advertising service the menu, the end panels and the intro scene
// call. It lives as long as the game state, so no scene holds a stale copy.
// This build reaches no advertising network: every call is answered as
// "nothing available" and logged, and the stored "#AdIsLoaded" says so.
class AdsScript {
 public:
  static AdsScript& instance() { return ServiceSlot<AdsScript>::Get(); }
  // Empty before a game state exists; callers skip then.
  static AdsScript* Find() { return ServiceSlot<AdsScript>::Find(); }

  // The identifiers a network would need; unused without one.
  std::string appId;
  std::string rewardVideoId;
  std::string interstitialId;
  std::string bannerId;
  std::string storeId;
  bool useVendraAds = false;
  int showInterstitialNumber = 0;

  // The extras of an ad request: "npa" = "1" (non-personalised) unless the
  // store holds 1 under "PR#1#GDPR".
  static std::map<std::string, std::string> RequestExtras();

  void showInterstitialAd();
  void ShowInterstitialAdTimeByTime();
  void ShowBannerAd();
  void HideBannerAd();
  void ShowRewardVideo();
  void ShowRewardedAd();
  void RequestRewardBasedVideo();
  void RequestInterstitialAds();

  int bannerShows() const { return bannerShows_; }
  bool bannerShown() const { return bannerShown_; }

 private:
  int bannerShows_ = 0;
  bool bannerShown_ = false;
};

}  // namespace gorvak
