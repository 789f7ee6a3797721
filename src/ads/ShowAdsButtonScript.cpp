/*
 * Passes a button's named operations on to the live AdsScript, looked up anew at each call so that
 * no pointer to it is kept.
 */
#include "ads/ShowAdsButtonScript.h"

#include "ads/AdsScript.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {

void ShowAdsButtonScript::ShowAd() {
  if (AdsScript* ads = AdsScript::Find()) ads->showInterstitialAd();
}

void ShowAdsButtonScript::ShowAdTimeByTime() {
  if (AdsScript* ads = AdsScript::Find()) ads->ShowInterstitialAdTimeByTime();
}

void ShowAdsButtonScript::ShowAdAfterCheck() {
  AdsScript* ads = AdsScript::Find();
  if (!ads) return;
  const int loaded = PersistentStore::GetInt(AdsScript::kAdIsLoaded);
  // Stored 1 shows an interstitial. Stored 2 requests one, unless the service already holds a
  // loaded ad, in which case nothing happens. Other values, such as 0 for a key never written, do
  // nothing if that is what the store returns.
  if (loaded == 1) {
    ads->showInterstitialAd();
  } else if (loaded == 2 && !(ads->service() && ads->service()->InterstitialLoaded())) {
    ads->RequestInterstitialAds();
  }
}

void ShowAdsButtonScript::ShowBannerAdButton() {
  if (AdsScript* ads = AdsScript::Find()) ads->ShowBannerAd();
}

void ShowAdsButtonScript::HideBannerAdButton() {
  if (AdsScript* ads = AdsScript::Find()) ads->HideBannerAd();
}

void ShowAdsButtonScript::DefineOperations(Operations& ops) {
  ops.Define("ShowAd", [this] { ShowAd(); });
  ops.Define("ShowAdTimeByTime", [this] { ShowAdTimeByTime(); });
  ops.Define("ShowAdAfterCheck", [this] { ShowAdAfterCheck(); });
  ops.Define("ShowBannerAdButton", [this] { ShowBannerAdButton(); });
  ops.Define("HideBannerAdButton", [this] { HideBannerAdButton(); });
}

}  // namespace gorvak
