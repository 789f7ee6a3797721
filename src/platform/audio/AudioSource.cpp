/*
 * Passes a source's play and stop requests, and its enable, disable and destroy events, to the
 * current AudioSystem; without one they do nothing and the source counts as not playing. The
 * system writes the source's voice and playing state, while this side keeps just the memory of
 * having been stopped by a disable. The field table lets data set the settings by name and turns a
 * bad clip path into a FieldError.
 */
#include "platform/audio/AudioSource.h"

#include <exception>
#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

// Voice, playing state and the disable flag keep their defaults, so a copy never claims the
// original's voice. A new setting must be added to this list by hand or copies lose it.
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

// The system's playing list holds raw pointers, so the source has to leave it before its memory
// goes.
AudioSource::~AudioSource() {
  if (AudioSystem* system = AudioSystem::Current()) system->Forget(*this);
}

void AudioSource::Play() {
  // The system reads the clip's length and samples without a null check, so a source without a
  // clip must not get past here.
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
  // A loop switched off and on again starts over from its beginning.
  if (clip && (playOnAwake || stoppedByDisable_)) Play();
  stoppedByDisable_ = false;
}

void AudioSource::OnDisable() {
  // Asked before Stop, which clears the playing state. The old value is kept, so a second disable
  // in a row does not forget the sound.
  stoppedByDisable_ = stoppedByDisable_ || isPlaying();
  Stop();
}

void AudioSource::OnDestroy() { Stop(); }

namespace {

const Choices<AudioRolloffMode> kRolloffs = {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                            {"Linear", AudioRolloffMode::Linear}};

// A sound clip by resource path ("Audio/SFX/Vehicles/Engine_SFX").
AudioClipPtr ClipAt(const std::string& path) {
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  AudioClipPtr clip;
  // A failing loader is reported as the same error type as a bad path or a missing clip.
  try {
    clip = AudioClips::Load(path);
  } catch (const std::exception& e) {
    throw FieldError(std::string("the sound recipes are broken: ") + e.what());
  }
  if (!clip) throw FieldError("no sound clip at \"" + path + "\"");
  return clip;
}

}  // namespace

const FieldTable<AudioSource>& AudioSource::Fields() {
  static const FieldTable<AudioSource> table =
      FieldTable<AudioSource>()
          .Add("clip", ValueKind::String, [](AudioSource& a, const FieldValue& v) { a.clip = ClipAt(v.AsString()); })
          .Add("volume", &AudioSource::volume)
          .Add("pitch", &AudioSource::pitch)
          .Add("mute", &AudioSource::mute)
          .Add("loop", &AudioSource::loop)
          .Add("playOnAwake", &AudioSource::playOnAwake)
          .Add("priority", &AudioSource::priority)
          .Add("dopplerLevel", &AudioSource::dopplerLevel)
          .Add(
              "rolloffMode", ValueKind::String,
              [](const AudioSource& a) { return ChoiceName(a.rolloffMode, kRolloffs); },
              [](AudioSource& a, const FieldValue& v) { a.rolloffMode = Choose(v, kRolloffs); })
          .Add("minDistance", &AudioSource::minDistance)
          .Add("maxDistance", &AudioSource::maxDistance)
          .Add("spatialBlend", &AudioSource::spatialBlend)
          .Add("spread", &AudioSource::spread);
  return table;
}

}  // namespace gorvak
