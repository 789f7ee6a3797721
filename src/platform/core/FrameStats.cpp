/*
 * Measures frames by charging each stretch of time between two clock readings to the system on top
 * of a stack. BeginFrame puts Other at the bottom, Enter and Leave push and pop, and EndFrame
 * closes the last stretch and files the record in a ring of recent frames. FrameScope drives Enter
 * and Leave through the shared gCurrent pointer. The summaries, the frame rate and the report are
 * worked out from the stored records when asked for.
 */
#include "platform/core/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace gorvak {

namespace {

FrameStats* gCurrent = nullptr;

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr double kNanosPerMs = 1e6;

// Indexed by the enumerator's number, so the order must match FrameSystem.
constexpr std::array<const char*, kFrameSystemCount> kSystemNames = {
    "physics", "behaviours", "animation", "drawing", "interface", "audio", "input", "other",
};

std::size_t Index(FrameSystem system) { return static_cast<std::size_t>(system); }

// The ring's order does not matter here, because Percentile sorts its own copy of the series.
template <class Value>
FrameSummary Summarize(const std::vector<FrameRecord>& frames, Value value) {
  std::vector<double> series;
  series.reserve(frames.size());
  for (const FrameRecord& frame : frames) series.push_back(value(frame));
  return FrameSummary{Percentile(series, 0.5), Percentile(series, 0.99)};
}

std::string Row(const char* name, const FrameSummary& summary) {
  char line[96];
  std::snprintf(line, sizeof line, "  %-12s %9.3f %9.3f\n", name, summary.medianMs, summary.p99Ms);
  return line;
}

}  // namespace

const char* FrameSystemName(FrameSystem system) { return kSystemNames[Index(system)]; }

double Percentile(std::vector<double> values, double fraction) {
  // Without this, size() - 1 would wrap around on an empty series.
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // For 10, 20, 30, 40 and a fraction of 0.5 the rank is 1.5: below is 1, above is 2, the weight
  // is 0.5 and the result is 25.
  const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(rank));
  // At fraction 1 below is already the last index, so above must not step past it.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double weight = rank - static_cast<double>(below);
  return values[below] + (values[above] - values[below]) * weight;
}

// The ring's room is taken at once: grown by doubling it would come to
// nearly twice its size, and a long run's memory would climb for its first
// ten minutes.
FrameStats::FrameStats(Clock clock) : clock_(std::move(clock)) { frames_.reserve(kMaxFrames); }

FrameStats::Clock FrameStats::SteadyClock() {
  return [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  };
}

FrameStats* FrameStats::Current() { return gCurrent; }
// Only the pointer is kept, so it must be replaced or cleared before the statistics it points to
// are destroyed.
void FrameStats::SetCurrent(FrameStats* stats) { gCurrent = stats; }

void FrameStats::BeginFrame() {
  // One reading serves both frameStart_ and mark_, so no time is lost between the frame's start
  // and its first charge.
  const std::int64_t now = clock_();
  current_ = FrameRecord{};
  running_.assign(1, FrameSystem::Other);
  frameStart_ = now;
  mark_ = now;
  inFrame_ = true;
}

void FrameStats::EndFrame() {
  if (!inFrame_) return;
  const std::int64_t now = clock_();
  // Uses the same reading as frameMs, so the systems' times add up to the whole frame, apart from
  // rounding.
  Charge(now);
  current_.frameMs = static_cast<double>(now - frameStart_) / kNanosPerMs;
  inFrame_ = false;
  running_.clear();
  last_ = current_;
  if (frames_.size() < kMaxFrames) {
    frames_.push_back(current_);
  } else {
    frames_[oldest_] = current_;
    // Once the ring is full, oldest_ is the next slot to overwrite: index 0 first, and after 35999
    // it returns to 0.
    oldest_ = (oldest_ + 1) % kMaxFrames;
  }
  // At least two ends are kept however old they are, so frames 2 s apart still give a rate of 0.5.
  frameEnds_.push_back(now);
  while (frameEnds_.size() > 2 && now - frameEnds_.front() > kNanosPerSecond) frameEnds_.pop_front();
}

// Example: Behaviours entered at 2 ms, Animation at 5, left at 6 and 9, frame ended at 10. Other
// gets 2 + 1, Behaviours 3 + 3 and Animation 1, which makes 10.
void FrameStats::Charge(std::int64_t now) {
  if (!running_.empty()) current_.systemMs[Index(running_.back())] += static_cast<double>(now - mark_) / kNanosPerMs;
  mark_ = now;
}

void FrameStats::Enter(FrameSystem system) {
  if (!inFrame_) return;
  // Charged before the push, so the time up to now goes to the system being paused.
  Charge(clock_());
  running_.push_back(system);
}

void FrameStats::Leave() {
  // The frame's own Other stays at the bottom of the stack.
  if (!inFrame_ || running_.size() <= 1) return;
  Charge(clock_());
  running_.pop_back();
}

// Replaces earlier numbers instead of adding to them. It must come between BeginFrame, which
// clears the record, and EndFrame, which copies it.
void FrameStats::SetDrawn(int drawCalls, std::int64_t triangles) {
  current_.drawCalls = drawCalls;
  current_.triangles = triangles;
}

FrameSummary FrameStats::SystemSummary(FrameSystem system) const {
  return Summarize(frames_, [system](const FrameRecord& frame) { return frame.systemMs[Index(system)]; });
}

FrameSummary FrameStats::WholeFrameSummary() const {
  return Summarize(frames_, [](const FrameRecord& frame) { return frame.frameMs; });
}

double FrameStats::FramesPerSecond() const {
  if (frameEnds_.size() < 2) return 0.0;
  const double span = static_cast<double>(frameEnds_.back() - frameEnds_.front()) / kNanosPerSecond;
  // Ends enclose one frame fewer than their count: 61 ends over one second give 60. A clock that
  // has not moved gives 0 instead of a division by zero.
  return span > 0.0 ? static_cast<double>(frameEnds_.size() - 1) / span : 0.0;
}

bool FrameStats::NoteFirstFrame(const std::string& scene, double secondsSinceStart) {
  for (const auto& [name, seconds] : firstFrames_) {
    if (name == scene) return false;
  }
  firstFrames_.emplace_back(scene, secondsSinceStart);
  return true;
}

std::string FrameStats::Report() const {
  std::string report = "Frame statistics over " + std::to_string(frames_.size()) + " frames, in milliseconds\n";
  char header[96];
  std::snprintf(header, sizeof header, "  %-12s %9s %9s\n", "system", "median", "p99");
  report += header;
  for (std::size_t i = 0; i < kFrameSystemCount; ++i) report += Row(kSystemNames[i], SystemSummary(FrameSystem(i)));
  report += Row("frame", WholeFrameSummary());
  // FrameSummary is reused for plain counts here, so medianMs and p99Ms hold numbers of calls and
  // triangles, not milliseconds.
  const FrameSummary calls = Summarize(frames_, [](const FrameRecord& frame) { return double(frame.drawCalls); });
  const FrameSummary triangles = Summarize(frames_, [](const FrameRecord& frame) { return double(frame.triangles); });
  char drawn[160];
  std::snprintf(drawn, sizeof drawn, "  draw calls   %9.0f %9.0f\n  triangles    %9.0f %9.0f\n", calls.medianMs,
                calls.p99Ms, triangles.medianMs, triangles.p99Ms);
  report += drawn;
  for (const auto& [scene, seconds] : firstFrames_) {
    char line[160];
    std::snprintf(line, sizeof line, "Start-up: first frame of scene \"%s\" %.3f s after the process started\n",
                  scene.c_str(), seconds);
    report += line;
  }
  return report;
}

// The pointer is remembered so that Leave reaches the same statistics as Enter, even if SetCurrent
// is called in between.
FrameScope::FrameScope(FrameSystem system) : stats_(FrameStats::Current()) {
  if (stats_) stats_->Enter(system);
}

FrameScope::~FrameScope() {
  if (stats_) stats_->Leave();
}

}  // namespace gorvak
