/*
 * Runs the defeat screen as one timed sequence, started by the first OnEnable. All children are
 * hidden first; the sequence then reveals them in stages, with the comment at 1.5 s and the
 * buttons at 2.5 s, and ends with the ad request and the rating offer. The prepared_ flag marks
 * the start and done_ the end, so done() stays false while a stage is still pending.
 */
#include "interface/GameOverPanel.h"

#include "ads/AdsScript.h"
#include "interface/EndPanelRating.h"
#include "interface/KLocalization.h"
#include "interface/MenuHooks.h"
#include "interface/NamedButtons.h"
#include "interface/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneReference.h"

namespace gorvak {

using namespace PanelParts;

namespace {

constexpr int kCommentCount = 5;

}  // namespace

GameObject* GameOverPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

void GameOverPanel::Awake() {
  ReportMissingPaths(gameObject(), "GameOverPanel",
                     {{"background", &background},
                      {"header", &header},
                      {"comment", &comment},
                      {"quitButton", &quitButton},
                      {"retryButton", &retryButton}});
}

// Once per scene: the scene is loaded anew after every mission.
void GameOverPanel::OnEnable() {
  if (prepared_) return;
  prepared_ = true;
  StopAllSound();
  HideChildren(gameObject());
  StartSequence(GameOverPanelSequence());
}

Sequence GameOverPanel::GameOverPanelSequence() {
  Log::Info("GameOverPanelSequence started");
  SetActive(Find(background), true);
  SetActive(Find(header), true);
  PlaySFX("Interface/GameOver");
  co_await WaitSeconds{1.5f};

  // Bounds 1 and 6, with the upper one left out, give 1 to 5; a 3 selects the key
  // GameOverComment3Text.
  commentNumber_ = Random::Range(1, kCommentCount + 1);
  GameObject* commentLine = Find(comment);
  // The text is set before the line is switched on, so whatever it held before is not seen.
  SetText(commentLine, KLocalization::Get("GameOverComment" + std::to_string(commentNumber_) + "Text"));
  SetActive(commentLine, true);
  PlaySFX("Interface/UnEquip");
  co_await WaitSeconds{1.0f};

  SetActive(Find(quitButton), true);
  SetActive(Find(retryButton), true);
  // The focus is requested only once the retry button is active.
  MenuHooks::Focus(Find(retryButton));
  // The service is there in every build; it decides what a request shows.
  if (AdsScript* ads = AdsScript::Find()) ads->showInterstitialAd();
  // This comes after the focus call because an opened rating panel takes the focus over from the
  // retry button.
  EndPanelRating::Offer(gameObject(), ratePanelPrefab, "GameOverPanel");
  done_ = true;
  Log::Info("GameOverPanelSequence ended");
}

const FieldTable<GameOverPanel>& GameOverPanel::Fields() {
  using G = GameOverPanel;
  static const FieldTable<G> table = FieldTable<G>()
                                         .Add("background", &G::background)
                                         .Add("filter", &G::filter)
                                         .Add("brandingButton", &G::brandingButton)
                                         .Add("header", &G::header)
                                         .Add("comment", &G::comment)
                                         .Add("quitButton", &G::quitButton)
                                         .Add("retryButton", &G::retryButton)
                                         .Add("ratePanelPrefab", &G::ratePanelPrefab);
  return table;
}

}  // namespace gorvak
