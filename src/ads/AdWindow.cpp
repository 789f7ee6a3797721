/*
 * Runs one showing of an ad from Open until the window is destroyed. Open takes the input and the
 * sound and starts the clock; Update then derives everything from the seconds shown: the reward,
 * the reward bar, the close button, the countdown and the closing by itself. The button, the keys
 * and the "Close" operation go through TryClose, which refuses until closable_ is set.
 * HoldInputAndSound is shared by the start and both ways out, Close and OnDestroy.
 */
#include "ads/AdWindow.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "data/ServiceSlot.h"
#include "interface/KLocalization.h"
#include "interface/NamedButtons.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneReference.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

namespace {

// Null when the path leads nowhere or the object has no Text; callers then leave that text out and
// carry on.
Text* TextAt(const GameObject& from, const std::string& path) {
  GameObject* object = FindReferencedObject(from, path);
  return object ? object->GetComponent<Text>() : nullptr;
}

}  // namespace

void AdWindow::Awake() {
  BindNamedButtons(gameObject(), *this, [this](const std::string& name) {
    if (name == "AdCloseButton") TryClose();
  });
}

// Restarts the clock and closable_ but not rewardGiven_ or closed_, so one window serves one
// showing. The reporter may be empty and is tested before each call.
void AdWindow::Open(AdsService::AdKind kind, bool rewarded, bool nonPersonalised, Reporter report) {
  kind_ = kind;
  rewarded_ = rewarded;
  report_ = std::move(report);
  shownFor_ = 0.0f;
  closable_ = false;
  SetReferencedActive(gameObject(), closeButton, false);
  SetReferencedActive(gameObject(), rewardBar, rewarded);
  if (Text* text = TextAt(gameObject(), personalisationText)) {
    text->text = KLocalization::Get(nonPersonalised ? "AdNonPersonalisedText" : "AdPersonalisedText");
  }
  HoldInputAndSound(true);
  ShowCountdown();
  if (report_) report_(AdsService::AdEventType::Started);
}

// Acts only on a change. Close releases the hold and OnDestroy asks again later; the early return
// keeps that second release from undoing a capture taken by something else in between.
void AdWindow::HoldInputAndSound(bool hold) {
  if (hold == holding_) return;
  holding_ = hold;
  if (InputSystem* input = InputSystem::Current()) input->SetCaptured(hold);
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->HoldSilence(hold);
}

void AdWindow::ShowCountdown() const {
  Text* countdown = TextAt(gameObject(), countdownText);
  if (!countdown) return;
  const float until = rewarded_ && !rewardGiven_ ? kRewardAfter : kCloseAfter;
  // Rounds up, so a second counts until it is over: a rewarded ad at 4.2 s has 10.8 s left and
  // shows 11, a plain one has 0.8 s left and shows 1.
  const int left = static_cast<int>(std::ceil(std::max(until - shownFor_, 0.0f)));
  countdown->text = closable_ ? std::string() : std::to_string(left);
}

void AdWindow::Update() {
  if (closed_) return;
  // The ad counts real time: a game beneath in slow motion or paused does
  // not make it longer.
  shownFor_ += Time::unscaledDeltaTime();
  // rewardGiven_ latches, so the reward is reported once. This comes before mayClose is worked
  // out, so the close button appears in the same frame as the reward.
  if (rewarded_ && !rewardGiven_ && shownFor_ >= kRewardAfter) {
    rewardGiven_ = true;
    if (report_) report_(AdsService::AdEventType::Rewarded);
  }
  if (rewarded_) {
    if (GameObject* fill = FindReferencedObject(gameObject(), rewardFill)) {
      // At 6 s the bar stands at 6 / 15 = 0.4. The cap matters from 15 s on, as the window may
      // stay up until 30 s.
      if (auto* image = fill->GetComponent<UiImage>()) image->SetFillAmount(std::min(shownFor_ / kRewardAfter, 1.0f));
    }
  }
  const bool mayClose = rewarded_ ? rewardGiven_ : shownFor_ >= kCloseAfter;
  if (mayClose && !closable_) {
    closable_ = true;
    SetReferencedActive(gameObject(), closeButton, true);
  }
  ShowCountdown();
  // Escape reaches nothing else while the window holds the input.
  const InputSystem* input = InputSystem::Current();
  if (input && (input->KeyReleasedThisFrame("Escape") || input->ButtonReleasedThisFrame("Cancel"))) TryClose();
  // TryClose may have closed the window just above, hence the test of closed_.
  if (!closed_ && shownFor_ >= kSelfClose) Close();
}

bool AdWindow::TryClose() {
  if (!closable_ || closed_) return false;
  Close();
  return true;
}

// closed_ is set first, so a call that comes back in while the reporter runs returns at once. It
// also stops Update, should another frame come before the object is gone.
void AdWindow::Close() {
  if (closed_) return;
  closed_ = true;
  HoldInputAndSound(false);
  if (report_) report_(AdsService::AdEventType::Closed);
  if (World* world = gameObject().world()) world->Destroy(&gameObject());
}

void AdWindow::OnDestroy() {
  // Gone with its scene or its holder: the input and the sound come back.
  HoldInputAndSound(false);
}

void AdWindow::DefineOperations(Operations& ops) {
  ops.Define("Close", [this] { TryClose(); });
}

const FieldTable<AdWindow>& AdWindow::Fields() {
  static const FieldTable<AdWindow> table = FieldTable<AdWindow>()
                                                .Add("closeButton", &AdWindow::closeButton)
                                                .Add("countdownText", &AdWindow::countdownText)
                                                .Add("personalisationText", &AdWindow::personalisationText)
                                                .Add("rewardBar", &AdWindow::rewardBar)
                                                .Add("rewardFill", &AdWindow::rewardFill);
  return table;
}

}  // namespace gorvak
