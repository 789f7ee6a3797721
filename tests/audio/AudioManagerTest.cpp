/*
 * Pins down how AudioManager creates, tunes, mutes, stops and forgets sounds. Playing returns a
 * handle to an AudioSource and adds an entry to the effects or the music list. Flat effects and
 * music sit on the shared "GameAudio" object, while positional effects sit on their owner and die
 * with it. A handle turns false once its source is destroyed at the end of a frame, but the list
 * entry can outlive it until some call or the periodic sweep removes it. Tests therefore step a
 * frame between destroying something and checking its handle.
 */
#include <gtest/gtest.h>

#include "AudioManagerFixture.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace gorvak::test {
namespace {

class AudioManagerTest : public AudioManagerFixture {};

TEST_F(AudioManagerTest, TheHolderCarriesTheListenerAndSurvivesSceneLoads) {
  ASSERT_TRUE(manager_->audioGameObject);
  EXPECT_EQ(manager_->audioGameObject->name(), "GameAudio");
  EXPECT_EQ(engine_->world().Find("GameAudio"), manager_->audioGameObject.get());
  // Clears the scene as a load would, and the following frame completes any destruction. The
  // holder must survive, since it carries the listener and the flat sounds.
  engine_->world().DestroySceneObjects();
  Frame();
  EXPECT_TRUE(manager_->audioGameObject);
}

TEST_F(AudioManagerTest, EachPlayJoinsItsListWithItsStartingValues) {
  Data::Get().sfxVolume = 0.5f;
  Data::Get().musicVolume = 0.4f;
  GameObject* tank = Object("Tank");
  // The volume argument is scaled by the saved setting: 0.6 x 0.5 gives 0.3 here, and the music
  // below gets 0.5 x 0.4 = 0.2.
  const Handle<AudioSource> flat = manager_->PlaySFX("Test/Beep", 0.6f);
  const Handle<AudioSource> placed = manager_->PlaySFX3D("Test/Beep", tank, "Missing");
  // The last argument is the repeat count, and -1 makes the source loop without end.
  const Handle<AudioSource> music = manager_->PlayMusic("GameMusic", 0.5f, -1);
  // Stops the test if a play failed, because the checks below dereference all three handles.
  ASSERT_TRUE(flat && placed && music);

  EXPECT_EQ(manager_->effectsAudioSources.size(), 2u);
  EXPECT_EQ(manager_->musicAudioSources.size(), 1u);
  EXPECT_EQ(&flat->gameObject(), manager_->audioGameObject.get());
  EXPECT_EQ(&music->gameObject(), manager_->audioGameObject.get());
  EXPECT_EQ(&placed->gameObject(), tank);

  EXPECT_EQ(flat->priority, 10);
  EXPECT_FLOAT_EQ(flat->volume, 0.3f);
  EXPECT_FLOAT_EQ(flat->minDistance, 50.0f);
  EXPECT_FLOAT_EQ(flat->dopplerLevel, 0.0f);
  EXPECT_FLOAT_EQ(flat->spatialBlend, 0.0f);
  EXPECT_EQ(music->priority, 1);
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  EXPECT_TRUE(music->loop);
  // A set the data lacks falls back to "Default".
  EXPECT_FLOAT_EQ(placed->volume, 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(placed->maxDistance, 60.0f);
  EXPECT_EQ(placed->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(placed->spatialBlend, 1.0f);
  EXPECT_TRUE(placed->isPlaying());
}

TEST_F(AudioManagerTest, ASoundSetSetsEveryKeyItKnowsAndIgnoresTheRest) {
  GameObject* turret = Object("Turret");
  const Handle<AudioSource> odd = manager_->PlaySFX3D("Test/Beep", turret, "Odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->rolloffMode, AudioRolloffMode::Linear);  // "Custom" keeps the starting value
  EXPECT_FLOAT_EQ(odd->pitch, 1.5f);
  EXPECT_FLOAT_EQ(odd->dopplerLevel, 0.25f);
  EXPECT_FLOAT_EQ(odd->minDistance, 2.0f);
  EXPECT_FLOAT_EQ(odd->maxDistance, 20.0f);
  EXPECT_FLOAT_EQ(odd->spatialBlend, 0.5f);
  EXPECT_FLOAT_EQ(odd->spread, 90.0f);
  // The set's 0.5 arrives unchanged, so the effects volume from the loaded globals is 1 in this
  // test.
  EXPECT_FLOAT_EQ(odd->volume, 0.5f);
  EXPECT_FALSE(odd->loop);
  const Handle<AudioSource> log = manager_->PlaySFX3D("Test/Beep", turret, "Log");
  EXPECT_EQ(log->rolloffMode, AudioRolloffMode::Logarithmic);
}

// Goes through the plain and bundle forms of each play call. A failed play must return an empty
// handle and leave both lists untouched, so callers can test the handle before using it.
TEST_F(AudioManagerTest, AMissingClipLogsAndAddsNothing) {
  LogCapture log;
  GameObject* car = Object("Car");
  EXPECT_FALSE(manager_->PlaySFX("Interface/Nope"));
  EXPECT_FALSE(manager_->PlaySFX("Bundle1", "Nope"));
  EXPECT_FALSE(manager_->PlayMusic("Nope"));
  EXPECT_FALSE(manager_->PlayMusic("Bundle1", "Nope"));
  EXPECT_FALSE(manager_->PlaySFX3D("Nope", car, "Default"));  // silent without sound debugging
  EXPECT_FALSE(manager_->PlaySFX3D("Bundle1", "Nope", car, "Default"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SFX sound not found: Audio/SFX/Interface/Nope_SFX"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SFX sound not found in bundle Bundle1: Audio/Nope_SFX"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Music not found: Audio/Music/Nope_MSC"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Music not found in bundle Bundle1: Audio/Nope_MSC"));
  // Six calls fail but five log: the plain positional one stays silent, while its bundle form does
  // report the missing clip.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
  EXPECT_TRUE(manager_->musicAudioSources.empty());
}

TEST_F(AudioManagerTest, APositionalSoundNeedsAnOwner) {
  LogCapture log;
  EXPECT_FALSE(manager_->PlaySFX3D("Test/Beep", nullptr));
  // Without sound debugging a null owner is refused quietly. Once the flag is set, the same
  // refusal logs an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  GameData::Get().soundDebug = true;
  EXPECT_FALSE(manager_->PlaySFX3D("Test/Beep", nullptr, "Default"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameObject was 'null'. This function needs an object."));
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
}

TEST_F(AudioManagerTest, AMutedEffectStillLivesOneClipLengthOfRealTime) {
  Data::Get().sfx = false;
  Time::SetTimeScale(0.0f);  // paused: the lifetime counts real seconds all the same
  const Handle<AudioSource> buy = manager_->PlaySFX("Test/Beep");
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->mute);
  // 28 frames, about 0.467 s, leave the 0.5 s clip just short of its end. Three more make 31
  // frames, about 0.517 s, and the source must be gone.
  Frames(0.5f - 2.0f / 60.0f);
  EXPECT_TRUE(buy);
  Frame(3);
  EXPECT_FALSE(buy);
}

TEST_F(AudioManagerTest, ARepeatCountPlaysTheClipThatManyMoreTimes) {
  GameObject* gun = Object("Gun");
  const Handle<AudioSource> thrice = manager_->PlaySFX3D("Test/Beep", gun, "Thrice");
  const Handle<AudioSource> endless = manager_->PlaySFX3D("Test/Beep", gun, "Endless");
  ASSERT_TRUE(thrice && endless);
  // A finite repeat also sets the source looping, so the end has to come from a lifetime of three
  // clip lengths and not from the source running out.
  EXPECT_TRUE(thrice->loop);
  // Three plays of 0.5 s take 90 frames. The source is checked alive after 88 and gone after 91.
  Frames(1.5f - 2.0f / 60.0f);
  EXPECT_TRUE(thrice);
  Frame(3);
  EXPECT_FALSE(thrice);
  // Ten more clip lengths pass, so a source that was merely given a long repeat count is unlikely
  // to be mistaken for an endless one.
  Frames(5.0f);
  EXPECT_TRUE(endless);
  EXPECT_TRUE(endless->isPlaying());
}

TEST_F(AudioManagerTest, AnEndlessEffectPlaysUntilStoppedByItsBareClipName) {
  const Handle<AudioSource> thrust = manager_->PlaySFX("Effects/JetPackThrust", 1.0f, -1);
  // Four times the clip's 0.5 s length, which shows that the usual one-clip lifetime does not
  // apply to a repeat count of -1.
  Frames(2.0f);
  ASSERT_TRUE(thrust);
  manager_->StopSFX("Effects/JetPackThrust");  // names with folders match nothing
  Frame();
  EXPECT_TRUE(thrust);
  // Playing takes the folder path, but stopping matches the clip name alone. Callers must drop the
  // folder or the loop plays on.
  manager_->StopSFX("JetPackThrust");
  Frame();
  EXPECT_FALSE(thrust);
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
}

TEST_F(AudioManagerTest, StopSFXStopsOnlyTheNewestOfTheSameClip) {
  const Handle<AudioSource> older = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  const Handle<AudioSource> newer = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  // GetSFX and StopSFX both pick the newest match, so the handle returned here is the one the next
  // stop ends.
  EXPECT_EQ(manager_->GetSFX("Beep"), newer);
  manager_->StopSFX("Beep");
  Frame();
  EXPECT_TRUE(older);
  EXPECT_FALSE(newer);
  EXPECT_EQ(manager_->GetSFX("Beep"), older);
  // With the newer one gone, the same call now reaches the older one. Ending several copies of a
  // clip takes one call for each.
  manager_->StopSFX("Beep");
  Frame();
  EXPECT_FALSE(older);
  EXPECT_FALSE(manager_->GetSFX("Beep"));
}

TEST_F(AudioManagerTest, MusicVolumesRawForAllAndScaledForOne) {
  Data::Get().musicVolume = 0.5f;
  const Handle<AudioSource> theme = manager_->PlayMusic("MainTheme", 1.0f, -1);
  const Handle<AudioSource> olderGame = manager_->PlayMusic("GameMusic", 1.0f, -1);
  const Handle<AudioSource> newerGame = manager_->PlayMusic("GameMusic", 1.0f, -1);
  // Sets the value as given, without the 0.5 music setting, so all three sources read 0.3 and not
  // 0.15.
  manager_->SetAllMusicVolume(0.3f);
  for (const auto& m : {theme, olderGame, newerGame}) EXPECT_FLOAT_EQ(m->volume, 0.3f);
  // The call by name does scale: 0.8 x 0.5 = 0.4. It changes just the newest "GameMusic" and
  // leaves the older one at 0.3.
  manager_->SetMusicVolume("GameMusic", 0.8f);
  EXPECT_FLOAT_EQ(newerGame->volume, 0.4f);
  EXPECT_FLOAT_EQ(olderGame->volume, 0.3f);
  EXPECT_FLOAT_EQ(theme->volume, 0.3f);
  manager_->SetSFXVolume("Nothing", 1.0f);  // not playing: nothing happens
}

TEST_F(AudioManagerTest, MutingReachesLiveSourcesAndDropsDeadEntries) {
  GameObject* car = Object("Car");
  const Handle<AudioSource> engineLoop = manager_->PlaySFX3D("Test/Beep", car, "Endless");
  const Handle<AudioSource> click = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  const Handle<AudioSource> music = manager_->PlayMusic("GameMusic", 1.0f, -1);
  // Destroying the owner takes its source along. The frame that follows makes the handle dead, but
  // its entry is still in the effects list.
  engine_->world().Destroy(car);
  Frame();
  // Walks the effects list only, so the music keeps playing. Dead entries are dropped on the way,
  // which leaves just the click.
  manager_->MuteSFX(true);
  EXPECT_TRUE(click->mute);
  EXPECT_FALSE(music->mute);
  EXPECT_EQ(manager_->effectsAudioSources.size(), 1u);  // the car's source is gone, and so is its entry
  // Reaches both lists, and passing false later clears the mute on effects and music alike.
  manager_->MuteAllAudio(true);
  EXPECT_TRUE(music->mute);
  manager_->MuteAllAudio(false);
  EXPECT_FALSE(click->mute);
  EXPECT_FALSE(music->mute);
  EXPECT_FALSE(engineLoop);
}

TEST_F(AudioManagerTest, AnOwnersDestructionLeavesADeadEntryThatGetSFXRemoves) {
  GameObject* heli = Object("Helicopter");
  manager_->PlaySFX3D("Test/Beep", heli, "Endless");
  engine_->world().Destroy(heli);
  Frame();
  // One update is too few for the periodic sweep, so the dead entry is still counted. The failed
  // search by name then removes it.
  EXPECT_EQ(manager_->effectsAudioSources.size(), 1u);
  EXPECT_FALSE(manager_->GetSFX("Beep"));
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
}

TEST_F(AudioManagerTest, ASourceWhoseOwnerIsDestroyedThisFrameLivesUntilTheFrameEnds) {
  GameObject* jeep = Object("Jeep");
  const Handle<AudioSource> horn = manager_->PlaySFX3D("Test/Beep", jeep, "Endless");
  engine_->world().Destroy(jeep);
  // Still readable, as every object destroyed this frame: found, re-tuned
  // and muted like any live source, and its entry kept.
  EXPECT_EQ(manager_->GetSFX("Beep"), horn);
  manager_->SetSFXVolume("Beep", 0.5f);
  EXPECT_FLOAT_EQ(horn->volume, 0.5f);
  manager_->MuteSFX(true);
  EXPECT_TRUE(horn->mute);
  // An explicit sweep in the same frame must keep the entry, since the source counts as live until
  // the frame ends.
  manager_->CleanAudioSourcesList();
  EXPECT_EQ(manager_->effectsAudioSources.size(), 1u);
  Frame();
  EXPECT_FALSE(horn);
  EXPECT_FALSE(manager_->GetSFX("Beep"));
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
}

TEST_F(AudioManagerTest, DeadEntriesAreSweptEverySixtyUpdates) {
  const Handle<AudioSource> beep = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  const Handle<AudioSource> tune = manager_->PlayMusic("GameMusic", 1.0f, -1);
  // Destroys the source components themselves. Their owner, the shared audio object, stays alive.
  engine_->world().Destroy(beep.get());
  engine_->world().Destroy(tune.get());
  // The count begins with the manager, which is new for each test, so the 60th update falls on the
  // next frame. A Frame call added above this line would bring the sweep forward and break the
  // check.
  Frame(59);
  EXPECT_EQ(manager_->effectsAudioSources.size(), 1u);
  EXPECT_EQ(manager_->musicAudioSources.size(), 1u);
  Frame();
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
  EXPECT_TRUE(manager_->musicAudioSources.empty());
}

TEST_F(AudioManagerTest, SettingAllVolumesLeavesDeadEntriesForTheSweep) {
  const Handle<AudioSource> beep = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  engine_->world().Destroy(beep.get());
  Frame();
  // Unlike MuteSFX, this call passes over a dead entry without removing it. The count stays at 1
  // until the explicit sweep.
  manager_->SetAllSFXVolume(0.2f);
  EXPECT_EQ(manager_->effectsAudioSources.size(), 1u);
  manager_->CleanAudioSourcesList();
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
}

TEST_F(AudioManagerTest, StopAllAudioEndsEverySound) {
  manager_->PlaySFX("Test/Beep", 1.0f, -1);
  manager_->PlaySFX3D("Test/Beep", Object("Gun"), "Endless");
  const Handle<AudioSource> music = manager_->PlayMusic("GameMusic", 1.0f, -1);
  manager_->StopAllAudio();
  // The lists are emptied at once, while the sources themselves need the next frame to disappear
  // from the shared object.
  EXPECT_TRUE(manager_->effectsAudioSources.empty());
  EXPECT_TRUE(manager_->musicAudioSources.empty());
  Frame();
  EXPECT_FALSE(music);
  EXPECT_EQ(manager_->audioGameObject->GetComponents<AudioSource>().size(), 0u);
}

TEST_F(AudioManagerTest, TheMuteKeyTogglesEverythingAndSavesEachTime) {
  Data::Get().sfx = true;
  // Starts with effects on and music off. The second press must turn both on, so unmuting does not
  // bring back the earlier mix.
  Data::Get().music = false;
  Data::Get().muteAllSound = false;
  const Handle<AudioSource> beep = manager_->PlaySFX("Test/Beep", 1.0f, -1);
  int refreshed = 0;
  manager_->onMuteKeyToggled = [&] { ++refreshed; };
  const struct {
    bool muteAll;
    bool muted;
  } presses[] = {{true, true}, {false, false}};
  for (const auto& press : presses) {
    // Clears the save before each press, so the key found at the end was written by this press and
    // not by the one before.
    PersistentStore::DeleteKey("Save");
    // Press and release get a frame each, because the toggle answers to the release. Doing both
    // before one frame would not show which of them caused it.
    input_->keyboardMouse().PressKey(ScancodeFromKeyName("M"));
    Frame();
    EXPECT_FALSE(PersistentStore::HasKey("Save"));  // released, not pressed, toggles
    input_->keyboardMouse().ReleaseKey(ScancodeFromKeyName("M"));
    Frame();
    EXPECT_EQ(Data::Get().muteAllSound, press.muteAll);
    EXPECT_EQ(Data::Get().sfx, !press.muteAll);
    EXPECT_EQ(Data::Get().music, !press.muteAll);
    EXPECT_EQ(beep->mute, press.muted);
    EXPECT_TRUE(PersistentStore::HasKey("Save"));
  }
  // The callback runs once for each toggle, so two presses give two calls.
  EXPECT_EQ(refreshed, 2);
}

TEST_F(AudioManagerTest, LogAllAudioListsTheOwnersNewestFirst) {
  manager_->PlaySFX3D("Test/Beep", Object("First"), "Default");
  manager_->PlaySFX3D("Test/Beep", Object("Second"), "Default");
  manager_->PlayMusic("GameMusic", 1.0f, -1);
  // Begins capturing after the sounds have started, so the exact comparison below sees only the
  // lines of LogAllAudio.
  LogCapture log;
  manager_->LogAllAudio();
  std::vector<std::string> lines;
  for (const auto& line : log.Lines()) lines.push_back(line.text);
  // Each line names the object that carries the source, not the clip. The music therefore appears
  // as "GameAudio", the shared object it plays on.
  EXPECT_EQ(lines, (std::vector<std::string>{"LogAllAudio:", "SFX:", "Second", "First", "Music:", "GameAudio"}));
}

}  // namespace
}  // namespace gorvak::test
