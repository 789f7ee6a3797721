#pragma once

#include <string>
#include <vector>

namespace gorvak {

// Where the mixed sound goes.
enum class AudioOutput {
  Speakers,  // the system's default output device
  Loopback,  // nowhere: the game renders each frame's mix itself (headless runs, tests)
};

// One OpenAL Soft device with its context, made current while it lives.
// A loopback device mixes only when asked, so a headless run hears exactly
// its own frames, however fast they go.
class AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;

  // Opens the output; on failure open() is false and the reason is logged.
  explicit AudioDevice(AudioOutput output);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return context_ != nullptr; }
  bool loopback() const { return loopback_; }
  // Extensions the sources use when present.
  bool hasSourceRadius() const { return sourceRadius_; }
  bool hasSourceDistanceModel() const { return sourceDistanceModel_; }

  // Loopback only: mixes this many stereo frames, interleaved left, right.
  void Render(int frames, std::vector<float>& mix);

 private:
  bool OpenLoopback();
  bool OpenSpeakers();
  void CheckExtensions();
  void CloseDevice();

  // OpenAL's device and context, kept opaque so its headers stay here.
  void* device_ = nullptr;
  void* context_ = nullptr;
  bool loopback_ = false;
  bool sourceRadius_ = false;
  bool sourceDistanceModel_ = false;
  void* renderSamples_ = nullptr;  // alcRenderSamplesSOFT
};

}  // namespace gorvak
