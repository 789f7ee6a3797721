/*
 * Suspends coroutines and decides when they may go on. Awaiting one of the wait types writes a
 * SequenceWait into the promise through Pause; IsOver later tests it against the frame and clocks
 * passed in, and Resume runs the routine to its next pause. Sequence owns the coroutine frame.
 */
#include "platform/core/Sequence.h"

#include "platform/core/Time.h"

namespace gorvak {

bool SequenceWait::IsOver(std::uint64_t frame, double gameTime, double realTime) const {
  if (frame <= afterFrame) return false;
  switch (kind) {
    case Kind::None:
    case Kind::NextFrame: return true;
    case Kind::GameTime: return gameTime >= until;
    case Kind::RealTime: return realTime >= until;
    // A missing condition counts as met, so the routine cannot hang on it.
    case Kind::Until: return !condition || condition();
  }
  return true;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::exception_ptr Sequence::Resume() {
  if (done()) return nullptr;
  handle_.resume();
  // Taking the exception out of the promise means it is reported once.
  std::exception_ptr error = std::exchange(handle_.promise().error, nullptr);
  return error;
}

namespace {

void Pause(Sequence::Handle handle, SequenceWait::Kind kind, double until) {
  SequenceWait& wait = handle.promise().wait;
  wait.kind = kind;
  wait.until = until;
  wait.afterFrame = Time::frameCount();
  wait.condition = nullptr;
}

}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle handle) const {
  Pause(handle, SequenceWait::Kind::GameTime, Time::time() + seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle handle) const {
  Pause(handle, SequenceWait::Kind::RealTime, Time::realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle handle) const {
  Pause(handle, SequenceWait::Kind::NextFrame, 0.0);
}

void WaitUntil::await_suspend(Sequence::Handle handle) const {
  Pause(handle, SequenceWait::Kind::Until, 0.0);
  // Must follow Pause, which clears the condition.
  handle.promise().wait.condition = condition;
}

}  // namespace gorvak
