/*
 * Plays effects and music by adding one AudioSource per sound to an object: the caller's, or a
 * holder that survives scene loads. Each play call finds the clip by a built path, sets volume,
 * mute and lifetime, starts the source and appends its handle to the effects or the music list.
 * Stopping, finding, muting and volume changes work on these lists, which run from oldest to
 * newest. Handles go empty when their source is freed, so the code tests them before use, and
 * Update sweeps the empty ones out from time to time. Update also readies preloaded clips and
 * handles the mute key.
 */
#include "audio/AudioManager.h"

#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace gorvak {

namespace {

constexpr int kEffectPriority = 10;
constexpr int kMusicPriority = 1;  // music wins over effects

// The bundle only decides the folder; its name is not part of the path. "Click" gives
// "Audio/SFX/Click_SFX" without a bundle and "Audio/Click_SFX" with one.
std::string EffectPath(const std::string& aBundle, const std::string& aName) {
  return (aBundle.empty() ? "Audio/SFX/" : "Audio/") + aName + "_SFX";
}

// Follows the same rule as EffectPath: "Theme" gives "Audio/Music/Theme_MSC", or "Audio/Theme_MSC"
// with a bundle.
std::string MusicPath(const std::string& aBundle, const std::string& aName) {
  return (aBundle.empty() ? "Audio/Music/" : "Audio/") + aName + "_MSC";
}

std::string EffectNotFound(const std::string& aBundle, const std::string& aName) {
  if (aBundle.empty()) return "SFX sound not found: Audio/SFX/" + aName + "_SFX";
  return "SFX sound not found in bundle " + aBundle + ": Audio/" + aName + "_SFX";
}

// The settings sfx and music are true when sound is on, while muteAllSound is true when it is off;
// either one can silence a kind.
bool EffectsMuted() { return !Data::Get().sfx || Data::Get().muteAllSound; }
bool MusicMuted() { return !Data::Get().music || Data::Get().muteAllSound; }

// A dead entry: its source is freed. A source destroyed this frame, or whose
// owner was, stays readable until the frame ends, as every object does.
bool Dead(const Handle<AudioSource>& source) { return !source; }

// One recognised key and how its value is applied. The repeat count is passed separately because
// it is no field of the source: ApplyLifetime needs it later.
struct SetKey {
  const char* key;
  void (*apply)(const DicEntry& value, AudioSource& source, int& repeatCount);
};

// The recognised keys of a sound set; any other key is ignored.
const SetKey kSetKeys[] = {
    {"Volume", [](const DicEntry& v, AudioSource& s, int&) { s.volume = v.f() * Data::Get().sfxVolume; }},
    {"Loop", [](const DicEntry& v, AudioSource&, int& n) { n = v.i(); }},
    {"Pitch", [](const DicEntry& v, AudioSource& s, int&) { s.pitch = v.f(); }},
    {"DopplerLevel", [](const DicEntry& v, AudioSource& s, int&) { s.dopplerLevel = v.f(); }},
    {"RolloffMode",
     [](const DicEntry& v, AudioSource& s, int&) {
       // Any other word leaves the mode the source already has.
       if (v.s() == "Linear") s.rolloffMode = AudioRolloffMode::Linear;
       if (v.s() == "Logarithmic") s.rolloffMode = AudioRolloffMode::Logarithmic;
     }},
    {"MinDistance", [](const DicEntry& v, AudioSource& s, int&) { s.minDistance = v.f(); }},
    {"MaxDistance", [](const DicEntry& v, AudioSource& s, int&) { s.maxDistance = v.f(); }},
    {"PanLevel", [](const DicEntry& v, AudioSource& s, int&) { s.spatialBlend = v.f(); }},
    {"Spread", [](const DicEntry& v, AudioSource& s, int&) { s.spread = v.f(); }},
};

}  // namespace

// Needs a current World. The listener sits on the holder, which is kept across scene loads so that
// music and effects started on it can outlast a scene.
AudioManager::AudioManager() {
  GameObject* holder = World::Current().CreateObject("GameAudio");
  holder->AddComponent<AudioListener>();
  World::Current().KeepAcrossLoads(holder);
  // Kept as a handle, so code that plays a sound can tell when the holder is gone.
  audioGameObject = holder;
}

AudioManager::~AudioManager() {
  // The world may end before this object does; then there is nothing left to destroy.
  if (audioGameObject && World::HasCurrent()) World::Current().Destroy(audioGameObject.get());
}

// Non-positional effects.

Handle<AudioSource> AudioManager::PlaySFX(const std::string& aBundle, const std::string& aSFXName, float aVolume,
                                          int aLoop) {
  // The shorter overloads without a position end here. A missing clip or holder is logged and
  // gives an empty handle, so callers must test the result before using it.
  if (GameData::Get().soundDebug) Log::Info("[AudioManager] PlaySFX " + aSFXName);
  const AudioClipPtr clip = AudioClips::Load(EffectPath(aBundle, aSFXName));
  if (!clip) {
    Log::Error(EffectNotFound(aBundle, aSFXName));
    return {};
  }
  if (!audioGameObject) {
    Log::Error("[AudioManager] The holder GameAudio is gone; cannot play " + aSFXName);
    return {};
  }
  // The stored volume is the product of the setting and the call: sfxVolume 0.5 with aVolume 0.8
  // gives 0.4. A muted effect is still created and played, so unmuting can bring it back midway.
  AudioSource* source =
      NewSource(*audioGameObject, clip, kEffectPriority, Data::Get().sfxVolume * aVolume, EffectsMuted() || silenceHeld_);
  source->minDistance = 50.0f;
  source->dopplerLevel = 0.0f;
  // Comes after the clip is set, because the lifetime is worked out from the clip's length.
  ApplyLifetime(*source, aLoop);
  return Start(*source, effectsAudioSources);
}

// The overloads below fill in what is left out: no bundle, full volume, and a loop count of 0,
// which plays once.
Handle<AudioSource> AudioManager::PlaySFX(const std::string& aSFXName) { return PlaySFX("", aSFXName, 1.0f, 0); }
Handle<AudioSource> AudioManager::PlaySFX(const std::string& aSFXName, float aVolume) {
  return PlaySFX("", aSFXName, aVolume, 0);
}
Handle<AudioSource> AudioManager::PlaySFX(const std::string& aSFXName, float aVolume, int aLoop) {
  return PlaySFX("", aSFXName, aVolume, aLoop);
}
// With two strings the first is the bundle and the second the sound.
Handle<AudioSource> AudioManager::PlaySFX(const std::string& aBundle, const std::string& aSFXName) {
  return PlaySFX(aBundle, aSFXName, 1.0f, 0);
}
Handle<AudioSource> AudioManager::PlaySFX(const std::string& aBundle, const std::string& aSFXName, float aVolume) {
  return PlaySFX(aBundle, aSFXName, aVolume, 0);
}

// Positional effects.

bool AudioManager::PreloadSFX(const std::string& aSFXName) {
  const std::string path = EffectPath("", aSFXName);
  // A clip that cannot be prepared is not queued, so PrepareNextBuffer never waits for it.
  if (!AudioClips::Prepare(path)) return false;
  preparing_.push_back(path);
  return true;
}

// Handles at most one clip a frame, which spreads the work. Clips that are not ready are passed
// over and stay queued, so one slow clip does not hold up those behind it.
void AudioManager::PrepareNextBuffer() {
  for (auto path = preparing_.begin(); path != preparing_.end(); ++path) {
    if (!AudioClips::Ready(*path)) continue;
    if (AudioSystem* system = AudioSystem::Current()) system->PrepareClip(AudioClips::Load(*path));
    // The path leaves the queue even when there is no audio system. The erase invalidates the
    // iterator, so the method must return here.
    preparing_.erase(path);
    return;
  }
}

// Plays an effect on the given object, shaped by a named sound set. The source starts with fixed
// values, the set overrides those it names, and only then are mute and lifetime settled.
Handle<AudioSource> AudioManager::PlaySFX3D(const std::string& aBundle, const std::string& aSFXName,
                                            GameObject* anObjectToBindTo, const std::string& aSet) {
  if (GameData::Get().soundDebug) Log::Info("[AudioManager] PlaySFX3D " + aSFXName + " in set " + aSet);
  if (!anObjectToBindTo) {
    if (GameData::Get().soundDebug) Log::Error("GameObject was 'null'. This function needs an object.");
    return {};
  }
  const DataDictionary* set = SoundSet(aSet, aSFXName);
  const AudioClipPtr clip = AudioClips::Load(EffectPath(aBundle, aSFXName));
  if (!clip) {
    // A missing clip without a bundle is reported only under soundDebug; with a bundle it is
    // always reported.
    if (!aBundle.empty() || GameData::Get().soundDebug) Log::Error(EffectNotFound(aBundle, aSFXName));
    return {};
  }
  AudioSource* source = NewSource(*anObjectToBindTo, clip, kEffectPriority, Data::Get().sfxVolume, silenceHeld_);
  // Starting values for whatever the set leaves out: a set with just MaxDistance 80 still has a
  // minimum distance of 5 and linear rolloff.
  source->loop = false;
  source->pitch = 1.0f;
  source->dopplerLevel = 1.0f;
  source->rolloffMode = AudioRolloffMode::Linear;
  source->minDistance = 5.0f;
  source->maxDistance = 50.0f;
  source->spatialBlend = 1.0f;
  source->spread = 0.0f;
  int repeatCount = 0;
  // Must come before ApplyLifetime, since the set's Loop key supplies the repeat count.
  if (set) ApplySoundSet(*set, *source, repeatCount);
  source->mute = EffectsMuted() || silenceHeld_;
  ApplyLifetime(*source, repeatCount);
  return Start(*source, effectsAudioSources);
}

Handle<AudioSource> AudioManager::PlaySFX3D(const std::string& aSFXName, GameObject* anObjectToBindTo,
                                            const std::string& aSet) {
  return PlaySFX3D("", aSFXName, anObjectToBindTo, aSet);
}
Handle<AudioSource> AudioManager::PlaySFX3D(const std::string& aSFXName, GameObject* anObjectToBindTo) {
  // Without a set name, the sound's own name is tried as the set, and SoundSet falls back to
  // "Default".
  return PlaySFX3D("", aSFXName, anObjectToBindTo, aSFXName);
}

// Music.

Handle<AudioSource> AudioManager::PlayMusic(const std::string& aBundle, const std::string& aMusicName, float aVolume,
                                            int aLoop, GameObject* anObjectToBindTo) {
  // Music without an object of its own plays on the holder.
  GameObject* owner = anObjectToBindTo ? anObjectToBindTo : audioGameObject.get();
  const AudioClipPtr clip = AudioClips::Load(MusicPath(aBundle, aMusicName));
  if (!clip) {
    Log::Error(aBundle.empty() ? "Music not found: Audio/Music/" + aMusicName + "_MSC"
                               : "Music not found in bundle " + aBundle + ": Audio/" + aMusicName + "_MSC");
    return {};
  }
  if (!owner) {
    Log::Error("[AudioManager] The holder GameAudio is gone; cannot play " + aMusicName);
    return {};
  }
  AudioSource* source = NewSource(*owner, clip, kMusicPriority, Data::Get().musicVolume * aVolume, MusicMuted() || silenceHeld_);
  ApplyLifetime(*source, aLoop);
  const Handle<AudioSource> started = Start(*source, musicAudioSources);
  // The source holds only the product of setting and track volume, so the track's own part is kept
  // aside for RetuneAllMusic.
  RememberTrackVolume(started, aVolume);
  return started;
}

void AudioManager::RememberTrackVolume(const Handle<AudioSource>& source, float aVolume) {
  if (!source) return;
  // Drops freed tracks and any earlier entry for this source, so each source has one entry and the
  // latest volume counts.
  std::erase_if(trackVolumes_, [&](const TrackVolume& track) { return !track.source || track.source == source; });
  trackVolumes_.push_back({source, aVolume});
}

void AudioManager::RetuneAllMusic(float aMusicVolume) {
  // The loop below uses the handles unchecked, so the freed ones must go first.
  std::erase_if(trackVolumes_, [](const TrackVolume& track) { return Dead(track.source); });
  // Works from the remembered volume, not the current one, so repeated changes do not build up: a
  // track of 0.5 is at 0.4 under a music volume of 0.8 and back at 0.5 under 1.0.
  for (const TrackVolume& track : trackVolumes_) track.source->volume = track.volume * aMusicVolume;
}

// As with the effects, these overloads fill in no bundle, full volume and a single play; a null
// object means the holder.
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aMusicName) {
  return PlayMusic("", aMusicName, 1.0f, 0, nullptr);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aMusicName, float aVolume) {
  return PlayMusic("", aMusicName, aVolume, 0, nullptr);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aMusicName, GameObject* anObjectToBindTo) {
  return PlayMusic("", aMusicName, 1.0f, 0, anObjectToBindTo);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aMusicName, float aVolume, int aLoop) {
  return PlayMusic("", aMusicName, aVolume, aLoop, nullptr);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aMusicName, float aVolume, int aLoop,
                                            GameObject* anObjectToBindTo) {
  return PlayMusic("", aMusicName, aVolume, aLoop, anObjectToBindTo);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aBundle, const std::string& aMusicName) {
  return PlayMusic(aBundle, aMusicName, 1.0f, 0, nullptr);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aBundle, const std::string& aMusicName,
                                            float aVolume) {
  return PlayMusic(aBundle, aMusicName, aVolume, 0, nullptr);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aBundle, const std::string& aMusicName,
                                            GameObject* anObjectToBindTo) {
  return PlayMusic(aBundle, aMusicName, 1.0f, 0, anObjectToBindTo);
}
Handle<AudioSource> AudioManager::PlayMusic(const std::string& aBundle, const std::string& aMusicName, float aVolume,
                                            int aLoop) {
  return PlayMusic(aBundle, aMusicName, aVolume, aLoop, nullptr);
}

// Setting up a source.

AudioSource* AudioManager::NewSource(GameObject& owner, const AudioClipPtr& clip, int priority, float volume,
                                     bool muted) {
  // Only creates and fills the source. The caller still has to set its lifetime and pass it to
  // Start, which plays and lists it.
  AudioSource* source = owner.AddComponent<AudioSource>();
  source->priority = priority;
  source->clip = clip;
  source->volume = volume;
  source->mute = muted;
  return source;
}

// aLoop counts the extra plays: 0 plays once, 2 plays three times, and a negative count loops
// until something stops the source. For a positive count the source loops freely and its
// destruction ends it. The source must already have its clip.
void AudioManager::ApplyLifetime(AudioSource& source, int aLoop) {
  source.loop = aLoop != 0;
  if (aLoop < 0) return;
  // Real seconds: pause and slow motion must not stretch a sound's life.
  const double lifetime = static_cast<double>(aLoop + 1) * source.clip->length();
  if (AudioSystem* system = AudioSystem::Current()) {
    system->DestroyAfterRealSeconds(source, lifetime);
  } else {
    // Without an audio system the world's own delayed destroy takes over, so the source is still
    // removed.
    World::Current().Destroy(&source, static_cast<float>(lifetime));
  }
}

Handle<AudioSource> AudioManager::Start(AudioSource& source, SourceList& list) {
  source.Play();
  // Appending keeps the newest sound last, which FindNewest relies on.
  list.emplace_back(&source);
  return Handle<AudioSource>(&source);
}

// Looks for the named set, then for "Default". Null means neither exists and the caller keeps its
// starting values. The result points into the shared data and is not the caller's to free.
const DataDictionary* AudioManager::SoundSet(const std::string& aSet, const std::string& aSFXName) {
  const DicEntry* sets = Data::Get().Shared ? Data::Get().Shared->Find("SoundSet") : nullptr;
  if (!sets) {
    Log::Error("[AudioManager] The shared data has no SoundSet; " + aSFXName + " plays with the starting values");
    return nullptr;
  }
  if (const DicEntry* set = sets->d().Find(aSet)) return &set->d();
  if (GameData::Get().soundDebug) {
    Log::Warning("There is not SoundSet for this sound : " + aSFXName + " Reverting to default so stuff gets played!");
  }
  if (const DicEntry* fallback = sets->d().Find("Default")) return &fallback->d();
  Log::Error("[AudioManager] SoundSet has no Default set; " + aSFXName + " plays with the starting values");
  return nullptr;
}

void AudioManager::ApplySoundSet(const DataDictionary& set, AudioSource& source, int& repeatCount) {
  for (const auto& [key, value] : set) {
    // The rows write to different fields, so the order of the keys in the set does not matter.
    for (const SetKey& k : kSetKeys) {
      if (key == k.key) k.apply(*value, source, repeatCount);
    }
  }
}

// Finding, stopping and re-tuning.

int AudioManager::FindNewest(SourceList& list, const std::string& aClipName) {
  // Walks from the newest entry back and removes freed ones on the way. An erase at i moves only
  // entries already passed, so neither the walk nor the returned index is upset. Returns -1 when
  // nothing matches.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Handle<AudioSource>& entry = list[static_cast<std::size_t>(i)];
    if (Dead(entry)) {
      list.erase(list.begin() + i);
      // The erase leaves entry invalid, so it must not be read again in this round.
      continue;
    }
    if (entry->clip && entry->clip->name() == aClipName) return i;
  }
  return -1;
}

// Stops one sound, the newest of that name: "Click" looks for a clip named "Click_SFX". Older ones
// play on.
void AudioManager::StopSFX(const std::string& aName) {
  const int index = FindNewest(effectsAudioSources, aName + "_SFX");
  if (index < 0) return;
  World::Current().Destroy(effectsAudioSources[static_cast<std::size_t>(index)].get());
  // Removed from the list at once: the destroyed source stays readable until the frame ends, and a
  // second call in the same frame would otherwise find it again.
  effectsAudioSources.erase(effectsAudioSources.begin() + index);
}

// Works as StopSFX does, on the music list and with the "_MSC" ending.
void AudioManager::StopMusic(const std::string& aName) {
  const int index = FindNewest(musicAudioSources, aName + "_MSC");
  if (index < 0) return;
  World::Current().Destroy(musicAudioSources[static_cast<std::size_t>(index)].get());
  musicAudioSources.erase(musicAudioSources.begin() + index);
}

Handle<AudioSource> AudioManager::GetSFX(const std::string& aName) {
  const int index = FindNewest(effectsAudioSources, aName + "_SFX");
  // An empty handle means that no sound of this name is listed.
  return index < 0 ? Handle<AudioSource>() : effectsAudioSources[static_cast<std::size_t>(index)];
}

Handle<AudioSource> AudioManager::GetMusic(const std::string& aName) {
  const int index = FindNewest(musicAudioSources, aName + "_MSC");
  return index < 0 ? Handle<AudioSource>() : musicAudioSources[static_cast<std::size_t>(index)];
}

void AudioManager::SetSFXVolume(const std::string& aName, float aVolume) {
  // Changes the newest match only, scaled by the effects setting as when it was started; with no
  // match nothing happens.
  if (const Handle<AudioSource> source = GetSFX(aName)) source->volume = aVolume * Data::Get().sfxVolume;
}

void AudioManager::SetMusicVolume(const std::string& aName, float aVolume) {
  if (const Handle<AudioSource> source = GetMusic(aName)) {
    source->volume = aVolume * Data::Get().musicVolume;
    // Without this a later RetuneAllMusic would bring back the volume the track was started with.
    RememberTrackVolume(source, aVolume);
  }
}

void AudioManager::StopAll(SourceList& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!Dead(*it)) World::Current().Destroy(it->get());
  }
  // The whole list is emptied, freed entries included, so no later call reaches a source that is
  // on its way out.
  list.clear();
}

// The volume is set as given, without the sfxVolume or musicVolume factor that the methods for a
// single sound apply.
void AudioManager::SetAll(SourceList& list, float aVolume) {
  // Dead entries are left for the sweep.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!Dead(*it)) (*it)->volume = aVolume;
  }
}

void AudioManager::MuteAll(SourceList& list, bool aMuted) {
  // Goes backwards by index so that freed entries can be erased on the way without skipping a
  // neighbour.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Handle<AudioSource>& entry = list[static_cast<std::size_t>(i)];
    if (Dead(entry)) {
      list.erase(list.begin() + i);
    } else {
      entry->mute = aMuted;
    }
  }
}

void AudioManager::Sweep(SourceList& list) {
  // Backwards for the same reason as in MuteAll: an erase shifts only entries already checked.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (Dead(list[static_cast<std::size_t>(i)])) list.erase(list.begin() + i);
  }
}

void AudioManager::StopAllSFX() { StopAll(effectsAudioSources); }
void AudioManager::StopAllMusic() { StopAll(musicAudioSources); }
void AudioManager::StopAllAudio() {
  StopAllSFX();
  StopAllMusic();
}
void AudioManager::SetAllSFXVolume(float aVolume) { SetAll(effectsAudioSources, aVolume); }
void AudioManager::SetAllMusicVolume(float aVolume) { SetAll(musicAudioSources, aVolume); }
void AudioManager::MuteSFX(bool aMuted) { MuteAll(effectsAudioSources, aMuted); }
void AudioManager::MuteMusic(bool aMuted) { MuteAll(musicAudioSources, aMuted); }
// Changes the sources now listed, not the settings in Data; a sound started later takes its mute
// from those settings and from silenceHeld_.
void AudioManager::MuteAllAudio(bool aMuted) {
  MuteSFX(aMuted);
  MuteMusic(aMuted);
}

void AudioManager::HoldSilence(bool held) {
  // The flag also mutes sounds started during the hold, which are not in the lists yet.
  silenceHeld_ = held;
  // Letting go returns to the settings and does not simply unmute: with effects switched off they
  // stay muted after the hold.
  MuteSFX(held || EffectsMuted());
  MuteMusic(held || MusicMuted());
}

void AudioManager::CleanAudioSourcesList() {
  Sweep(effectsAudioSources);
  Sweep(musicAudioSources);
}

void AudioManager::LogAllAudio() {
  Log::Info("LogAllAudio:");
  Log::Info("SFX:");
  for (auto it = effectsAudioSources.rbegin(); it != effectsAudioSources.rend(); ++it) {
    // Logs the name of the object that carries the source, not the clip, so sounds on the holder
    // appear as "GameAudio".
    if (!Dead(*it)) Log::Info((*it)->gameObject().name());
  }
  Log::Info("Music:");
  for (auto it = musicAudioSources.rbegin(); it != musicAudioSources.rend(); ++it) {
    if (!Dead(*it)) Log::Info((*it)->gameObject().name());
  }
}

// The frame's duty.

void AudioManager::Update() {
  if (Input::GetKeyUp("M")) ToggleMasterMute();
  // Counts calls, not seconds: freed entries are swept once every LIST_CLEAN_TIME updates.
  if (--pCleanLists < 1) {
    pCleanLists = LIST_CLEAN_TIME;
    CleanAudioSourcesList();
  }
  PrepareNextBuffer();
}

// Flips the master mute and sets both separate switches to match, so their earlier values are not
// kept: with effects off and music on, one press turns both off and the next turns both on.
void AudioManager::ToggleMasterMute() {
  Data::Get().muteAllSound = !Data::Get().muteAllSound;
  const bool on = !Data::Get().muteAllSound;
  Data::Get().sfx = on;
  MuteSFX(!on);
  Data::Get().music = on;
  MuteMusic(!on);
  // Runs after the settings and sources have changed, so a listener reads the new state.
  if (onMuteKeyToggled) onMuteKeyToggled();
  // Saved last, when all three settings hold their new values.
  UserData::Save();
}

}  // namespace gorvak
