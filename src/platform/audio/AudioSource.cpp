#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

namespace gorvak {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      mute(other.mute),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      priority(other.priority),
      dopplerLevel(other.dopplerLevel),
      rolloffMode(other.rolloffMode),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      spatialBlend(other.spatialBlend),
      spread(other.spread) {}

AudioSource::~AudioSource() {
  if (AudioSystem* system = AudioSystem::Current()) system->Forget(*this);
}

void AudioSource::Play() {
  if (!clip) return;
  if (AudioSystem* system = AudioSystem::Current()) system->Start(*this);
}

void AudioSource::Stop() {
  if (AudioSystem* system = AudioSystem::Current()) system->Forget(*this);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* system = AudioSystem::Current();
  return system && system->IsPlaying(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace gorvak
