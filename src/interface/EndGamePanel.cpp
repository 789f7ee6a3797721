/*
 * Plays the closing screen as two timed sequences. The first OnEnable hides all children and
 * starts EndGameSequence, which switches them on one by one and, on the way, launches
 * CommentSequence beside itself. That second sequence loops without an end of its own, so the
 * first one does not wait for it and can still reach the back button.
 */
#include "interface/EndGamePanel.h"

#include "interface/KLocalization.h"
#include "interface/KTweenAlpha.h"
#include "interface/MenuHooks.h"
#include "interface/NamedButtons.h"
#include "interface/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"

namespace gorvak {

using namespace PanelParts;

namespace {

// Counted from the start, the header comes at 3 s, the content at 6 s, the first comment at 9 s
// and, after the longer wait, the back button at 15 s.
constexpr float kStepSeconds = 3.0f;
constexpr float kBackButtonSeconds = 6.0f;

}  // namespace

GameObject* EndGamePanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

void EndGamePanel::Awake() {
  ReportMissingPaths(gameObject(), "EndGamePanel",
                     {{"background", &background},
                      {"header", &header},
                      {"content", &content},
                      {"comment", &comment},
                      {"endGameBackButton", &endGameBackButton}});
}

// Once per scene: shown again in the same scene it keeps what it showed.
void EndGamePanel::OnEnable() {
  if (prepared_) return;
  prepared_ = true;
  StopAllSound();
  // Hiding comes before the sequence starts, or it could switch off the background the sequence
  // has just shown.
  HideChildren(gameObject());
  StartSequence(EndGameSequence());
}

Sequence EndGamePanel::EndGameSequence() {
  Log::Info("[EndGamePanel] EndGameSequence started.");
  SetActive(Find(background), true);
  MenuHooks::Fade("FadeInMenu");
  PlayMusic("EndGame", 1.0f);
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(header), true);
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(content), true);
  co_await WaitSeconds{kStepSeconds};
  StartSequence(CommentSequence());
  co_await WaitSeconds{kBackButtonSeconds};
  SetActive(Find(endGameBackButton), true);
}

Sequence EndGamePanel::CommentSequence() {
  GameObject* line = Find(comment);
  // The step wraps inside 1 to 5: after 4 comes 4 % 5 + 1 = 5, after 5 comes 5 % 5 + 1 = 1. The
  // text keys therefore run from EndGameComment1Text to EndGameComment5Text.
  for (int i = 1;; i = i % kCommentCount + 1) {
    commentNumber_ = i;
    SetActive(line, true);
    SetText(line, KLocalization::Get("EndGameComment" + std::to_string(i) + "Text"));
    // Switched on again, the tween plays its fade from the start.
    if (auto* fade = line ? line->GetComponent<KTweenAlpha>() : nullptr) {
      fade->SetEnabled(false);
      fade->SetEnabled(true);
    }
    co_await WaitSeconds{kCommentSeconds};
  }
}

const FieldTable<EndGamePanel>& EndGamePanel::Fields() {
  using E = EndGamePanel;
  static const FieldTable<E> table = FieldTable<E>()
                                         .Add("background", &E::background)
                                         .Add("brandingButton", &E::brandingButton)
                                         .Add("header", &E::header)
                                         .Add("content", &E::content)
                                         .Add("comment", &E::comment)
                                         .Add("endGameBackButton", &E::endGameBackButton);
  return table;
}

}  // namespace gorvak
