/*
 * Start puts a source on the playing list and tries to give it an OpenAL voice; FrameEnd then
 * refreshes or forgets each listed source, and Forget undoes both. A source can be on the list
 * without a voice: it is unheard and timed by the real clock, which is also how things run with no
 * device. Voices move between the free list and the sources' voice_ fields, with 0 meaning none.
 * The list holds raw pointers, so a source must be forgotten before it dies.
 */
#include "platform/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Pcm16.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

AudioSystem* gCurrent = nullptr;

// The listener's frame (x right, y up, z forward) in OpenAL's axes, where
// the listener looks down -z.
glm::vec3 ToOpenAL(const glm::vec3& v) { return {v.x, v.y, -v.z}; }

// OpenAL Soft spreads a source by its radius: a radius equal to the distance
// covers half the circle around the listener, and the whole circle is
// approached as the radius grows beyond it. The angle wanted is the source's
// spread, or more as its blend toward flat falls.
float SpreadRadius(const AudioSource& source, float blend, float distance) {
  constexpr float kTwoPi = 6.2831853f;
  const float spread = std::max(glm::radians(std::clamp(source.spread, 0.0f, 360.0f)), (1.0f - blend) * kTwoPi);
  // With blend 1 and distance 10, a spread of 90 degrees gives 10 * sin(45°), about 7.07. At 180
  // degrees both formulas give the distance itself, so they join without a jump; 270 degrees gives
  // twice the distance. The limit of 1000 keeps the full circle finite.
  if (spread <= kTwoPi * 0.5f) return distance * std::sin(spread * 0.5f);
  return distance * std::min(1000.0f, (kTwoPi * 0.5f) / std::max(1e-3f, kTwoPi - spread));
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : device_(output) {
  // Set even if the device failed to open, so sources still start, run their time and finish,
  // unheard.
  gCurrent = this;
  if (!device_.open()) return;
  allVoices_.resize(kMaxVoices);
  alGenSources(kMaxVoices, allVoices_.data());
  if (alGetError() != AL_NO_ERROR) {
    allVoices_.clear();
    Log::Warning("[Audio] Cannot make OpenAL voices; playing silently");
  }
  freeVoices_ = allVoices_;
}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system, so they must not keep voice numbers that are about to be
  // deleted.
  for (AudioSource* source : playing_) {
    source->voice_ = 0;
    source->playing_ = false;
  }
  // Voices go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  if (!allVoices_.empty()) alDeleteSources(static_cast<ALsizei>(allVoices_.size()), allVoices_.data());
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
  // A system created later may have taken the place already, and must keep it.
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

int AudioSystem::voicesInUse() const { return static_cast<int>(allVoices_.size() - freeVoices_.size()); }

void AudioSystem::DestroyAfterRealSeconds(AudioSource& source, double seconds) {
  pendingDestroys_.push_back({Handle<AudioSource>(&source), Time::realtimeSinceStartup() + seconds});
}

void AudioSystem::PrepareClip(const AudioClipPtr& clip) {
  if (clip && device_.open()) Buffer(clip);
}

// Converts and uploads a clip on first use and returns the same buffer from then on. Entries stay
// until the system is destroyed.
unsigned AudioSystem::Buffer(const AudioClipPtr& clip) {
  const auto found = buffers_.find(clip.get());
  if (found != buffers_.end()) return found->second.second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const std::vector<std::int16_t> pcm = ToPcm16(clip->samples());
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->frequency());
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

unsigned AudioSystem::TakeVoice(const AudioSource& source) {
  if (!freeVoices_.empty()) {
    const unsigned voice = freeVoices_.back();
    freeVoices_.pop_back();
    return voice;
  }
  AudioSource* victim = nullptr;
  for (AudioSource* other : playing_) {
    if (other->voice_ && other != &source && (!victim || other->priority > victim->priority)) victim = other;
  }
  // Equal priority does not displace: if the largest number playing is 200, a new sound of 128
  // takes that voice, but one of 200 gets 0 and stays unheard.
  if (!victim || victim->priority <= source.priority) return 0;
  StopVoice(*victim);  // it plays on unheard
  // StopVoice has just put a voice on the free list, so this call returns from the first branch.
  return TakeVoice(source);
}

void AudioSystem::Start(AudioSource& source) {
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.push_back(&source);
  source.playing_ = true;
  // Set before StartVoice, which works out the starting offset from it; a stale time would begin a
  // restarted sound partway through.
  source.startedAt_ = Time::realtimeSinceStartup();
  source.hasLastPosition_ = false;
  if (source.voice_) StopVoice(source);
  StartVoice(source);
}

void AudioSystem::StartVoice(AudioSource& source) {
  if (!device_.open()) return;
  const unsigned voice = TakeVoice(source);
  if (!voice) return;
  source.voice_ = voice;
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(Buffer(source.clip)));
  // Positions are given in the listener's frame, so OpenAL must not apply a listener position of
  // its own.
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  // Placed before it plays, so that the first samples already have the right gain and position. A
  // dt of 0 gives the source itself no velocity.
  PlaceVoice(source, 0.0f);
  // A sound that lost its voice and gets one back goes on where it would be.
  const double elapsed = (Time::realtimeSinceStartup() - source.startedAt_) * source.pitch;
  const float length = source.clip->length();
  // A 3 second loop that began 7.5 seconds ago at pitch 1 resumes at 1.5 seconds.
  if (elapsed > 0.0 && length > 0.0f) alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(std::fmod(elapsed, length)));
  alSourcePlay(voice);
}

// Frees the voice but leaves playing_ and the list alone, so the source can go on unheard; Forget
// ends it altogether.
void AudioSystem::StopVoice(AudioSource& source) {
  if (!source.voice_) return;
  alSourceStop(source.voice_);
  alSourcei(source.voice_, AL_BUFFER, 0);
  freeVoices_.push_back(source.voice_);
  source.voice_ = 0;
}

void AudioSystem::Forget(AudioSource& source) {
  StopVoice(source);
  source.playing_ = false;
  playing_.erase(std::remove(playing_.begin(), playing_.end(), &source), playing_.end());
}

bool AudioSystem::IsPlaying(const AudioSource& source) const { return source.playing_; }

// With a voice, OpenAL's state decides; without one, the clock does: a 2 second clip at pitch 2 is
// over after 1 second. A loop ends only by being stopped.
bool AudioSystem::Finished(AudioSource& source) const {
  if (source.loop) return false;
  if (source.voice_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source.voice_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
  }
  const double elapsed = (Time::realtimeSinceStartup() - source.startedAt_) * source.pitch;
  return elapsed >= source.clip->length();
}

void AudioSystem::FrameEnd() {
  DestroyDueSources();
  // Comes before the sources, since PlaceVoice reads ears_.
  UpdateListener();
  // A copy, because Forget erases from playing_ during the walk.
  const std::vector<AudioSource*> playing = playing_;
  for (AudioSource* source : playing) {
    if (Finished(*source)) {
      Forget(*source);
    } else {
      UpdateSource(*source);
    }
  }
  // Last, so the mix has this frame's positions and settings.
  RenderFrame();
}

void AudioSystem::DestroyDueSources() {
  const double now = Time::realtimeSinceStartup();
  World* world = World::HasCurrent() ? &World::Current() : nullptr;
  auto due = [&](const PendingDestroy& p) {
    // The source went some other way before its time, so the entry is simply dropped.
    if (!p.source) return true;
    if (p.due > now + 1e-9) return false;
    if (world) world->Destroy(p.source.get());
    return true;
  };
  pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(), due),
                         pendingDestroys_.end());
}

void AudioSystem::UpdateListener() {
  const AudioListener* listener = AudioListener::Active();
  if (!listener) {
    ears_ = Ears{};
    hasEars_ = false;
  } else {
    const glm::vec3 position = listener->transform().position();
    const float dt = Time::unscaledDeltaTime();
    // The first frame with a listener has no earlier position, and counting the jump from the
    // origin as speed would bend every pitch.
    ears_.velocity = hasEars_ && dt > 0.0f ? (position - ears_.position) / dt : glm::vec3(0.0f);
    ears_.position = position;
    ears_.rotation = listener->transform().rotation();
    hasEars_ = true;
  }
  if (device_.open()) alListenerf(AL_GAIN, AudioListener::volume());
}

void AudioSystem::UpdateSource(AudioSource& source) {
  // Only loops get a voice back, and only a free one; a one-shot that lost its voice stays unheard
  // to its end.
  if (!source.voice_ && !freeVoices_.empty() && source.loop) StartVoice(source);
  if (source.voice_) PlaceVoice(source, Time::unscaledDeltaTime());
}

void AudioSystem::PlaceVoice(AudioSource& source, float dt) {
  const unsigned voice = source.voice_;
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  const glm::vec3 world = source.attached() ? source.transform().position() : glm::vec3(0.0f);
  const glm::vec3 worldVelocity =
      source.hasLastPosition_ && dt > 0.0f ? (world - source.lastPosition_) / dt : glm::vec3(0.0f);
  source.lastPosition_ = world;
  source.hasLastPosition_ = true;

  const glm::quat toEars = glm::inverse(ears_.rotation);
  const glm::vec3 offset = toEars * (world - ears_.position);
  // A partly positional sound is drawn in toward full volume and widened
  // toward the centre as its blend falls.
  const float distance = glm::length(offset);
  // With minDistance 1, a source 11 away at blend 0.5 is placed at 6. A source already within
  // minDistance stays where it is.
  const float drawnIn = glm::mix(std::min(distance, source.minDistance), distance, blend);
  const glm::vec3 local = distance > 0.0f && blend > 0.0f ? offset * (drawnIn / distance) : glm::vec3(0.0f);
  // Scaling the relative velocity gives each source its own Doppler strength; at blend 0 there is
  // none.
  const glm::vec3 velocity = toEars * (worldVelocity - ears_.velocity) * (blend * source.dopplerLevel);
  alSourcefv(voice, AL_POSITION, &ToOpenAL(local)[0]);
  alSourcefv(voice, AL_VELOCITY, &ToOpenAL(velocity)[0]);
  // Muting silences the voice without stopping it, so the sound keeps its place.
  alSourcef(voice, AL_GAIN, source.mute ? 0.0f : std::max(0.0f, source.volume));
  alSourcef(voice, AL_PITCH, std::clamp(source.pitch, 0.01f, 10.0f));
  alSourcei(voice, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
  alSourcef(voice, AL_ROLLOFF_FACTOR, blend > 0.0f ? 1.0f : 0.0f);
  alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(0.01f, source.minDistance));
  alSourcef(voice, AL_MAX_DISTANCE, std::max(source.minDistance, source.maxDistance));
  if (device_.hasSourceDistanceModel()) {
    alSourcei(voice, AL_DISTANCE_MODEL,
              source.rolloffMode == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
  }
  if (device_.hasSourceRadius()) alSourcef(voice, AL_SOURCE_RADIUS, SpreadRadius(source, blend, drawnIn));
}

void AudioSystem::RenderFrame() {
  if (!device_.loopback()) return;
  // The fraction is carried over so rounding never adds up: at 1/64 second a frame owes 689.0625
  // samples, mixes 689, and the sixteenth frame mixes 690.
  renderDebt_ += static_cast<double>(Time::unscaledDeltaTime()) * AudioDevice::kSampleRate;
  const int frames = static_cast<int>(renderDebt_);
  renderDebt_ -= frames;
  device_.Render(frames, mix_);
}

}  // namespace gorvak
