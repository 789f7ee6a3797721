#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BehaviourList.h"
#include "platform/core/BehaviourStore.h"
#include "platform/core/Component.h"
#include "platform/core/Operations.h"
#include "platform/core/Sequence.h"

namespace gorvak {

class Collider;
struct Collision;

// Which clock a delayed call counts in.
enum class TimeKind { Game, Real };

// A component with game logic: it is stepped by the main loop.
//
// Besides the lifecycle of every component it gets, while its object is
// active and it is enabled:
//   Start        once, before its first frame step;
//   FixedUpdate  once per fixed physics step;
//   Update       once per frame;
//   LateUpdate   once per frame, after every Update and sequence;
// and the physics callbacks OnCollisionEnter and OnTriggerEnter.
//
// A behaviour attached or re-enabled during a frame is first stepped in the
// next frame. Behaviours of one object step in the order they were attached.
// An exception thrown from any callback is logged and the game goes on.
//
// The frame calls FixedUpdate, Update and LateUpdate only on behaviours that
// have their own: the first time the empty one here runs, the behaviour
// leaves that pass for good. So an override never calls these base versions.
class Behaviour : public Component {
 public:
  using SequenceId = std::uint64_t;

  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  // Behaviours are packed by size (BehaviourStore), so the passes of a frame
  // read them in a run. Over-aligned ones take the ordinary aligned kind.
  static void* operator new(std::size_t size) { return BehaviourStore::Allocate(size); }
  static void operator delete(void* place, std::size_t size) { BehaviourStore::Free(place, size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* place, std::size_t, std::align_val_t alignment) {
    ::operator delete(place, alignment);
  }

  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}

  // Sequences: routines that pause and go on (see Sequence). The routine runs
  // at once up to its first pause.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceId id) const;
  std::size_t RunningSequenceCount() const;

  // Delayed calls by operation name. A delay of 0 fires in the next frame,
  // even while the time scale is 0; longer delays count game seconds unless
  // they ask for real time. A repeating call fires every interval after that.
  void Invoke(std::string_view operation, float delaySeconds, TimeKind clock = TimeKind::Game);
  void InvokeRepeating(std::string_view operation, float delaySeconds, float intervalSeconds,
                       TimeKind clock = TimeKind::Game);
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();

  // Calls one of this behaviour's operations by name; false when it has none
  // of that name.
  bool CallOperation(std::string_view name, std::string_view argument = {});

  bool started() const { return started_; }
  // When it joined the world: the passes of a frame go in this order.
  std::uint64_t scheduleOrder() const { return scheduleOrder_; }
  // Whether the main loop steps it in this frame.
  bool isLiveForSteps(std::uint64_t frame) const { return live() && !IsDestroying() && steppableFrom_ <= frame; }

 protected:
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  // Lists the operations callable by name. Called once, on first use.
  virtual void DefineOperations(Operations&) {}

 private:
  friend class World;
  friend class LifecycleCalls;
  friend class BehaviourList;

  // Where it stands on one of the world's behaviour lists (four bytes: the
  // frame's passes read many behaviours, and a small one fits fewer lines).
  struct ListPlace {
    std::uint32_t index : 30 = 0;
    std::uint32_t joining : 1 = 0;
    std::uint32_t member : 1 = 0;
  };

  struct RunningSequence {
    SequenceId id;
    Sequence sequence;
    bool stopped = false;
  };
  struct PendingCall {
    std::string operation;
    TimeKind clock;
    double due;
    std::uint64_t afterFrame;
    float interval;  // below 0: fires once
    bool cancelled = false;
  };
  // Sequences and delayed calls, made on the first one: most behaviours
  // never have either, and the passes that step them read less without.
  struct TimedWork {
    // A deque: a sequence may start another while it runs, and the one
    // running must stay where it is.
    std::deque<RunningSequence> sequences;
    std::vector<PendingCall> calls;
    SequenceId nextSequenceId = 1;
  };

  TimedWork& Timed();
  bool HasTimedWork() const { return timed_ && (!timed_->sequences.empty() || !timed_->calls.empty()); }
  void RunSequences();
  void RunPendingCalls();
  void DropStoppedSequences();
  // It has sequences or delayed calls: the world runs them each frame.
  void JoinTimedPass();
  // Its own version of a callback is the empty one here: that pass drops it.
  void LeavePass(BehaviourList::Slot slot);
  double Now(TimeKind clock) const;

  // What every pass reads first, near the start of the object.
  bool started_ = false;
  bool runningSequences_ = false;
  // Passes whose callback it turned out not to have.
  std::uint8_t skippedPasses_ = 0;
  std::uint64_t steppableFrom_ = 0;
  // Set when it joins the world; 0 while it is not in one.
  std::uint64_t scheduleOrder_ = 0;
  std::unique_ptr<TimedWork> timed_;
  std::unique_ptr<Operations> operations_;
  std::array<ListPlace, BehaviourList::kSlotCount> places_{};
};

}  // namespace gorvak
