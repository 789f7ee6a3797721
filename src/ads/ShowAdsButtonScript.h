#pragma once

#include "platform/core/Behaviour.h"

namespace gorvak {

// Ad calls a button set up in a scene can make, by name: "ShowAd",
// "ShowAdTimeByTime", "ShowAdAfterCheck", "ShowBannerAdButton",
// "HideBannerAdButton". They go to the live AdsScript and do nothing
// without one. No shipped button uses it; a modded scene may.
class ShowAdsButtonScript : public Behaviour {
 public:
  void ShowAd();
  void ShowAdTimeByTime();
  // Shows an interstitial when the last try found none ("#AdIsLoaded" 1);
  // after one was shown (2), only asks for the next.
  void ShowAdAfterCheck();
  void ShowBannerAdButton();
  void HideBannerAdButton();

 protected:
  void DefineOperations(Operations& ops) override;
};

}  // namespace gorvak
