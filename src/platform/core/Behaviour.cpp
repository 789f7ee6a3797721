#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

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
  sequences_.clear();
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->Unschedule(*this);
}

void Behaviour::FixedUpdate() { LeavePass(BehaviourList::kFixedUpdates); }
void Behaviour::Update() { LeavePass(BehaviourList::kUpdates); }
void Behaviour::LateUpdate() { LeavePass(BehaviourList::kLateUpdates); }

void Behaviour::LeavePass(BehaviourList::Slot slot) {
  skippedPasses_ |= static_cast<std::uint8_t>(1u << slot);
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->LeavePass(*this, slot);
}

void Behaviour::JoinTimedPass() {
  if (scheduleOrder_ != 0 && attached() && gameObject().world()) gameObject().world()->JoinTimedPass(*this);
}

Behaviour::SequenceId Behaviour::StartSequence(Sequence sequence) {
  if (!sequence.valid()) return 0;
  const SequenceId id = nextSequenceId_++;
  if (const std::exception_ptr error = sequence.Resume()) {
    Log::Error("[" + ClassName() + "] sequence failed: " + Describe(error));
    return id;
  }
  if (!sequence.done()) {
    sequences_.push_back(RunningSequence{id, std::move(sequence)});
    JoinTimedPass();
  }
  return id;
}

void Behaviour::StopSequence(SequenceId id) {
  for (RunningSequence& s : sequences_) {
    if (s.id == id) s.stopped = true;
  }
  DropStoppedSequences();
}

void Behaviour::StopAllSequences() {
  for (RunningSequence& s : sequences_) s.stopped = true;
  DropStoppedSequences();
}

bool Behaviour::IsSequenceRunning(SequenceId id) const {
  return std::any_of(sequences_.begin(), sequences_.end(),
                     [id](const RunningSequence& s) { return s.id == id && !s.stopped; });
}

std::size_t Behaviour::RunningSequenceCount() const {
  return static_cast<std::size_t>(
      std::count_if(sequences_.begin(), sequences_.end(), [](const RunningSequence& s) { return !s.stopped; }));
}

void Behaviour::DropStoppedSequences() {
  // A routine that is running right now cannot be freed under its own feet;
  // it is dropped once the pass that runs it is over.
  if (runningSequences_) return;
  std::erase_if(sequences_, [](const RunningSequence& s) { return s.stopped; });
}

void Behaviour::RunSequences() {
  if (sequences_.empty()) return;
  runningSequences_ = true;
  const std::uint64_t frame = Time::frameCount();
  const double gameTime = Time::time();
  const double realTime = Time::realtimeSinceStartup();
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (sequences_[i].stopped || !sequences_[i].sequence.wait().IsOver(frame, gameTime, realTime)) continue;
    const std::exception_ptr error = sequences_[i].sequence.Resume();
    if (error) Log::Error("[" + ClassName() + "] sequence failed: " + Describe(error));
    if (sequences_[i].sequence.done()) sequences_[i].stopped = true;
  }
  runningSequences_ = false;
  DropStoppedSequences();
}

double Behaviour::Now(TimeKind clock) const {
  return clock == TimeKind::Real ? Time::realtimeSinceStartup() : Time::time();
}

void Behaviour::Invoke(std::string_view operation, float delaySeconds, TimeKind clock) {
  InvokeRepeating(operation, delaySeconds, -1.0f, clock);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float intervalSeconds, TimeKind clock) {
  calls_.push_back(PendingCall{std::string(operation), clock, Now(clock) + std::max(delaySeconds, 0.0f),
                               Time::frameCount(), intervalSeconds});
  JoinTimedPass();
}

bool Behaviour::IsInvoking(std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const PendingCall& c) { return !c.cancelled && c.operation == operation; });
}

bool Behaviour::IsInvoking() const {
  return std::any_of(calls_.begin(), calls_.end(), [](const PendingCall& c) { return !c.cancelled; });
}

void Behaviour::CancelInvoke(std::string_view operation) {
  for (PendingCall& c : calls_) {
    if (c.operation == operation) c.cancelled = true;
  }
}

void Behaviour::CancelInvoke() {
  for (PendingCall& c : calls_) c.cancelled = true;
}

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
  if (calls_.empty()) return;
  const std::uint64_t frame = Time::frameCount();
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    PendingCall& call = calls_[i];
    if (call.cancelled || frame <= call.afterFrame || Now(call.clock) < call.due) continue;
    const std::string operation = call.operation;
    if (call.interval >= 0.0f) {
      call.due += call.interval;
      call.afterFrame = frame;
    } else {
      call.cancelled = true;
    }
    // The call may add calls of its own: calls_ can move under `call`.
    try {
      if (!CallOperation(operation)) {
        Log::Warning("[" + ClassName() + "] Invoke: no operation named " + operation);
      }
    } catch (const std::exception& e) {
      Log::Error("[" + ClassName() + "] " + operation + " failed: " + e.what());
    } catch (...) {
      Log::Error("[" + ClassName() + "] " + operation + " failed: unknown exception");
    }
    if (IsDestroying()) break;
  }
  std::erase_if(calls_, [](const PendingCall& c) { return c.cancelled; });
}

}  // namespace gorvak
