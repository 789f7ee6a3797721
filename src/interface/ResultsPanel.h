#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

struct MissionData;

// The results of a won mission. The first time it shows after the scene
// opens it stops every sound and reveals, one line at a time, a comment, the
// score (with the badge when it beats the highscore, which it then
// becomes), the time, the three checks (target score, target time, hidden
// package: a met one after a short pause) and the cash, then offers the way
// on (continue and quit, or the end of the game after the last mission),
// hands the focus to continue and saves. A second showing in the same scene
// keeps what the first left.
class ResultsPanel : public Behaviour {
 public:
  static const FieldTable<ResultsPanel>& Fields();

  // Paths below the panel (from the scene's top after "/").
  std::string filter = "Filter";
  std::string brandingButton = "BrandingButton";
  std::string cash = "Cash";
  std::string time = "Time";
  std::string header = "Header";
  std::string comment = "Comment";
  std::string score = "Score";
  std::string newHighscore = "NewHighscore";
  std::string quitButton = "QuitButton";
  std::string continueButton = "ContinueButton";
  std::string submitButton = "SubmitButton";
  std::string endGameButton = "EndGameButton";
  std::string progress = "Progress";
  std::string ratePanelPrefab = "Prefabs/Interface/RatePanel_Prefab";

  // The time line's "Value", found when the time shows.
  GameObject* timeValueText() const { return timeValueText_.get(); }

  void UpdateCash();
  GameObject* Find(const std::string& path) const;
  // Whether the sequence has reached its end.
  bool done() const { return done_; }
  // The button the sequence handed the focus to; none before.
  GameObject* focusGiven() const { return focusGiven_.get(); }
  // Which comment was drawn (1 to 5); 0 before.
  int commentNumber() const { return commentNumber_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence ResultsPanelSequence();
  Sequence CheckProgressSequence();
  struct Check;
  void ShowCheck(GameObject& row, const Check& check, bool met) const;
  void OfferTheWayOn(const MissionData* mission);
  void OfferRating();

  bool prepared_ = false;
  bool done_ = false;
  int commentNumber_ = 0;
  Handle<GameObject> timeValueText_;
  Handle<GameObject> focusGiven_;
};

}  // namespace gorvak
