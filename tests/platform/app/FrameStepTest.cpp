// The moment of a frame: a screenshot run's window steps as a headless run
// does, so frame N of a script is the same game time in both.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Backend.h"
#include "platform/core/Time.h"

namespace gorvak {
namespace {

struct Moment {
  std::uint64_t frame;
  double time;
  double fixedTime;
};

// Runs frames with a slow frame rate asked for, so a window that went by its
// clock would drift well away from 1/60 s a frame.
Moment After(int frames, const EngineSettings& settings) {
  Engine engine(settings);
  engine.SetTargetFrameRate(20);
  for (int i = 0; i < frames; ++i) engine.Step();
  return {Time::frameCount(), Time::time(), Time::fixedTime()};
}

TEST(FrameStepTest, AWindowWithFixedStepsReachesFrameNAtTheHeadlessMoment) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const Moment headless = After(12, EngineSettings{});
  EngineSettings screenshot;
  screenshot.headless = false;
  screenshot.width = 320;
  screenshot.height = 180;
  screenshot.fixedFrameStep = Backend::kFixedFrameStep;
  const Moment window = After(12, screenshot);
  EXPECT_EQ(window.frame, headless.frame);
  EXPECT_EQ(window.time, headless.time) << "exactly, not nearly";
  EXPECT_EQ(window.fixedTime, headless.fixedTime);
  EXPECT_NEAR(headless.time, 12.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace gorvak
