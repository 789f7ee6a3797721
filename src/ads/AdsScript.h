#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsService.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AdWindow;
class World;

// The game's one door to advertising: the menu, the end panels, the intro
// scene and ad buttons call it. It sits on "Ads", which survives scene
// loads; start-up makes it (or the intro scene, when that comes first) and
// any later copy removes itself. It asks an AdsService: on a desktop one
// that never loads anything, in the phone build the local stand-in, whose
// ads are the game's own ad window.
class AdsScript : public Behaviour {
 public:
  static const FieldTable<AdsScript>& Fields();

  static constexpr const char* kTemplate = "Prefabs/Ads/Ads_Prefab";

  AdsScript() = default;
  // A copy (of the template) takes the identifiers; its service is its own.
  AdsScript(const AdsScript& other);
  AdsScript& operator=(const AdsScript&) = delete;
  ~AdsScript() override;
  static constexpr const char* kAdIsLoaded = "#AdIsLoaded";

  // The live instance; none before start-up made one, or after it went.
  // Callers skip their ad calls then.
  static AdsScript* Find();
  // Makes "Ads" from its template unless an instance lives.
  static AdsScript* EnsureInstance(World& world);

  // The identifiers, set in the template.
  std::string appId;
  std::string rewardVideoId;
  std::string interstitialId;
  std::string bannerId;
  std::string storeId;
  bool useVendraAds = false;  // rewarded videos fall back to the engine's module
  std::int32_t coinsAmount = 0;
  std::int32_t diamondsAmount = 0;
  std::int32_t showInterstitialNumber = 0;

  // The extras of an ad request: "npa" = "1" (non-personalised) unless the
  // store holds 1 under "PR#1#GDPR".
  static AdsService::AdRequest RequestExtras();

  void showInterstitialAd();
  void ShowInterstitialAdTimeByTime();
  void ShowBannerAd();
  void HideBannerAd();
  void ShowRewardVideo();
  void ShowRewardedAd();
  void RequestRewardBasedVideo();
  void RequestInterstitialAds();

  // What a run reports.
  AdsService* service() const { return service_.get(); }
  AdWindow* window() const;
  int shown() const { return shown_; }
  const AdsService::AdRequest& request() const { return request_; }
  int bannerShows() const { return bannerShows_; }
  bool bannerShown() const { return bannerShown_; }

  // Chooses the service (by the platform: start-up calls it once the data
  // say which) and starts it: initialise, then a rewarded video and an
  // interstitial requested. Once; later calls do nothing.
  void StartService();
  // Tests put their own service in before StartService.
  void UseService(std::unique_ptr<AdsService> service);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void DefineOperations(Operations& ops) override;

 private:
  std::unique_ptr<AdsService> MakeService();
  void OpenWindow(AdsService::AdKind kind, bool rewarded, bool nonPersonalised);
  void HandleEvent(const AdsService::AdEvent& event);
  bool ShowPlacementIfReady(const std::string& placement);

  std::unique_ptr<AdsService> service_;
  AdsService::AdRequest request_;
  Handle<AdWindow> window_;
  int shown_ = 0;
  int bannerShows_ = 0;
  bool bannerShown_ = false;
  bool started_ = false;
};

}  // namespace gorvak
