/*
 * Runs a behaviour's timed work, its sequences and its calls delayed by operation name, and tells
 * the world which passes the behaviour needs. Both kinds live in a TimedWork made on first use,
 * and adding to it joins the world's timed pass. RunSequences and RunPendingCalls then step what
 * is due. Stopping or cancelling sets a mark first and entries are erased later, because game code
 * may do either from inside the very routine or call being run.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

// An exception_ptr can't be looked into directly, so it is thrown again here and caught by type.
// It must not be null; both callers test it first.
std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

// A copy carries the behaviour's settings, not its running state.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() {
  if (timed_) timed_->sequences.clear();
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->Unschedule(*this);
}

void Behaviour::FixedUpdate() { LeavePass(BehaviourList::kFixedUpdates); }
void Behaviour::Update() { LeavePass(BehaviourList::kUpdates); }
void Behaviour::LateUpdate() { LeavePass(BehaviourList::kLateUpdates); }

// The skipped pass is recorded as one bit, slot 2 setting the value 4, even when there is no world
// to leave at the moment.
void Behaviour::LeavePass(BehaviourList::Slot slot) {
  skippedPasses_ |= static_cast<std::uint8_t>(1u << slot);
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->LeavePass(*this, slot);
}

Behaviour::TimedWork& Behaviour::Timed() {
  if (!timed_) timed_ = std::make_unique<TimedWork>();
  return *timed_;
}

void Behaviour::JoinTimedPass() {
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->JoinTimedPass(*this);
}

// Ids count from 1, so the 0 returned for an invalid sequence matches no running one. The routine
// is resumed before it is listed: during that first stretch IsSequenceRunning is false for it and
// StopAllSequences doesn't reach it. One that ends or fails at once still gets an id but is never
// stored.
Behaviour::SequenceId Behaviour::StartSequence(Sequence sequence) {
  if (!sequence.valid()) return 0;
  TimedWork& timed = Timed();
  const SequenceId id = timed.nextSequenceId++;
  if (const std::exception_ptr error = sequence.Resume()) {
    Log::Error("[" + ClassName() + "] sequence failed: " + Describe(error));
    return id;
  }
  if (!sequence.done()) {
    timed.sequences.push_back(RunningSequence{id, std::move(sequence)});
    JoinTimedPass();
  }
  return id;
}

// Marking comes before dropping, so a routine can stop itself or another in mid-pass: RunSequences
// skips marked entries, and the erase waits until the pass is over.
void Behaviour::StopSequence(SequenceId id) {
  if (!timed_) return;
  for (RunningSequence& s : timed_->sequences) {
    if (s.id == id) s.stopped = true;
  }
  DropStoppedSequences();
}

void Behaviour::StopAllSequences() {
  if (!timed_) return;
  for (RunningSequence& s : timed_->sequences) s.stopped = true;
  DropStoppedSequences();
}

bool Behaviour::IsSequenceRunning(SequenceId id) const {
  if (!timed_) return false;
  return std::any_of(timed_->sequences.begin(), timed_->sequences.end(),
                     [id](const RunningSequence& s) { return s.id == id && !s.stopped; });
}

std::size_t Behaviour::RunningSequenceCount() const {
  if (!timed_) return 0;
  return static_cast<std::size_t>(std::count_if(timed_->sequences.begin(), timed_->sequences.end(),
                                                [](const RunningSequence& s) { return !s.stopped; }));
}

void Behaviour::DropStoppedSequences() {
  // A routine that is running right now cannot be freed under its own feet;
  // it is dropped once the pass that runs it is over.
  if (runningSequences_ || !timed_) return;
  std::erase_if(timed_->sequences, [](const RunningSequence& s) { return s.stopped; });
}

void Behaviour::RunSequences() {
  if (!timed_ || timed_->sequences.empty()) return;
  std::deque<RunningSequence>& sequences = timed_->sequences;
  runningSequences_ = true;
  // The clocks are read once, so every wait in this pass is judged against the same moment.
  const std::uint64_t frame = Time::frameCount();
  const double gameTime = Time::time();
  const double realTime = Time::realtimeSinceStartup();
  // Sequences started during the pass land behind this count. With three listed, a fourth started
  // by the second has already run to its first pause and is next looked at in a later pass.
  const std::size_t count = sequences.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (sequences[i].stopped || !sequences[i].sequence.wait().IsOver(frame, gameTime, realTime)) continue;
    const std::exception_ptr error = sequences[i].sequence.Resume();
    if (error) Log::Error("[" + ClassName() + "] sequence failed: " + Describe(error));
    // Only marked here, since erasing would shift the entries the loop has still to reach.
    if (sequences[i].sequence.done()) sequences[i].stopped = true;
  }
  runningSequences_ = false;
  DropStoppedSequences();
}

double Behaviour::Now(TimeKind clock) const {
  return clock == TimeKind::Real ? Time::realtimeSinceStartup() : Time::time();
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds, TimeKind clock) {
  // The negative interval is what marks a call as firing once.
  InvokeRepeating(operation, delaySeconds, -1.0f, clock);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float intervalSeconds, TimeKind clock) {
  // Recording the current frame holds back a call with no delay until a later frame, though its
  // due time has already come. A negative delay counts as 0.
  Timed().calls.push_back(PendingCall{std::string(operation), clock, Now(clock) + std::max(delaySeconds, 0.0f),
                                      Time::frameCount(), intervalSeconds});
  JoinTimedPass();
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  if (!timed_) return false;
  return std::any_of(timed_->calls.begin(), timed_->calls.end(),
                     [&](const PendingCall& c) { return !c.cancelled && c.operation == operation; });
}

bool Behaviour::IsInvoking() const {
  if (!timed_) return false;
  return std::any_of(timed_->calls.begin(), timed_->calls.end(), [](const PendingCall& c) { return !c.cancelled; });
}

// Nothing is erased here, because an operation may cancel calls while RunPendingCalls is walking
// the list by index; that pass removes the marked ones at its end.
void Behaviour::CancelInvoke(std::string_view operation) {
  if (!timed_) return;
  for (PendingCall& c : timed_->calls) {
    if (c.operation == operation) c.cancelled = true;
  }
}

void Behaviour::CancelInvoke() {
  if (!timed_) return;
  for (PendingCall& c : timed_->calls) c.cancelled = true;
}

// Exceptions from the operation pass through to the caller; RunPendingCalls catches and logs them
// for delayed calls.
bool Behaviour::CallOperation(std::string_view name, std::string_view argument) {
  if (!operations_) {
    operations_ = std::make_unique<Operations>();
    DefineOperations(*operations_);
  }
  const Operations::Function* function = operations_->Find(name);
  if (!function) return false;
  (*function)(argument);
  return true;
}

void Behaviour::RunPendingCalls() {
  if (!timed_ || timed_->calls.empty()) return;
  // The work stays while the behaviour lives, so the list does too.
  std::vector<PendingCall>& calls = timed_->calls;
  const std::uint64_t frame = Time::frameCount();
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    PendingCall& call = calls[i];
    if (call.cancelled || frame <= call.afterFrame || Now(call.clock) < call.due) continue;
    // Copied because the operation may add calls, and a growing vector would leave a reference to
    // the name dangling.
    const std::string operation = call.operation;
    if (call.interval >= 0.0f) {
      // The next time is counted from the last due time, not from now, so late frames don't make
      // the rhythm drift: due at 2.0 with interval 0.5 and run at 2.1, it is next due at 2.5.
      // After a long frame, missed rounds are made up one per frame.
      call.due += call.interval;
      call.afterFrame = frame;
    } else {
      // Marked before the call runs, so the operation sees itself as no longer pending and can
      // invoke itself again.
      call.cancelled = true;
    }
    // The call may add calls of its own: the list can move under `call`.
    try {
      if (!CallOperation(operation)) {
        Log::Warning("[" + ClassName() + "] Invoke: no operation named " + operation);
      }
    } catch (const std::exception& e) {
      Log::Error("[" + ClassName() + "] " + operation + " failed: " + e.what());
    } catch (...) {
      Log::Error("[" + ClassName() + "] " + operation + " failed: unknown exception");
    }
    // Once the behaviour is being destroyed, its remaining calls must not run; the clean-up below
    // still does.
    if (IsDestroying()) break;
  }
  std::erase_if(calls, [](const PendingCall& c) { return c.cancelled; });
}

}  // namespace gorvak
