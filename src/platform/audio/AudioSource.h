#pragma once

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace gorvak {

template <class T>
class FieldTable;

enum class AudioRolloffMode { Logarithmic, Linear };

// A sound played at its object. Settings can change at any time; the audio
// service passes them to OpenAL once per frame, after the camera has moved.
//
// A playing source holds one of a limited number of voices. When all are in
// use, a new sound takes the voice of the least important one playing (the
// largest priority number, 0 being the most important) if that one is less
// important than itself; otherwise it plays on without being heard.
//
// An enabled source with playOnAwake starts again whenever it is enabled,
// and so does one that was playing when it was disabled: enabling restarts
// it from the start. Disabling it stops it. Copies (templates) copy the settings only.
class AudioSource : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<AudioSource>& Fields();

  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  void Play();
  void Stop();
  bool isPlaying() const;

  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;
  int priority = 128;
  float dopplerLevel = 1.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  // 0: heard the same wherever it is (2D); 1: fully placed in the world (3D).
  // Between, the sound is drawn toward full volume and the centre.
  float spatialBlend = 0.0f;
  // Degrees the sound is spread around the listener: 0 is a point, 360 is
  // heard all round.
  float spread = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  // Set by the audio service.
  unsigned voice_ = 0;
  bool playing_ = false;       // asked to play and not yet finished
  double startedAt_ = 0.0;     // real seconds, for sounds without a voice
  glm::vec3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  // It was playing when it was last disabled.
  bool stoppedByDisable_ = false;
};

}  // namespace gorvak
