#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AudioSource;

// The host's sound service on OpenAL Soft. Once per frame, after the camera
// has moved, it places every playing source relative to the listener, passes
// on their settings, lets go of voices whose sounds ended, destroys sources
// whose time is up, and (on a loopback device) mixes the frame's sound.
//
// OpenAL's listener stays at its origin: each source is placed in the
// listener's own frame, which lets a source be partly positional (its
// spatial blend draws it toward the listener) and gives each source its own
// Doppler level.
class AudioSystem final : public EngineSystem {
 public:
  static constexpr int kMaxVoices = 64;

  explicit AudioSystem(AudioOutput output);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();

  void FrameEnd() override;

  // Destroys the source this many real seconds from now, so that pause and
  // slow motion do not stretch a sound's life.
  void DestroyAfterRealSeconds(AudioSource& source, double seconds);

  // Loopback only: the sound mixed in the last frame, stereo interleaved.
  const std::vector<float>& lastMix() const { return mix_; }
  bool hasDevice() const { return device_.open(); }
  int voicesInUse() const;

  // Hands the clip's samples to the device now, so that its first play does
  // not (set-up's sounds, one a frame).
  void PrepareClip(const AudioClipPtr& clip);

  // For AudioSource.
  void Start(AudioSource& source);
  void Forget(AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

 private:
  struct Ears {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};
  };
  struct PendingDestroy {
    Handle<AudioSource> source;
    double due;
  };

  unsigned Buffer(const AudioClipPtr& clip);
  unsigned TakeVoice(const AudioSource& source);
  void StartVoice(AudioSource& source);
  void StopVoice(AudioSource& source);
  void DestroyDueSources();
  void UpdateListener();
  void UpdateSource(AudioSource& source);
  void PlaceVoice(AudioSource& source, float dt);
  bool Finished(AudioSource& source) const;
  void RenderFrame();

  AudioDevice device_;
  std::vector<unsigned> freeVoices_;
  std::vector<unsigned> allVoices_;
  std::vector<AudioSource*> playing_;
  std::map<const AudioClip*, std::pair<AudioClipPtr, unsigned>> buffers_;
  std::vector<PendingDestroy> pendingDestroys_;
  Ears ears_;
  bool hasEars_ = false;
  std::vector<float> mix_;
  double renderDebt_ = 0.0;
};

}  // namespace gorvak
