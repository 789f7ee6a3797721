#pragma once

#include <cstdint>

namespace gorvak {

// The game's clocks. Game time runs at the time scale (0 pauses it); real
// time always runs. The main loop advances them; everybody else reads them.
class Time {
 public:
  // The step of the current frame in game seconds; inside a fixed step it is
  // the fixed step, as physics code expects.
  static float deltaTime();
  static float unscaledDeltaTime();

  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);

  static float timeScale();
  static void SetTimeScale(float scale);

  // Game seconds since start (scaled) at the current frame, at the current
  // fixed step, and real seconds since start.
  static double time();
  static double fixedTime();
  static double unscaledTime();
  static double realtimeSinceStartup();

  // Frames begun since start; the first frame is 1.
  static std::uint64_t frameCount();

  // A slow frame never counts for more game time than this.
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  static bool inFixedStep();

  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

  // For the main loop only.
  static void Reset();
  static void BeginFrame(float realStep);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Takes one due fixed step out of the frame's game time; false when none is due.
  static bool TakeFixedStep();
  // A frame runs at most this many fixed steps; game time owed beyond them
  // is dropped, so a tiny step (bullet time) never stalls a frame.
  static constexpr int kMaxFixedStepsPerFrame = 20;
  static void DropOwedFixedSteps();
};

}  // namespace gorvak
