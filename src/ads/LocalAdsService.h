#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsService.h"

namespace gorvak {

// The phone build's stand-in for the ad platforms: no network, no third
// party. An interstitial fills 2 s after its request, a rewarded video 3 s
// after; the placements "video" and "rewardedVideo" are ready 1 s after the
// module starts and 2 s after each show. What it shows is the game's own ad
// window, opened through the presenter. `--ads` picks its answers: fill (the
// default), none ("No fill"), fail ("Network unavailable") or slow (fills
// after 20 s). An empty ad unit fails every load with "no ad unit".
class LocalAdsService final : public AdsService {
 public:
  enum class Answers { Fill, None, Fail, Slow };

  // What the presenter is asked to show: an ad of this kind; a rewarded one
  // plays to its reward. It reports the window's events back with Report.
  struct Showing {
    AdKind kind;
    bool rewarded;
    bool nonPersonalised;
  };
  using Presenter = std::function<void(const Showing&)>;

  explicit LocalAdsService(Answers answers) : answers_(answers) {}

  // "fill", "none", "fail" or "slow"; nothing for any other word.
  static std::optional<Answers> AnswersNamed(const std::string& word);

  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  // The ad window's own events (started, rewarded, closed), in order.
  void Report(AdKind kind, AdEventType type);

  void Initialize(const std::string& appId) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request) override;
  bool InterstitialLoaded() const override { return interstitial_.loaded; }
  void ShowInterstitial() override;
  void LoadRewardedVideo(const std::string& unitId, const AdRequest& request) override;
  bool RewardedVideoLoaded() const override { return rewarded_.loaded; }
  void ShowRewardedVideo() override;

  void InitializeModule(const std::string& storeId, bool testMode) override;
  bool PlacementReady(const std::string& placement) const override;
  void ShowPlacement(const std::string& placement, std::function<void(ShowResult)> done) override;

  std::vector<AdEvent> TakeEvents(double now) override;
  std::string name() const override { return "local"; }

 private:
  // One ad being fetched: it answers at `due`.
  struct Slot {
    bool pending = false;
    bool loaded = false;
    double due = 0.0;
    bool nonPersonalised = true;
  };

  void Request(Slot& slot, AdKind kind, const std::string& unitId, const AdRequest& request, double fillSeconds);
  void Answer(Slot& slot, AdKind kind);
  void Show(AdKind kind, bool rewarded, bool nonPersonalised);
  double Delay(double fillSeconds) const;

  Answers answers_;
  Presenter presenter_;
  double now_ = 0.0;
  Slot interstitial_;
  Slot rewarded_;
  bool moduleStarted_ = false;
  double placementsReadyAt_ = 0.0;
  std::function<void(ShowResult)> placementDone_;
  bool warnedNoUnit_ = false;
  std::vector<AdEvent> events_;
};

}  // namespace gorvak
