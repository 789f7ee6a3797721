#pragma once

#include "platform/core/Backend.h"

namespace gorvak {

// No window, no GPU, no sound device: frames of exactly 1/60 s, run as fast
// as the CPU allows, so the same input gives the same run.
class HeadlessBackend final : public Backend {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;

  bool IsHeadless() const override { return true; }
  bool PumpEvents() override { return true; }
  double Now() override { return elapsed_; }
  float NextFrameStep() override {
    elapsed_ += kFrameStep;
    return kFrameStep;
  }

 private:
  double elapsed_ = 0.0;
};

}  // namespace gorvak
