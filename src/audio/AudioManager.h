#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "data/ServiceSlot.h"
#include "platform/core/Handle.h"

namespace gorvak {

class AudioSource;
class DataDictionary;
class GameObject;

// The one place through which the game starts, finds, re-tunes, mutes and
// stops sounds, by name. Every play request gets a fresh source, set up from
// the global sound settings and, for positional sounds, from a named sound
// set of the shared data; the source is kept in the effects or the music
// list until it is found dead. A source lives as long as its sound plays:
// (n + 1) clip lengths of real time for a repeat count n >= 0, or until it is
// stopped or its owner goes for n < 0.
//
// One instance lives for the whole process (the service registry makes it);
// the level script calls Update once per frame.
class AudioManager {
 public:
  static constexpr int LIST_CLEAN_TIME = 60;

  // The instance the service registry made (Scripts::Get().Initialize).
  static AudioManager& Get() { return ServiceSlot<AudioManager>::Get(); }

  // Makes the holder "GameAudio" with the listener, kept across scene loads.
  AudioManager();
  // Its holder goes with it (a new game in the same process).
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Non-positional effects on the holder.
  Handle<AudioSource> PlaySFX(const std::string& aBundle, const std::string& aSFXName, float aVolume, int aLoop);
  Handle<AudioSource> PlaySFX(const std::string& aSFXName);
  Handle<AudioSource> PlaySFX(const std::string& aSFXName, float aVolume);
  Handle<AudioSource> PlaySFX(const std::string& aSFXName, float aVolume, int aLoop);
  Handle<AudioSource> PlaySFX(const std::string& aBundle, const std::string& aSFXName);
  Handle<AudioSource> PlaySFX(const std::string& aBundle, const std::string& aSFXName, float aVolume);

  // Positional effects on an object, set up by a sound set (the sound's own
  // name when none is given).
  Handle<AudioSource> PlaySFX3D(const std::string& aBundle, const std::string& aSFXName,
                                GameObject* anObjectToBindTo, const std::string& aSet);
  Handle<AudioSource> PlaySFX3D(const std::string& aSFXName, GameObject* anObjectToBindTo, const std::string& aSet);
  Handle<AudioSource> PlaySFX3D(const std::string& aSFXName, GameObject* anObjectToBindTo);

  // Starts making an effect's clip at set-up, on a thread of its own, so
  // that its first play in a busy frame does not have to synthesize it; once
  // it is made, Update hands it to the device (one clip a frame). False when
  // no recipe makes it.
  bool PreloadSFX(const std::string& aSFXName);

  // Music, on the holder unless an owner is given.
  Handle<AudioSource> PlayMusic(const std::string& aBundle, const std::string& aMusicName, float aVolume, int aLoop,
                                GameObject* anObjectToBindTo);
  Handle<AudioSource> PlayMusic(const std::string& aMusicName);
  Handle<AudioSource> PlayMusic(const std::string& aMusicName, float aVolume);
  Handle<AudioSource> PlayMusic(const std::string& aMusicName, GameObject* anObjectToBindTo);
  Handle<AudioSource> PlayMusic(const std::string& aMusicName, float aVolume, int aLoop);
  Handle<AudioSource> PlayMusic(const std::string& aMusicName, float aVolume, int aLoop, GameObject* anObjectToBindTo);
  Handle<AudioSource> PlayMusic(const std::string& aBundle, const std::string& aMusicName);
  Handle<AudioSource> PlayMusic(const std::string& aBundle, const std::string& aMusicName, float aVolume);
  Handle<AudioSource> PlayMusic(const std::string& aBundle, const std::string& aMusicName,
                                GameObject* anObjectToBindTo);
  Handle<AudioSource> PlayMusic(const std::string& aBundle, const std::string& aMusicName, float aVolume, int aLoop);

  // By bare clip name ("JetPackThrust", not "Effects/JetPackThrust"): the
  // newest live source of that clip only.
  void StopSFX(const std::string& aName);
  void StopMusic(const std::string& aName);
  Handle<AudioSource> GetSFX(const std::string& aName);
  Handle<AudioSource> GetMusic(const std::string& aName);
  void SetSFXVolume(const std::string& aName, float aVolume);
  void SetMusicVolume(const std::string& aName, float aVolume);

  void StopAllSFX();
  void StopAllMusic();
  void StopAllAudio();
  // The raw volume, without the global multipliers.
  void SetAllSFXVolume(float aVolume);
  void SetAllMusicVolume(float aVolume);
  // Every playing track back to the volume it was started with (or last
  // given by SetMusicVolume) times aMusicVolume: what the music-volume
  // setting changes, keeping each track's own balance.
  void RetuneAllMusic(float aMusicVolume);
  void MuteSFX(bool aMuted);
  void MuteMusic(bool aMuted);
  void MuteAllAudio(bool aMuted);
  // A held silence (an ad window over the game): everything playing is
  // muted and new sounds start muted; when it ends, sound effects and music
  // go back to what the settings say.
  void HoldSilence(bool held);
  bool silenceHeld() const { return silenceHeld_; }

  void CleanAudioSourcesList();
  void LogAllAudio();
  // The mute key, a sweep of dead entries every LIST_CLEAN_TIME calls, and
  // the device buffer of the next preloaded clip that is made.
  void Update();

  // Called after the mute key changed the sound settings, before they are
  // saved: the interface refreshes its settings panel when it is open.
  std::function<void()> onMuteKeyToggled;

  Handle<GameObject> audioGameObject;
  std::vector<Handle<AudioSource>> effectsAudioSources;
  std::vector<Handle<AudioSource>> musicAudioSources;

 private:
  using SourceList = std::vector<Handle<AudioSource>>;

  void PrepareNextBuffer();
  // Preloaded clips whose device buffers are still to be made.
  std::vector<std::string> preparing_;

  AudioSource* NewSource(GameObject& owner, const AudioClipPtr& clip, int priority, float volume, bool muted);
  void ApplyLifetime(AudioSource& source, int aLoop);
  Handle<AudioSource> Start(AudioSource& source, SourceList& list);
  const DataDictionary* SoundSet(const std::string& aSet, const std::string& aSFXName);
  void ApplySoundSet(const DataDictionary& set, AudioSource& source, int& repeatCount);
  // The newest live source of the clip, dead entries met on the way removed;
  // its index, or -1.
  int FindNewest(SourceList& list, const std::string& aClipName);
  void Sweep(SourceList& list);
  void StopAll(SourceList& list);
  void SetAll(SourceList& list, float aVolume);
  void MuteAll(SourceList& list, bool aMuted);
  void ToggleMasterMute();

  // The volume each track was asked for, before the music-volume setting.
  struct TrackVolume {
    Handle<AudioSource> source;
    float volume = 1.0f;
  };
  void RememberTrackVolume(const Handle<AudioSource>& source, float aVolume);

  int pCleanLists = LIST_CLEAN_TIME;
  bool silenceHeld_ = false;
  std::vector<TrackVolume> trackVolumes_;
};

}  // namespace gorvak
