#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gorvak {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kEdgeFadeSeconds = 0.004f;
constexpr float kLoopCrossfadeSeconds = 0.08f;

// The noise source: a small generator of its own, so a sound is the same on
// every build and run, whatever the game's random source does.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

float Oscillator(Waveform wave, float phase, Noise& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Saw:
      return 2.0f * phase - 1.0f;
    case Waveform::Triangle:
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Waveform::Noise:
      return noise.Next();
    case Waveform::Crackle: {
      // Sparse pops of random strength: fire, sparks, gravel.
      const float n = noise.Next();
      return std::fabs(n) > 0.985f ? noise.Next() * 2.0f : 0.0f;
    }
  }
  return 0.0f;
}

// The linear rise and fall at the layer's edges; the decay is kept by the
// caller, one multiplication a sample.
float Edges(const SoundLayer& layer, float t, float duration) {
  float level = 1.0f;
  if (layer.attack > 0.0f && t < layer.attack) level = t / layer.attack;
  const float untilEnd = duration - t;
  if (layer.release > 0.0f && untilEnd < layer.release) level *= std::max(0.0f, untilEnd / layer.release);
  return level;
}

// One-pole filter coefficient for a cut-off frequency.
float OnePole(float cutoff, int sampleRate) {
  return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

// Adds a layer to the samples. With a wrap length, what runs past it goes on
// at the start (a loop's notes ring into its next round).
void AddLayer(const SoundLayer& layer, std::vector<float>& out, int sampleRate, Noise& noise, std::size_t wrap = 0) {
  const float rate = static_cast<float>(sampleRate);
  const float total = static_cast<float>(out.size()) / rate;
  const float duration = layer.duration >= 0.0f ? layer.duration : total - layer.start;
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, layer.start) * rate);
  const std::size_t count = static_cast<std::size_t>(std::max(0.0f, duration) * rate);
  const float lowK = layer.lowpass > 0.0f ? OnePole(layer.lowpass, sampleRate) : 1.0f;
  const float highK = layer.highpass > 0.0f ? OnePole(layer.highpass, sampleRate) : 0.0f;
  const float endFrequency = layer.frequencyEnd > 0.0f ? layer.frequencyEnd : layer.frequency;
  // Glides are exponential, the way pitch is heard: one factor a sample.
  const double glide =
      count > 0 ? std::pow(endFrequency / std::max(1.0f, layer.frequency), 1.0 / static_cast<double>(count)) : 1.0;
  const double decayStep = layer.decay > 0.0f ? std::exp(-1.0 / (layer.decay * rate)) : 1.0;
  double glided = layer.frequency;
  double decay = 1.0;
  float phase = 0.0f;
  float low = 0.0f;
  float highBase = 0.0f;
  for (std::size_t i = 0; i < count && (wrap > 0 || first + i < out.size()); ++i) {
    const float t = static_cast<float>(i) / rate;
    float frequency = static_cast<float>(glided);
    glided *= glide;
    if (t > layer.attack) decay *= decayStep;
    if (layer.vibrato > 0.0f) {
      frequency *= std::pow(2.0f, layer.vibratoDepth * std::sin(kTwoPi * layer.vibrato * t) / 12.0f);
    }
    phase += frequency / rate;
    phase -= std::floor(phase);
    float sample = Oscillator(layer.wave, phase, noise);
    low += lowK * (sample - low);
    sample = low;
    if (highK > 0.0f) {
      highBase += highK * (sample - highBase);
      sample -= highBase;
    }
    if (layer.tremolo > 0.0f) {
      sample *= 1.0f - layer.tremoloDepth * 0.5f * (1.0f + std::sin(kTwoPi * layer.tremolo * t));
    }
    const std::size_t at = wrap > 0 ? (first + i) % wrap : first + i;
    out[at] += sample * layer.gain * static_cast<float>(decay) * Edges(layer, t, duration);
  }
}

void CrossfadeLoop(std::vector<float>& rendered, std::size_t loopLength) {
  const std::size_t fade = std::min(rendered.size() - loopLength, loopLength);
  for (std::size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    rendered[i] = rendered[i] * w + rendered[loopLength + i] * (1.0f - w);
  }
  rendered.resize(loopLength);
}

void FadeEdges(std::vector<float>& samples, int sampleRate) {
  const std::size_t fade = std::min(samples.size() / 2, static_cast<std::size_t>(kEdgeFadeSeconds * sampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= w;
    samples[samples.size() - 1 - i] *= w;
  }
}

// Linear up to the knee, then bending smoothly toward full scale.
float SoftLimit(float x) {
  constexpr float kKnee = 0.6f;
  const float magnitude = std::fabs(x);
  if (magnitude <= kKnee) return x;
  return std::copysign(kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee)), x);
}

// Brings the loudest window to the target, keeping peaks below full scale.
// The limiter takes some loudness off a spiky sound, so the level is set
// again a few times.
void Level(std::vector<float>& samples, int sampleRate, float targetDb) {
  for (int pass = 0; pass < 4; ++pass) {
    const float loudness = SoundSynth::LoudnessDb(samples, sampleRate);
    if (loudness < -120.0f) return;  // silence stays silence
    const float gain = std::pow(10.0f, (targetDb - loudness) / 20.0f);
    for (float& s : samples) s = SoftLimit(s * gain);
  }
}

}  // namespace

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
  const std::size_t length = static_cast<std::size_t>(recipe.length * static_cast<float>(sampleRate));
  const std::size_t tail = recipe.loop ? static_cast<std::size_t>(kLoopCrossfadeSeconds * sampleRate) : 0;
  std::vector<float> samples(length + tail, 0.0f);
  std::vector<float> timed(recipe.loop ? length : 0, 0.0f);
  Noise noise(recipe.seed);
  for (const SoundLayer& layer : recipe.layers) {
    if (!recipe.loop) {
      AddLayer(layer, samples, sampleRate, noise);
    } else if (layer.duration >= 0.0f) {
      AddLayer(layer, timed, sampleRate, noise, length);
    } else {
      // A steady layer runs on through the tail, so the crossfade has material.
      SoundLayer steady = layer;
      steady.release = 0.0f;
      AddLayer(steady, samples, sampleRate, noise);
    }
  }
  if (recipe.loop) {
    CrossfadeLoop(samples, length);
    for (std::size_t i = 0; i < length; ++i) samples[i] += timed[i];
  } else {
    FadeEdges(samples, sampleRate);
  }
  Level(samples, sampleRate, kLevelDb + recipe.levelDb);
  if (!recipe.loop) FadeEdges(samples, sampleRate);
  return samples;
}

float SoundSynth::LoudnessDb(const std::vector<float>& samples, int sampleRate) {
  const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(kWindowSeconds * sampleRate));
  double sum = 0.0;
  double loudest = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    if (i + 1 >= std::min(window, samples.size())) {
      loudest = std::max(loudest, sum / static_cast<double>(std::min(window, i + 1)));
    }
  }
  return loudest > 0.0 ? static_cast<float>(10.0 * std::log10(loudest)) : -200.0f;
}

}  // namespace gorvak
