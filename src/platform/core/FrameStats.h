#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gorvak {

// The parts of a frame whose time is counted on its own. Whatever runs
// outside every named part (window events, freeing objects, scene loads,
// putting the picture on screen, waiting for the frame cap) is Other.
enum class FrameSystem { Physics, Behaviours, Animation, Drawing, Interface, Audio, Input, Other };
inline constexpr std::size_t kFrameSystemCount = 8;

// The name a report and the overlay print for a system ("physics").
const char* FrameSystemName(FrameSystem system);

// The value below which the given fraction of the series lies, by linear
// interpolation between the nearest ranks (0.5: the median, 0.99: the 99th
// percentile). 0 for an empty series.
double Percentile(std::vector<double> values, double fraction);

// What one frame cost: its whole time, each system's own milliseconds (a
// system that runs inside another, animation inside the behaviours' late
// update, counts only for itself) and what the renderer drew.
struct FrameRecord {
  double frameMs = 0.0;
  std::array<double, kFrameSystemCount> systemMs{};
  int drawCalls = 0;
  std::int64_t triangles = 0;
};

struct FrameSummary {
  double medianMs = 0.0;
  double p99Ms = 0.0;
};

// The frame statistics of the running engine: the engine's frame loop marks
// each system's step, and the overlay, the end-of-run report and the
// benchmarks all read the same records. The clock is injected, so a test can
// drive it by hand.
class FrameStats {
 public:
  // Nanoseconds on a steady clock.
  using Clock = std::function<std::int64_t()>;
  // The frames kept for the report, the latest ones: ten minutes at 60
  // frames a second, about 3 MB.
  static constexpr std::size_t kMaxFrames = 36000;

  explicit FrameStats(Clock clock = SteadyClock());
  static Clock SteadyClock();

  // The statistics of the running engine, set by it; null without one.
  static FrameStats* Current();
  static void SetCurrent(FrameStats* stats);

  // A frame starts with Other running; every Enter pauses what ran before
  // and Leave resumes it.
  void BeginFrame();
  void EndFrame();
  void Enter(FrameSystem system);
  void Leave();
  // What the renderer drew in this frame.
  void SetDrawn(int drawCalls, std::int64_t triangles);

  std::size_t frameCount() const { return frames_.size(); }
  // The last finished frame; all zero before the first.
  const FrameRecord& last() const { return last_; }
  FrameSummary SystemSummary(FrameSystem system) const;
  FrameSummary WholeFrameSummary() const;
  // Frames finished in the last second of the clock (all of them while the
  // run is younger than a second, scaled to a second).
  double FramesPerSecond() const;

  // The first frame drawn of a scene, in seconds since the process started;
  // the report lists each scene's first. False when the scene was drawn before.
  bool NoteFirstFrame(const std::string& scene, double secondsSinceStart);

  // The rows of the end-of-run report: each system's median and 99th
  // percentile, the whole frame, draw calls and triangles, and the start-up.
  std::string Report() const;

 private:
  void Charge(std::int64_t now);

  Clock clock_;
  std::vector<FrameRecord> frames_;
  std::size_t oldest_ = 0;              // where the ring starts once it is full
  std::deque<std::int64_t> frameEnds_;  // the last second's frame ends, for the rate
  std::vector<std::pair<std::string, double>> firstFrames_;
  FrameRecord current_;
  FrameRecord last_;
  std::vector<FrameSystem> running_;
  std::int64_t frameStart_ = 0;
  std::int64_t mark_ = 0;
  bool inFrame_ = false;
};

// Counts the time of its own lifetime for a system in the running engine's
// statistics; nothing without an engine.
class FrameScope {
 public:
  explicit FrameScope(FrameSystem system);
  ~FrameScope();
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  FrameStats* stats_;
};

}  // namespace gorvak
