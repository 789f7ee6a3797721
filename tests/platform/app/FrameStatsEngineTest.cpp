// The engine's frame loop feeding the frame statistics: each host service's
// and the behaviours' time goes to its own system, and F3 toggles the
// overlay. A hand-driven clock stands in for real time: the services "take"
// their milliseconds by moving it.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/StatsOverlay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FrameStats.h"
#include "platform/input/InputSystem.h"

namespace gorvak::test {
namespace {

constexpr std::int64_t kMs = 1'000'000;

std::int64_t gNow = 0;

// A host service that costs a known time in each of its hooks.
class CostlyService : public EngineSystem {
 public:
  explicit CostlyService(std::int64_t cost) : cost_(cost) {}
  void FrameStart() override { gNow += cost_; }
  void FixedStep() override {
    gNow += cost_;
    ++fixedSteps;
  }
  void FrameEnd() override { gNow += cost_; }
  void Draw() override { gNow += cost_; }
  int fixedSteps = 0;

 private:
  std::int64_t cost_;
};

class CostlyBehaviour : public Behaviour {
 protected:
  void Update() override { gNow += 2 * kMs; }
  void LateUpdate() override {
    gNow += 1 * kMs;
    // As the animator does: its posing is animation's time, not the behaviours'.
    const FrameScope animation(FrameSystem::Animation);
    gNow += 4 * kMs;
  }
};

class FrameStatsEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gNow = 0;
    EngineSettings settings;
    settings.statsClock = [] { return gNow; };
    engine_ = std::make_unique<Engine>(settings);
  }
  double Ms(FrameSystem system) const { return engine_->frameStats().last().systemMs[std::size_t(system)]; }

  std::unique_ptr<Engine> engine_;
};

TEST_F(FrameStatsEngineTest, EachServiceAndTheBehavioursAreCountedForTheirOwnSystem) {
  CostlyService& physics = engine_->AddSystem(std::make_unique<CostlyService>(3 * kMs), FrameSystem::Physics);
  engine_->AddSystem(std::make_unique<CostlyService>(5 * kMs), FrameSystem::Audio);
  engine_->AddSystem(std::make_unique<CostlyService>(7 * kMs));  // not named: other
  engine_->world().CreateObject("Busy")->AddComponent<CostlyBehaviour>();
  engine_->Step();  // the behaviour takes its first step in the next frame
  for (int frame = 0; frame < 5; ++frame) {
    const int stepsBefore = physics.fixedSteps;
    engine_->Step();
    const int fixedSteps = physics.fixedSteps - stepsBefore;
    // Three hooks a frame and one more per fixed step.
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Physics), 3.0 * (3 + fixedSteps)) << frame;
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Audio), 5.0 * (3 + fixedSteps)) << frame;
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Other), 7.0 * (3 + fixedSteps)) << frame;
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Behaviours), 3.0) << frame;
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Animation), 4.0) << frame;
    EXPECT_DOUBLE_EQ(Ms(FrameSystem::Drawing), 0.0) << frame;
    EXPECT_DOUBLE_EQ(engine_->frameStats().last().frameMs, 15.0 * (3 + fixedSteps) + 7.0) << frame;
  }
  EXPECT_EQ(engine_->frameStats().frameCount(), 6u);
}

TEST_F(FrameStatsEngineTest, F3TogglesTheOverlayAndItShowsEverySystem) {
  InputSystem& input =
      engine_->AddSystem(std::make_unique<InputSystem>(InputConfig::Parse("", "none.txt")), FrameSystem::Input);
  const StatsOverlay& overlay = engine_->AddSystem(std::make_unique<StatsOverlay>(engine_->frameStats(), nullptr));
  engine_->Step();
  EXPECT_FALSE(overlay.shown()) << "hidden until the player asks";
  const auto tapF3 = [&] {
    input.keyboardMouse().PressKey(SDL_SCANCODE_F3);
    input.keyboardMouse().ReleaseKey(SDL_SCANCODE_F3);
    engine_->Step();
  };
  tapF3();
  EXPECT_TRUE(overlay.shown());
  ASSERT_FALSE(overlay.lines().empty()) << "figures at once, not after the first refresh";
  std::string labels;
  for (const StatsOverlay::Line& line : overlay.lines()) labels += line.label + ";";
  EXPECT_EQ(labels, "fps;frame;draw calls;triangles;physics;behaviours;animation;drawing;interface;audio;input;other;");
  engine_->Step();
  EXPECT_TRUE(overlay.shown()) << "stays until F3 again";
  tapF3();
  EXPECT_FALSE(overlay.shown());
  input.keyboardMouse().PressKey(SDL_SCANCODE_F2);
  engine_->Step();
  EXPECT_FALSE(overlay.shown()) << "other keys leave it alone";
}

}  // namespace
}  // namespace gorvak::test
