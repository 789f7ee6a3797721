#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

enum class Waveform { Sine, Square, Saw, Triangle, Noise, Crackle };

// One voice of a synthesized sound: a waveform with a pitch glide, an
// envelope and simple filters.
struct SoundLayer {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;
  float frequencyEnd = -1.0f;  // below 0: no glide
  float start = 0.0f;          // seconds
  float duration = -1.0f;      // below 0: to the end of the sound
  float attack = 0.005f;       // linear rise, seconds
  float decay = 0.0f;          // exponential fall time constant; 0 holds
  float release = 0.01f;       // linear fall at the end, seconds
  float gain = 1.0f;
  float lowpass = 0.0f;        // cut-off in Hz; 0 is none
  float highpass = 0.0f;
  float tremolo = 0.0f;        // amplitude wobble rate, Hz
  float tremoloDepth = 0.0f;   // 0..1
  float vibrato = 0.0f;        // pitch wobble rate, Hz
  float vibratoDepth = 0.0f;   // semitones
};

// How to make one clip: its layers, summed, then edged and levelled.
struct SoundRecipe {
  std::string path;        // the resource path it answers ("Audio/SFX/Interface/Buy_SFX")
  float length = 1.0f;     // seconds
  bool loop = false;       // made to repeat seamlessly
  float levelDb = 0.0f;    // loudness relative to the common level
  std::uint32_t seed = 1;  // for the noise, so every build sounds the same
  std::vector<SoundLayer> layers;
};

// Reads sound recipes from a text of lines:
//   sound "Audio/SFX/Interface/Select_SFX" length=0.12 [loop] [level=-3] [seed=7]
//   layer sine freq=1400 to=1000 at=0 for=0.1 attack=0.002 decay=0.03 gain=0.8
//   notes square tempo=120 at=0 gain=0.5 decay=0.2 times=2 "C5:1 E5:1 G5:2 -:1"
//   drums tempo=120 at=0 gain=0.8 times=4 "k.h.s.h.k.k.s.h."
// layer, notes and drums lines belong to the sound above them. A note is a
// name with octave (A4 is 440 Hz, sharps with #) or - for a rest, and its
// length in beats; a drum step is a sixteenth: k kick, s snare, h hat, . rest.
// Faults raise TextError with the file and line.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const std::string& file);

}  // namespace gorvak
