/*
 * Plays the results screen as one timed sequence: header, comment, score, time, the three checks,
 * cash and at last the buttons. OnEnable starts it once after stopping all sound and hiding the
 * children, and each step then shows its own line. The checks run as a second sequence that the
 * first waits for. The mission record may be null, in which case zeros and unmet checks are shown.
 */
#include "interface/ResultsPanel.h"

#include "ads/AdsScript.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "data/UserData.h"
#include "interface/EndPanelRating.h"
#include "interface/KLocalization.h"
#include "interface/MenuHooks.h"
#include "interface/NamedButtons.h"
#include "interface/PanelParts.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneReference.h"

namespace gorvak {

using namespace PanelParts;

namespace {

// Has to agree with the localization keys, which are numbered from ResultsComment1Text to
// ResultsComment5Text.
constexpr int kCommentCount = 5;
constexpr float kFirstLinesSeconds = 1.5f;
constexpr float kLineSeconds = 1.0f;
constexpr float kMetCheckPause = 0.5f;

}  // namespace

// One of the three checks: its row below "Progress" and its two texts.
struct ResultsPanel::Check {
  const char* row;
  const char* successKey;
  const char* failureKey;
  bool soundWhenUnmet;  // "Interface/Trophy" also when the check failed
  bool circleWhenUnmet;
};

GameObject* ResultsPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

void ResultsPanel::Awake() {
  // Missing paths are only reported. The sequence still runs, because the helpers it uses accept a
  // null part.
  ReportMissingPaths(gameObject(), "ResultsPanel",
                     {{"filter", &filter},
                      {"cash", &cash},
                      {"time", &time},
                      {"header", &header},
                      {"comment", &comment},
                      {"score", &score},
                      {"newHighscore", &newHighscore},
                      {"quitButton", &quitButton},
                      {"continueButton", &continueButton},
                      {"submitButton", &submitButton},
                      {"endGameButton", &endGameButton},
                      {"progress", &progress}});
}

// Once per scene: the scene is loaded anew after every mission.
void ResultsPanel::OnEnable() {
  // A panel switched off and on again returns here, so the highscore, ad and saving steps are not
  // run a second time.
  if (prepared_) return;
  prepared_ = true;
  StopAllSound();
  HideChildren(gameObject());
  StartSequence(ResultsPanelSequence());
}

Sequence ResultsPanel::ResultsPanelSequence() {
  Log::Info("[ResultsPanel] ResultsPanelSequence started");
  // The plain pointer is used again after several waits, up to OfferTheWayOn, so the manager has
  // to keep this record alive until the sequence ends.
  const MissionData* mission = MissionManager::Get().missionData.get();
  SetActive(Find(filter), true);
  SetActive(Find(header), true);
  PlaySFX("Interface/Results");
  PlayMusic("Results", MiscFloat("MusicVolume", 1.0f));
  co_await WaitSeconds{kFirstLinesSeconds};

  // The bound is one above the count so that the last comment can be drawn too. A draw of 3 gives
  // the key ResultsComment3Text.
  commentNumber_ = Random::Range(1, kCommentCount + 1);
  GameObject* commentLine = Find(comment);
  SetText(commentLine, KLocalization::Get("ResultsComment" + std::to_string(commentNumber_) + "Text"));
  SetActive(commentLine, true);
  PlaySFX("Interface/Achievement");
  co_await WaitSeconds{kLineSeconds};

  // The score ProcessTarget booked for this run.
  const std::int32_t runScore = mission ? mission->score : 0;
  GameObject* scoreLine = Find(score);
  SetActive(scoreLine, true);
  SetText(scoreLine ? FindLive(scoreLine, "ScoreValue") : nullptr, std::to_string(runScore));
  PlaySFX("Interface/ScoreLarge");
  // The run's score against the highscore, so an older best of a mission
  // never lowers it.
  if (runScore > GameData::Get().highscore) {
    // A tie is no new highscore: 500 against 500 skips this block together with its extra second
    // of waiting.
    GameData::Get().highscore = runScore;
    co_await WaitSeconds{kLineSeconds};
    SetActive(Find(newHighscore), true);
    PlaySFX("Interface/HighScore");
  }

  GameObject* timeLine = Find(time);
  SetActive(timeLine, true);
  timeValueText_ = timeLine ? FindLive(timeLine, "Value") : nullptr;
  SetText(timeValueText_.get(), GenericFunctionsScript::ConvertTimeToStringMSS(mission ? mission->time : 0));
  co_await WaitSeconds{kLineSeconds};
  // The checks take longer the more of them are met, so the wait is for the sequence's end and not
  // for a fixed time. Cash appears only after the last row.
  const SequenceId checks = StartSequence(CheckProgressSequence());
  co_await WaitUntil{[this, checks] { return !IsSequenceRunning(checks); }};

  UpdateCash();
  PlaySFX("Interface/Buy");
  co_await WaitSeconds{kLineSeconds};

  SetActive(Find(submitButton), false);
  // The ad and the rating offer come before the buttons are shown and focused.
  if (GameData::Get().mobile) {
    if (AdsScript* ads = AdsScript::Find()) ads->showInterstitialAd();
    EndPanelRating::Offer(gameObject(), ratePanelPrefab, "ResultsPanel");
  }
  OfferTheWayOn(mission);
  // Saving comes after the highscore has been updated, so the new value is in place by then. done_
  // is set only once everything above has run.
  UserData::Save();
  done_ = true;
  Log::Info("[ResultsPanel] ResultsPanelSequence ended");
}

void ResultsPanel::OfferTheWayOn(const MissionData* mission) {
  // With loopMissionsAt at 30, mission 30 shows only the end-game button and mission 29 shows quit
  // and continue. Without a record it counts as not the last, so the player still gets quit and
  // continue.
  const bool lastMission = mission && mission->mission == GameData::Get().loopMissionsAt;
  SetActive(Find(quitButton), !lastMission);
  SetActive(Find(continueButton), !lastMission);
  SetActive(Find(endGameButton), lastMission);
  // The controller moves it on to a shown button when a pad or the keys
  // are in use and continue is hidden.
  focusGiven_ = Find(continueButton);
  MenuHooks::Focus(focusGiven_.get());
}

Sequence ResultsPanel::CheckProgressSequence() {
  // The rows are paired with met[] below by index (score, time, package), so both lists have to be
  // reordered or extended together.
  static const Check kChecks[] = {
      {"TargetScore", "BeatScoreSuccesText", "BeatScoreFailureText", true, true},
      {"TargetTime", "BeatTimeSuccesText", "BeatTimeFailureText", false, false},
      {"HiddenPackage", "FindPackageSuccesText", "FindPackageFailureText", true, false},
  };
  GameObject* rows = Find(progress);
  SetActive(rows, true);
  if (rows) HideChildren(*rows);
  // Without a record every check reads as not met. The time check takes the
  // best time against the one target the mission has on this platform.
  const MissionData* mission = MissionManager::Get().missionData.get();
  // Reaching a target exactly counts as met, for score and time alike. The totals are compared
  // here, not the run's own score and time shown in the lines above, so a row can be met after a
  // weaker run. The results are fixed before the first wait.
  const bool met[] = {mission && mission->totalScore >= mission->targetScore,
                      mission && mission->totalTime <= mission->targetTime, mission && mission->hiddenPackage};
  co_await WaitSeconds{kLineSeconds};
  for (std::size_t i = 0; i < std::size(kChecks); ++i) {
    // Only a met check is held back. With met, unmet, met the rows appear 0.5, 0.5 and 1.0 seconds
    // after the opening pause, the second together with the first.
    if (met[i]) co_await WaitSeconds{kMetCheckPause};
    if (GameObject* row = rows ? FindLive(rows, kChecks[i].row) : nullptr) ShowCheck(*row, kChecks[i], met[i]);
  }
}

// The icon marks a met check. The circle is touched only in rows that ask for it; in the others it
// stays as the layout has it.
void ResultsPanel::ShowCheck(GameObject& row, const Check& check, bool met) const {
  row.SetActive(true);
  GameObject* text = FindLive(&row, "Text");
  SetText(text, KLocalization::Get(met ? check.successKey : check.failureKey));
  SetColor(text, met ? kMetColor : kUnmetColor);
  SetActive(FindLive(&row, "Icon"), met);
  if (check.circleWhenUnmet) SetActive(FindLive(&row, "Circle"), !met);
  if (met || check.soundWhenUnmet) PlaySFX("Interface/Trophy");
}

// Reads the cash anew at each call, so it serves both as a step of the sequence and as an
// operation that refreshes the line after the amount has changed.
void ResultsPanel::UpdateCash() {
  GameObject* cashLine = Find(cash);
  SetActive(cashLine, true);
  SetText(cashLine ? FindLive(cashLine, "CashValue") : nullptr,
          "$" + GenericFunctionsScript::AddSeparatorInInt(GameData::Get().cash, ","));
}

void ResultsPanel::DefineOperations(Operations& ops) {
  ops.Define("UpdateCash", [this] { UpdateCash(); });
}

const FieldTable<ResultsPanel>& ResultsPanel::Fields() {
  using R = ResultsPanel;
  // Holds the paths and the rating prefab only; the sequence's progress flags and handles are left
  // out, being state of the running panel.
  static const FieldTable<R> table = FieldTable<R>()
                                         .Add("filter", &R::filter)
                                         .Add("brandingButton", &R::brandingButton)
                                         .Add("cash", &R::cash)
                                         .Add("time", &R::time)
                                         .Add("header", &R::header)
                                         .Add("comment", &R::comment)
                                         .Add("score", &R::score)
                                         .Add("newHighscore", &R::newHighscore)
                                         .Add("quitButton", &R::quitButton)
                                         .Add("continueButton", &R::continueButton)
                                         .Add("submitButton", &R::submitButton)
                                         .Add("endGameButton", &R::endGameButton)
                                         .Add("progress", &R::progress)
                                         .Add("ratePanelPrefab", &R::ratePanelPrefab);
  return table;
}

}  // namespace gorvak
