#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace gorvak {

// What a paused sequence waits for before it goes on.
struct SequenceWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until };
  Kind kind = Kind::None;
  double until = 0.0;           // game or real seconds, for the timed kinds
  std::uint64_t afterFrame = 0;  // never resumes in the frame it paused in
  std::function<bool()> condition;

  // Whether the wait is over at this frame and these clocks.
  bool IsOver(std::uint64_t frame, double gameTime, double realTime) const;
};

// A routine of a behaviour that pauses and goes on later: it waits seconds of
// game time, seconds of real time, one frame, or until a condition holds.
//
//   Sequence Blink() {
//     while (true) {
//       co_await WaitSeconds{0.5f};
//       Toggle();
//     }
//   }
//   ...
//   StartSequence(Blink());
//
// A behaviour owns its running sequences; they stop when its object is
// deactivated or destroyed, or when it stops them.
class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  const SequenceWait& wait() const { return handle_.promise().wait; }

  // Runs the routine up to its next pause. Returns the exception it threw,
  // if any; a routine that threw is done.
  std::exception_ptr Resume();

 private:
  Handle handle_;
};

// Awaitables for use inside a sequence.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace gorvak
