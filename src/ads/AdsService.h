#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gorvak {

// What an ad platform can be asked, behind one interface: the mobile ads
// side (initialise, requests with extras, an interstitial and a rewarded
// video with their events) and the engine's ads module (initialise, whether
// a placement is ready, show one with a result callback). The game's
// AdsScript makes only these calls. Events are gathered and handed over at
// the start of a frame, on the main thread (`TakeEvents`).
class AdsService {
 public:
  enum class AdKind { Interstitial, RewardedVideo, Placement };
  enum class AdEventType { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };
  enum class ShowResult { Finished, Skipped, Failed };

  struct AdEvent {
    AdKind kind;
    AdEventType type;
    std::string message;  // why a load failed
  };

  // A request's extras ("npa" = "1": non-personalised).
  using AdRequest = std::map<std::string, std::string>;

  virtual ~AdsService() = default;

  // The ads side.
  virtual void Initialize(const std::string& appId) = 0;
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request) = 0;
  virtual bool InterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadRewardedVideo(const std::string& unitId, const AdRequest& request) = 0;
  virtual bool RewardedVideoLoaded() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // The engine's ads module.
  virtual void InitializeModule(const std::string& storeId, bool testMode) = 0;
  virtual bool PlacementReady(const std::string& placement) const = 0;
  virtual void ShowPlacement(const std::string& placement, std::function<void(ShowResult)> done) = 0;

  // What happened since the last call, in order. `now` is the real time in
  // seconds (in a headless run, 1/60 s a frame).
  virtual std::vector<AdEvent> TakeEvents(double now) = 0;

  // "none" (nothing ever loads) or "local" (the stand-in).
  virtual std::string name() const = 0;
};

// The desktop's service: nothing ever loads, nothing shows.
class NoAdsService final : public AdsService {
 public:
  void Initialize(const std::string&) override {}
  void LoadInterstitial(const std::string&, const AdRequest&) override {}
  bool InterstitialLoaded() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewardedVideo(const std::string&, const AdRequest&) override {}
  bool RewardedVideoLoaded() const override { return false; }
  void ShowRewardedVideo() override {}
  void InitializeModule(const std::string&, bool) override {}
  bool PlacementReady(const std::string&) const override { return false; }
  void ShowPlacement(const std::string&, std::function<void(ShowResult)>) override {}
  std::vector<AdEvent> TakeEvents(double) override { return {}; }
  std::string name() const override { return "none"; }
};

}  // namespace gorvak
