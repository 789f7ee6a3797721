// A frame runs at most twenty fixed steps: a tiny physics step (bullet time
// at normal speed) must not stall the game, and the time it drops is not
// owed to the next frame either.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak {
namespace {

class StepCounter : public Behaviour {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

TEST(FixedStepCapTest, AFrameRunsAtMostTwentyFixedStepsAndOwesNoneAfter) {
  struct Row {
    float fixedStep;
    int fewest, most;  // steps in any one of 60 headless frames (1/60 s each)
    int total;         // over the 60 frames; -1 when the cap drops time
  };
  const Row rows[] = {
      {0.02f, 0, 1, 50},      // nothing dropped below the cap
      {0.002f, 8, 9, 500},    // 8.33 a frame
      {0.0005f, 20, 20, -1},  // 33 owed a frame, 20 run, the rest dropped
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fixedStep);
    Engine engine{EngineSettings{}};
    auto* counter = engine.world().CreateObject("Counter")->AddComponent<StepCounter>();
    Time::SetFixedDeltaTime(row.fixedStep);
    engine.Step();  // it joins the passes in the next frame
    counter->steps = 0;
    int total = 0;
    for (int frame = 0; frame < 60; ++frame) {
      counter->steps = 0;
      engine.Step();
      EXPECT_GE(counter->steps, row.fewest);
      EXPECT_LE(counter->steps, row.most);
      total += counter->steps;
    }
    if (row.total >= 0) {
      EXPECT_NEAR(total, row.total, 1);
    }
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
  }
}

}  // namespace
}  // namespace gorvak
