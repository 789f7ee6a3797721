/*
 * Keeps the game's clocks in one static Clock. BeginFrame advances the frame clocks and adds
 * scaled time to an accumulator, which TakeFixedStep spends in fixed portions. BeginFixedStep and
 * EndFixedStep bracket each such step, and between them deltaTime reports the fixed step.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace gorvak {

namespace {

struct Clock {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
  float timeScale = 1.0f;
  float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedAccumulator = 0.0;
  double fixedTime = 0.0;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::deltaTime() {
  const Clock& c = TheClock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return TheClock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return TheClock().fixedDeltaTime; }
// The lower bound keeps the step above zero; with a zero step TakeFixedStep would find one due
// without end.
void Time::SetFixedDeltaTime(float seconds) { TheClock().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return TheClock().timeScale; }
void Time::SetTimeScale(float scale) { TheClock().timeScale = std::max(scale, 0.0f); }
double Time::time() { return TheClock().time; }
double Time::fixedTime() { return TheClock().fixedTime; }
double Time::unscaledTime() { return TheClock().unscaledTime; }
double Time::realtimeSinceStartup() { return TheClock().realtime; }
std::uint64_t Time::frameCount() { return TheClock().frameCount; }
float Time::maximumDeltaTime() { return TheClock().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { TheClock().maximumDeltaTime = std::max(seconds, 0.001f); }
bool Time::inFixedStep() { return TheClock().inFixedStep; }

// Settings such as the time scale go back to their defaults too, not just the clocks.
void Time::Reset() { TheClock() = Clock{}; }

void Time::BeginFrame(float realStep) {
  Clock& c = TheClock();
  ++c.frameCount;
  // Real time takes the uncapped step. With a step of 0.5, a cap of 1/3 and a scale of 0.5,
  // realtime grows by 0.5, unscaledTime by 0.333 and time by 0.167.
  c.realtime += realStep;
  // A long stall (a breakpoint, a slow load) must not turn into a burst of
  // catch-up steps.
  const float step = std::min(realStep, c.maximumDeltaTime);
  c.unscaledDeltaTime = step;
  c.unscaledTime += step;
  c.deltaTime = step * c.timeScale;
  c.time += c.deltaTime;
  c.fixedAccumulator += c.deltaTime;
}

bool Time::TakeFixedStep() {
  Clock& c = TheClock();
  // A small tolerance keeps float rounding from dropping a step that is due.
  if (c.fixedAccumulator + 1e-7 < c.fixedDeltaTime) return false;
  // The remainder carries over: 0.05 owed at a step of 0.02 gives two steps and leaves 0.01.
  c.fixedAccumulator -= c.fixedDeltaTime;
  return true;
}

void Time::DropOwedFixedSteps() { TheClock().fixedAccumulator = 0.0; }

void Time::BeginFixedStep() {
  Clock& c = TheClock();
  c.fixedTime += c.fixedDeltaTime;
  c.inFixedStep = true;
}

void Time::EndFixedStep() { TheClock().inFixedStep = false; }

}  // namespace gorvak
