/*
 * Imitates ad fetching on a clock that moves only when TakeEvents is called. A load request marks
 * a slot pending with a due time; TakeEvents later turns it into a loaded ad or a failure,
 * according to the chosen answers, and hands over the gathered events. Showing uses up the loaded
 * ad and calls the presenter, whose window sends its events back through Report. Placements skip
 * the slots: they become ready by time alone, and their result callback waits for the Closed
 * event.
 */
#include "ads/LocalAdsService.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace gorvak {

namespace {

// Waits in seconds. kSlowFill replaces whichever of the others would apply, the placements' waits
// included.
constexpr double kInterstitialFill = 2.0;
constexpr double kRewardedFill = 3.0;
constexpr double kSlowFill = 20.0;
constexpr double kPlacementsFirstReady = 1.0;
constexpr double kPlacementsReadyAgain = 2.0;

struct AnswersName {
  const char* word;
  LocalAdsService::Answers answers;
};
constexpr std::array<AnswersName, 4> kAnswers{{{"fill", LocalAdsService::Answers::Fill},
                                              {"none", LocalAdsService::Answers::None},
                                              {"fail", LocalAdsService::Answers::Fail},
                                              {"slow", LocalAdsService::Answers::Slow}}};

bool NonPersonalised(const AdsService::AdRequest& request) {
  const auto npa = request.find("npa");
  return npa != request.end() && npa->second == "1";
}

}  // namespace

std::optional<LocalAdsService::Answers> LocalAdsService::AnswersNamed(const std::string& word) {
  for (const AnswersName& entry : kAnswers) {
    if (word == entry.word) return entry.answers;
  }
  return std::nullopt;
}

void LocalAdsService::Initialize(const std::string&) {}

double LocalAdsService::Delay(double fillSeconds) const {
  return answers_ == Answers::Slow ? kSlowFill : fillSeconds;
}

void LocalAdsService::Request(Slot& slot, AdKind kind, const std::string& unitId, const AdRequest& request,
                              double fillSeconds) {
  // The error is logged once, but each such request still gets its own failure event.
  if (unitId.empty()) {
    if (!warnedNoUnit_) Log::Error("[LocalAdsService] An ad was requested without an ad unit: nothing will load");
    warnedNoUnit_ = true;
    events_.push_back({kind, AdEventType::FailedToLoad, "no ad unit"});
    return;
  }
  // One ad per slot: a repeated request adds no event and does not move the due time.
  if (slot.loaded || slot.pending) return;
  slot.pending = true;
  // now_ is the time of the last TakeEvents. An interstitial requested at 10.0 is due at 12.0, or
  // at 30.0 with slow answers.
  slot.due = now_ + Delay(fillSeconds);
  slot.nonPersonalised = NonPersonalised(request);
}

void LocalAdsService::LoadInterstitial(const std::string& unitId, const AdRequest& request) {
  Request(interstitial_, AdKind::Interstitial, unitId, request, kInterstitialFill);
}

void LocalAdsService::LoadRewardedVideo(const std::string& unitId, const AdRequest& request) {
  Request(rewarded_, AdKind::RewardedVideo, unitId, request, kRewardedFill);
}

void LocalAdsService::Answer(Slot& slot, AdKind kind) {
  // The small tolerance keeps rounding in summed frame times from delaying an answer by a frame.
  if (!slot.pending || now_ + 1e-9 < slot.due) return;
  slot.pending = false;
  switch (answers_) {
    case Answers::Fill:
    case Answers::Slow:
      slot.loaded = true;
      events_.push_back({kind, AdEventType::Loaded, ""});
      break;
    case Answers::None:
      events_.push_back({kind, AdEventType::FailedToLoad, "No fill"});
      break;
    case Answers::Fail:
      events_.push_back({kind, AdEventType::FailedToLoad, "Network unavailable"});
      break;
  }
}

void LocalAdsService::Show(AdKind kind, bool rewarded, bool nonPersonalised) {
  events_.push_back({kind, AdEventType::Opening, ""});
  if (presenter_) presenter_(Showing{kind, rewarded, nonPersonalised});
}

void LocalAdsService::ShowInterstitial() {
  if (!interstitial_.loaded) return;
  // Emptied before the presenter runs, so a new load can be requested from within the show.
  interstitial_.loaded = false;
  Show(AdKind::Interstitial, false, interstitial_.nonPersonalised);
}

void LocalAdsService::ShowRewardedVideo() {
  if (!rewarded_.loaded) return;
  rewarded_.loaded = false;
  Show(AdKind::RewardedVideo, true, rewarded_.nonPersonalised);
}

void LocalAdsService::InitializeModule(const std::string&, bool) {
  moduleStarted_ = true;
  placementsReadyAt_ = now_ + Delay(kPlacementsFirstReady);
}

bool LocalAdsService::PlacementReady(const std::string& placement) const {
  const bool known = placement == "video" || placement == "rewardedVideo";
  const bool answering = answers_ == Answers::Fill || answers_ == Answers::Slow;
  // With the none and fail answers a placement never becomes ready, so showing one reports Failed
  // at once.
  return known && answering && moduleStarted_ && now_ + 1e-9 >= placementsReadyAt_;
}

void LocalAdsService::ShowPlacement(const std::string& placement, std::function<void(ShowResult)> done) {
  if (!PlacementReady(placement)) {
    if (done) done(ShowResult::Failed);
    return;
  }
  // The next wait counts from the show, not from the close. The callback is stored before Show
  // because the presenter may report Closed straight away.
  placementsReadyAt_ = now_ + Delay(kPlacementsReadyAgain);
  placementDone_ = std::move(done);
  Show(AdKind::Placement, placement == "rewardedVideo", true);
}

void LocalAdsService::Report(AdKind kind, AdEventType type) {
  events_.push_back({kind, type, ""});
  if (kind == AdKind::Placement && type == AdEventType::Closed && placementDone_) {
    // Moved out and cleared before the call, so a callback that shows another placement can store
    // its own callback without losing it.
    std::function<void(ShowResult)> done = std::move(placementDone_);
    placementDone_ = nullptr;
    done(ShowResult::Finished);
  }
}

std::vector<AdsService::AdEvent> LocalAdsService::TakeEvents(double now) {
  now_ = now;
  Answer(interstitial_, AdKind::Interstitial);
  Answer(rewarded_, AdKind::RewardedVideo);
  // Leaves the list empty; events added from here on wait for the next call.
  return std::exchange(events_, {});
}

}  // namespace gorvak
