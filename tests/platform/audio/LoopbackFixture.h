/*
 * Gives audio tests an engine whose output can be measured. SetUp installs the audio system and a
 * listener, AddSource places speakers in the world, Step runs frames, and Rms reads the mix the
 * last frame left. The engine owns the system and the objects; the raw pointers only borrow them.
 */
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace gorvak::test {

// A headless engine whose sound is mixed on OpenAL Soft's loopback device,
// with a listener at the origin looking down +z.
class LoopbackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineSettings{});
    audio_ = &engine_->AddSystem(std::make_unique<AudioSystem>(AudioOutput::Loopback));
    // A failure here ends SetUp and skips the test body, but TearDown still runs, so it must not
    // rely on ears_.
    ASSERT_TRUE(audio_->hasDevice()) << "OpenAL Soft's loopback device is needed";
    ears_ = engine_->world().CreateObject("Ears");
    ears_->AddComponent<AudioListener>();
    AudioListener::SetVolume(1.0f);
  }
  void TearDown() override {
    // The volume is static and outlives the engine, so it is put back for whatever test runs next.
    AudioListener::SetVolume(1.0f);
    audio_ = nullptr;
    engine_.reset();
  }

  // A steady tone, long enough for any test.
  static AudioClipPtr Tone(float seconds = 2.0f, float frequency = 440.0f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioDevice::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.5f * std::sin(6.2831853f * frequency * static_cast<float>(i) / AudioDevice::kSampleRate);
    }
    return std::make_shared<AudioClip>("Tone_SFX", AudioDevice::kSampleRate, std::move(samples));
  }

  // The default clip is built anew on each call, so sources share one only when a test passes it
  // in.
  AudioSource* AddSource(glm::vec3 position, float blend, AudioClipPtr clip = Tone()) {
    GameObject* object = engine_->world().CreateObject("Speaker");
    object->transform().SetPosition(position);
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->spatialBlend = blend;
    return source;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }

  // RMS of one channel (0 left, 1 right) of the last frame's mix.
  float Rms(int channel) const {
    const std::vector<float>& mix = audio_->lastMix();
    double sum = 0.0;
    // Channels are interleaved, so one channel is every second sample and has half the mix's size.
    for (std::size_t i = static_cast<std::size_t>(channel); i < mix.size(); i += 2) sum += mix[i] * mix[i];
    return mix.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / (mix.size() / 2)));
  }
  // Takes the louder ear, so a sound on one side only still counts as heard.
  float Rms() const { return std::max(Rms(0), Rms(1)); }

  std::unique_ptr<Engine> engine_;
  AudioSystem* audio_ = nullptr;
  GameObject* ears_ = nullptr;
};

}  // namespace gorvak::test
