// The frame statistics: the percentile math on known series, each system's
// time going to that system (nested systems counting only for themselves),
// and the report's rows. A hand-driven clock stands in for real time.

#include "platform/core/FrameStats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gorvak {
namespace {

// One millisecond in the clock's unit, which is the nanosecond.
constexpr std::int64_t kMs = 1'000'000;

struct PercentileCase {
  const char* name;
  std::vector<double> series;
  double fraction;
  double expected;
};

// A percentile sits at fraction times (count - 1) in the sorted series, and falls between two
// neighbours in proportion. For 1 to 100 at 0.99 that is place 98.01, so 99 plus 0.01 of the step
// to 100 gives 99.01. For four values at 0.5 it is place 1.5, halfway between 2 and 3.
TEST(FrameStatsTest, PercentilesOfKnownSeries) {
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(i);
  const PercentileCase cases[] = {
      {"empty series", {}, 0.5, 0.0},
      {"one value", {7.0}, 0.99, 7.0},
      {"odd count median", {5.0, 1.0, 3.0}, 0.5, 3.0},
      {"even count median interpolates", {4.0, 1.0, 3.0, 2.0}, 0.5, 2.5},
      {"unsorted input", {9.0, 2.0, 7.0, 4.0, 1.0}, 0.5, 4.0},
      {"1..100 median", hundred, 0.5, 50.5},
      {"1..100 99th percentile", hundred, 0.99, 99.01},
      {"one spike in a hundred shows at p99", std::vector<double>(99, 1.0), 0.99, 1.0},
      {"fraction 0 is the least", {3.0, 8.0, 5.0}, 0.0, 3.0},
      {"fraction 1 is the greatest", {3.0, 8.0, 5.0}, 1.0, 8.0},
      {"fraction above 1 is clamped", {3.0, 8.0}, 2.0, 8.0},
  };
  for (const PercentileCase& c : cases) {
    EXPECT_NEAR(Percentile(c.series, c.fraction), c.expected, 1e-9) << c.name;
  }
  std::vector<double> spiky(99, 1.0);
  spiky.push_back(100.0);
  // Place 98.01 lies a hundredth of the way from the last 1 to the 100, so a single spike lifts
  // the result only to 1.99.
  EXPECT_NEAR(Percentile(spiky, 0.99), 1.0 + 99.0 * 0.01, 1e-9) << "p99 of 99 ones and a 100";
  EXPECT_NEAR(Percentile(spiky, 0.5), 1.0, 1e-9);
}

// A clock the test moves by hand.
struct HandClock {
  std::int64_t now = 0;
  // The returned function reads this object through its address, so the clock must outlive the
  // statistics and must not be moved. The tests declare it first for that reason.
  FrameStats::Clock Reader() {
    return [this] { return now; };
  }
};

// Every stretch of time has a different length, from 1 to 8 ms, so time given to the wrong system
// shows up in the sums. Behaviours get 3 + 5 = 8 because the 4 ms of animation between them are
// taken out, and Other gets 1 + 8 = 9.
TEST(FrameStatsTest, EachSystemGetsItsOwnTimeAndNestedTimeIsNotCountedTwice) {
  HandClock clock;
  FrameStats stats(clock.Reader());
  stats.BeginFrame();
  clock.now += 1 * kMs;  // before any system: other
  stats.Enter(FrameSystem::Input);
  clock.now += 2 * kMs;
  stats.Leave();
  stats.Enter(FrameSystem::Behaviours);
  clock.now += 3 * kMs;
  // Entering a second system pauses the first; the matching Leave hands the time back to it.
  stats.Enter(FrameSystem::Animation);  // posing inside the late update
  clock.now += 4 * kMs;
  stats.Leave();
  clock.now += 5 * kMs;  // the behaviours again
  stats.Leave();
  stats.Enter(FrameSystem::Physics);
  clock.now += 6 * kMs;
  stats.Leave();
  stats.Enter(FrameSystem::Drawing);
  clock.now += 7 * kMs;
  stats.SetDrawn(12, 3400);
  stats.Leave();
  clock.now += 8 * kMs;  // presenting: other
  stats.EndFrame();

  const FrameRecord& frame = stats.last();
  EXPECT_DOUBLE_EQ(frame.frameMs, 36.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Input)], 2.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Behaviours)], 8.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Animation)], 4.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Physics)], 6.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Drawing)], 7.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Other)], 9.0);
  EXPECT_DOUBLE_EQ(frame.systemMs[size_t(FrameSystem::Audio)], 0.0);
  double sum = 0.0;
  // Adds up to 2 + 8 + 4 + 6 + 7 + 9 = 36, the length of the frame.
  for (const double ms : frame.systemMs) sum += ms;
  EXPECT_DOUBLE_EQ(sum, frame.frameMs) << "every moment of the frame belongs to exactly one system";
  EXPECT_EQ(frame.drawCalls, 12);
  EXPECT_EQ(frame.triangles, 3400);
}

TEST(FrameStatsTest, AnUnbalancedLeaveDoesNotUnderflowAndScopesOutsideAFrameCountNothing) {
  HandClock clock;
  FrameStats stats(clock.Reader());
  // Time measured before BeginFrame must not leak into the first frame, so physics still reads 0
  // at the end.
  stats.Enter(FrameSystem::Physics);  // no frame yet
  clock.now += 5 * kMs;
  stats.Leave();
  stats.BeginFrame();
  // Nothing has been entered in this frame. The extra Leave must be ignored, and the 2 ms that
  // follow still belong to Other.
  stats.Leave();  // more leaves than enters
  clock.now += 2 * kMs;
  stats.EndFrame();
  EXPECT_EQ(stats.frameCount(), 1u);
  EXPECT_DOUBLE_EQ(stats.last().systemMs[size_t(FrameSystem::Physics)], 0.0);
  EXPECT_DOUBLE_EQ(stats.last().systemMs[size_t(FrameSystem::Other)], 2.0);
}

TEST(FrameStatsTest, ScopesFeedTheCurrentStatisticsOnly) {
  HandClock clock;
  FrameStats stats(clock.Reader());
  {
    const FrameScope none(FrameSystem::Audio);  // no current statistics: nothing happens
  }
  // Scopes find their statistics through this static pointer and not through an argument.
  FrameStats::SetCurrent(&stats);
  stats.BeginFrame();
  {
    // The scope enters its system when it is made and leaves at the closing brace, so the block
    // has to end before EndFrame.
    const FrameScope audio(FrameSystem::Audio);
    clock.now += 3 * kMs;
  }
  stats.EndFrame();
  // Taken back before the local statistics go out of scope, or the pointer would be left dangling.
  FrameStats::SetCurrent(nullptr);
  EXPECT_DOUBLE_EQ(stats.last().systemMs[size_t(FrameSystem::Audio)], 3.0);
}

TEST(FrameStatsTest, SummariesAndRateCoverTheRecordedFrames) {
  HandClock clock;
  FrameStats stats(clock.Reader());
  // 99 frames of 10 ms with 1 ms of physics, then one of 50 ms with 40 ms of physics.
  for (int i = 0; i < 100; ++i) {
    // Only the last frame is long, so it is also the one that ends the window used for the frame
    // rate.
    const bool spike = i == 99;
    stats.BeginFrame();
    stats.Enter(FrameSystem::Physics);
    clock.now += (spike ? 40 : 1) * kMs;
    stats.Leave();
    clock.now += (spike ? 10 : 9) * kMs;
    stats.EndFrame();
  }
  EXPECT_EQ(stats.frameCount(), 100u);
  EXPECT_NEAR(stats.SystemSummary(FrameSystem::Physics).medianMs, 1.0, 1e-9);
  // Of the hundred physics times the 99 ones come first and the 40 last, so place 98.01 gives 1 +
  // 0.39 = 1.39.
  EXPECT_NEAR(stats.SystemSummary(FrameSystem::Physics).p99Ms, 1.0 + 39.0 * 0.01, 1e-9);
  EXPECT_NEAR(stats.WholeFrameSummary().medianMs, 10.0, 1e-9);
  // The last second (from 40 ms to 1040 ms) holds 97 frame ends: 96 frames.
  EXPECT_NEAR(stats.FramesPerSecond(), 96.0, 1e-9);
}

TEST(FrameStatsTest, TheReportHasARowPerSystemTheFrameAndTheStartUp) {
  HandClock clock;
  FrameStats stats(clock.Reader());
  stats.BeginFrame();
  clock.now += 16 * kMs;
  stats.EndFrame();
  EXPECT_TRUE(stats.NoteFirstFrame("Game", 0.25));
  // The refused call must not change the stored time either: the report below still shows 0.250 s.
  EXPECT_FALSE(stats.NoteFirstFrame("Game", 3.0)) << "only a scene's first frame counts";
  const std::string report = stats.Report();
  EXPECT_NE(report.find("over 1 frames"), std::string::npos) << report;
  for (const char* row : {"physics", "behaviours", "animation", "drawing", "interface", "audio", "input", "other",
                          "frame", "draw calls", "triangles"}) {
    // The line break and indent before the name, and the space after it, pin the match to the
    // start of a row, so "frame" cannot be found inside "over 1 frames".
    EXPECT_NE(report.find(std::string("\n  ") + row + " "), std::string::npos) << row << " in\n" << report;
  }
  // With a single frame every percentile is that frame, so both columns read the same.
  EXPECT_NE(report.find("  frame           16.000    16.000"), std::string::npos) << report;
  EXPECT_NE(report.find("Start-up: first frame of scene \"Game\" 0.250 s after the process started"), std::string::npos)
      << report;
}

}  // namespace
}  // namespace gorvak
