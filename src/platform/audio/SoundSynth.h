#pragma once

#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace gorvak {

// Makes the samples of a recipe: the layers summed, then
//  - a loop's end crossfaded into its start, so it repeats without a seam;
//  - a one-shot faded in and out over a few milliseconds, so it never clicks;
//  - every clip brought to the same loudness (the loudest 50 ms at the
//    common level, moved by the recipe's level), its peaks softly limited.
class SoundSynth {
 public:
  static constexpr float kLevelDb = -16.0f;  // RMS of the loudest 50 ms
  static constexpr float kWindowSeconds = 0.05f;

  static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

  // The RMS of the loudest window, in dB below full scale.
  static float LoudnessDb(const std::vector<float>& samples, int sampleRate);
};

}  // namespace gorvak
