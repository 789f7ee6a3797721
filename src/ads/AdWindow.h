#pragma once

#include <functional>
#include <string>

#include "ads/AdsService.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The stand-in ad a phone build shows: a dim backdrop over everything and a
// card with a house notice, whether the ad is personalised, and a countdown.
// The close button comes after 5 s; a rewarded ad plays 15 s with a bar,
// then grants its reward and offers the close. The window closes itself at
// 30 s. While it shows it holds all input and mutes sound effects and music;
// the game beneath runs on. Escape closes it once it may close, and is
// swallowed before.
class AdWindow : public Behaviour {
 public:
  static const FieldTable<AdWindow>& Fields();

  static constexpr const char* kTemplate = "Prefabs/Ads/AdWindow_Prefab";
  static constexpr float kCloseAfter = 5.0f;
  static constexpr float kRewardAfter = 15.0f;
  static constexpr float kSelfClose = 30.0f;

  // Paths below the window.
  std::string closeButton = "Card/AdCloseButton";
  std::string countdownText = "Card/Countdown";
  std::string personalisationText = "Card/Personalisation";
  std::string rewardBar = "Card/RewardBar";
  std::string rewardFill = "Card/RewardBar/Fill";

  using Reporter = std::function<void(AdsService::AdEventType)>;

  // Starts the showing; the reporter hears started, rewarded and closed.
  void Open(AdsService::AdKind kind, bool rewarded, bool nonPersonalised, Reporter report);
  // Closes it when it may close; false (and nothing) before.
  bool TryClose();

  AdsService::AdKind kind() const { return kind_; }
  bool closable() const { return closable_; }
  float shownFor() const { return shownFor_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void DefineOperations(Operations& ops) override;

 private:
  void ShowCountdown() const;
  void Close();
  void HoldInputAndSound(bool hold);

  AdsService::AdKind kind_ = AdsService::AdKind::Interstitial;
  bool rewarded_ = false;
  bool rewardGiven_ = false;
  bool closable_ = false;
  bool closed_ = false;
  bool holding_ = false;
  float shownFor_ = 0.0f;
  Reporter report_;
};

}  // namespace gorvak
