/*
 * Plays sounds through a headless engine and judges sources mainly by how loud the mixed output is
 * in each ear. A test adds a source, sets its fields, calls Play and steps the engine before it
 * measures, since Rms reads only the last frame's mix. Tests that run several cases in one engine
 * stop the source at the end of a case, so that its sound does not leak into the next measurement.
 * Listener volume and time scale are static, so changes to them must not outlast a test.
 */
#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gorvak::test {
namespace {

// An RMS below this counts as silence. The fixture's tone has an RMS of about 0.35, and tests that
// expect sound ask for more than 0.05, so the two outcomes lie far apart.
constexpr float kSilence = 1e-4f;

using AudioSourceTest = LoopbackFixture;

TEST_F(AudioSourceTest, APlayedClipIsHeardAndAStoppedOneIsNot) {
  AudioSource* source = AddSource({0, 0, 2}, 0.0f);
  Step();
  EXPECT_LT(Rms(), kSilence);  // not played yet
  source->Play();
  Step();
  EXPECT_GT(Rms(), 0.05f);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  Step();
  EXPECT_LT(Rms(), kSilence);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentYetKeepsPlaying) {
  AudioSource* source = AddSource({0, 0, 2}, 0.0f);
  source->mute = true;
  source->Play();
  Step();
  EXPECT_LT(Rms(), kSilence);
  EXPECT_TRUE(source->isPlaying());
  source->mute = false;  // unmuting reaches the sound already playing
  Step();
  EXPECT_GT(Rms(), 0.05f);
}

TEST_F(AudioSourceTest, ASoundToTheListenersLeftIsLouderOnTheLeft) {
  const struct {
    glm::vec3 position;
    int louder;
  } cases[] = {{{-5, 0, 0}, 0}, {{5, 0, 0}, 1}};
  for (const auto& c : cases) {
    AudioSource* source = AddSource(c.position, 1.0f);
    // The source is 5 units away, inside this minimum distance, so the comparison rests on
    // direction and not on fading.
    source->minDistance = 10.0f;
    source->Play();
    Step(2);
    // The channel index doubles as the expected side: for the source at -5, louder is 0, so left
    // must be more than twice right.
    EXPECT_GT(Rms(c.louder), 2.0f * Rms(1 - c.louder)) << c.position.x;
    source->Stop();
  }
}

TEST_F(AudioSourceTest, TheListenersFacingDecidesWhatIsLeft) {
  ears_->transform().SetEulerAngles({0, 180, 0});  // turned around: world -x is now on the right
  AudioSource* source = AddSource({-5, 0, 0}, 1.0f);
  source->minDistance = 10.0f;
  source->Play();
  Step(2);
  EXPECT_GT(Rms(1), 2.0f * Rms(0));
}

TEST_F(AudioSourceTest, ANonPositionalSoundIsCentredWherever) {
  AudioSource* source = AddSource({-50, 0, 0}, 0.0f);
  source->Play();
  Step(2);
  EXPECT_GT(Rms(0), 0.05f);
  // The tolerance is relative, 1% of the left channel, so the check does not depend on how loud
  // the tone is.
  EXPECT_NEAR(Rms(0), Rms(1), 0.01f * Rms(0));
}

TEST_F(AudioSourceTest, LinearRollOffFadesToNothingAtTheMaximumDistance) {
  const struct {
    float distance;
    bool heard;
  } cases[] = {{2.0f, true}, {30.0f, true}, {60.0f, false}};
  // Starts above any possible RMS so that the first distance passes; after that each distance must
  // be strictly quieter than the one before.
  float previous = 1e9f;
  for (const auto& c : cases) {
    AudioSource* source = AddSource({0, 0, c.distance}, 1.0f);
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 5.0f;
    // A straight fade from 5 to 50 leaves full volume at 2, (50 - 30) / 45 or about 0.44 at 30,
    // and nothing at 60.
    source->maxDistance = 50.0f;
    source->Play();
    Step(2);
    EXPECT_EQ(Rms() > kSilence, c.heard) << c.distance;
    EXPECT_LT(Rms(), previous) << c.distance;
    previous = Rms();
    source->Stop();
  }
}

TEST_F(AudioSourceTest, TheGlobalVolumeScalesEverything) {
  AudioSource* source = AddSource({0, 0, 1}, 0.0f);
  source->Play();
  Step(2);
  const float full = Rms();
  AudioListener::SetVolume(0.5f);
  Step(2);
  // Allows 5% of the full level either way: a full RMS of 0.35 would accept 0.1575 to 0.1925.
  EXPECT_NEAR(Rms(), 0.5f * full, 0.05f * full);
  AudioListener::SetVolume(0.0f);
  Step(2);
  EXPECT_LT(Rms(), kSilence);
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsClipAndALoopGoesOn) {
  AudioSource* once = AddSource({0, 0, 1}, 0.0f, Tone(0.25f));
  AudioSource* loop = AddSource({0, 0, 1}, 0.0f, Tone(0.25f));
  loop->loop = true;
  once->Play();
  loop->Play();
  Step(10);  // 1/6 s
  EXPECT_TRUE(once->isPlaying());
  // Twenty frames make 1/3 s, past the 0.25 s clip, while the first ten stopped short of it. What
  // is still heard afterwards comes from the loop alone.
  Step(10);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_GT(Rms(), 0.05f);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingStartsAgain) {
  AudioSource* source = AddSource({0, 0, 1}, 0.0f);
  source->loop = true;
  source->Play();
  Step();
  source->SetEnabled(false);
  Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_LT(Rms(), kSilence);
  // No second Play call is made: enabling alone must bring the sound back.
  source->SetEnabled(true);
  Step();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(Rms(), 0.05f);
}

TEST_F(AudioSourceTest, RealTimeDestructionIgnoresThePausedClock) {
  AudioSource* source = AddSource({0, 0, 1}, 0.0f);
  source->loop = true;
  source->Play();
  // The source is freed during the test, so its fate is read through a handle and not through the
  // raw pointer.
  Handle<AudioSource> handle(source);
  Time::SetTimeScale(0.0f);
  audio_->DestroyAfterRealSeconds(*source, 0.5);
  // Half a second is 30 frames at 60 per second. After 29 the source must still exist, and after
  // 31 it must be gone, which leaves a frame of slack on both sides.
  Step(29);
  EXPECT_TRUE(handle);
  Step(2);
  EXPECT_FALSE(handle);
  Step();
  EXPECT_LT(Rms(), kSilence);
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, AnImportantSoundTakesTheVoiceOfALessImportantOne) {
  std::vector<AudioSource*> background;
  for (int i = 0; i < AudioSystem::kMaxVoices; ++i) {
    AudioSource* s = AddSource({0, 0, 1}, 0.0f);
    s->priority = 200;
    s->loop = true;
    // Muted sources still hold their voices, so the pool is full yet silent, and anything heard
    // later must come from a source added below.
    s->mute = true;
    s->Play();
    background.push_back(s);
  }
  Step();
  ASSERT_EQ(audio_->voicesInUse(), AudioSystem::kMaxVoices);
  AudioSource* minor = AddSource({0, 0, 1}, 0.0f);
  // A lower number is more important: 250 cannot displace the 200s, while the music's 1 can. The
  // voice count stays at the maximum because a voice is taken over, not added.
  minor->priority = 250;
  minor->Play();
  Step();
  EXPECT_TRUE(minor->isPlaying());
  EXPECT_LT(Rms(), kSilence);  // it plays on, unheard
  AudioSource* music = AddSource({0, 0, 1}, 0.0f);
  music->priority = 1;
  music->Play();
  Step();
  EXPECT_GT(Rms(), 0.05f);
  EXPECT_EQ(audio_->voicesInUse(), AudioSystem::kMaxVoices);
}

TEST_F(AudioSourceTest, ACopiedTemplateSourceKeepsItsSettingsButDoesNotPlay) {
  // The registry is shared by the whole process, so another test may have registered the type
  // already.
  if (!ComponentRegistry::Find("AudioSource")) ComponentRegistry::Register<AudioSource>("AudioSource");
  AudioSource* source = AddSource({0, 0, 1}, 0.7f);
  source->volume = 0.3f;
  source->priority = 10;
  source->playOnAwake = false;
  source->Play();
  Step();
  GameObject* copy = engine_->world().Instantiate(source->gameObject());
  AudioSource* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->volume, 0.3f);
  EXPECT_FLOAT_EQ(copied->spatialBlend, 0.7f);
  EXPECT_EQ(copied->priority, 10);
  // Compares pointers: the copy shares the clip instead of duplicating its samples.
  EXPECT_EQ(copied->clip, source->clip);
  EXPECT_FALSE(copied->isPlaying());
}

// How far to the left a sound at the listener's left is heard: the left
// channel's share of both.
TEST_F(AudioSourceTest, BlendAndSpreadWidenASoundTowardTheCentre) {
  const struct {
    float blend;
    float spread;
    float leftShareAtLeast;
    float leftShareAtMost;
  } cases[] = {
      {1.0f, 0.0f, 0.75f, 1.0f},    // a point: hard left
      {0.5f, 0.0f, 0.55f, 0.75f},   // half placed: left of centre
      {1.0f, 360.0f, 0.45f, 0.55f}, // all round: centred
      {0.0f, 0.0f, 0.49f, 0.51f},   // flat
  };
  for (const auto& c : cases) {
    AudioSource* source = AddSource({-5, 0, 0}, c.blend);
    source->spread = c.spread;
    source->minDistance = 10.0f;
    source->Play();
    Step(3);
    // Equal channels give 0.5, and 0.3 left against 0.1 right gives 0.75. If both were silent the
    // share would be NaN, which fails both comparisons.
    const float share = Rms(0) / (Rms(0) + Rms(1));
    EXPECT_GE(share, c.leftShareAtLeast) << c.blend << " " << c.spread;
    EXPECT_LE(share, c.leftShareAtMost) << c.blend << " " << c.spread;
    source->Stop();
  }
}

// A sound coming at the listener fast is heard higher, by its Doppler level.
TEST_F(AudioSourceTest, DopplerRaisesAnApproachingSound) {
  // Estimates pitch by counting sign changes in the left channel, which holds the even indices of
  // the interleaved mix. A 2000 Hz tone crosses zero about 67 times in 1/60 s, and about 94 times
  // when raised by 1.41.
  const auto crossings = [this] {
    const std::vector<float>& mix = audio_->lastMix();
    int count = 0;
    for (std::size_t i = 2; i < mix.size(); i += 2) count += (mix[i - 2] < 0.0f) != (mix[i] < 0.0f);
    return count;
  };
  const struct {
    float level;
    float ratioAtLeast;
    float ratioAtMost;
  } cases[] = {{0.0f, 0.95f, 1.05f}, {1.0f, 1.3f, 1.5f}};  // 100 m/s: 343 / 243 = 1.41
  int still = 0;
  for (const auto& c : cases) {
    AudioSource* source = AddSource({0, 0, 60}, 1.0f, Tone(2.0f, 2000.0f));
    source->minDistance = 100.0f;
    source->dopplerLevel = c.level;
    source->Play();
    for (int frame = 0; frame < 6; ++frame) {
      // Moves 100/60, about 1.67 units, nearer per frame, which is 100 m/s at 60 frames a second.
      // The position is set before Step so that the frame sees the movement.
      source->transform().SetPosition({0, 0, 60.0f - 100.0f * frame / 60.0f});
      Step();
    }
    // The first case, with Doppler level 0, supplies the baseline, so it must stay first in the
    // table.
    if (still == 0) still = crossings();
    const float ratio = static_cast<float>(crossings()) / static_cast<float>(still);
    EXPECT_GE(ratio, c.ratioAtLeast) << c.level;
    EXPECT_LE(ratio, c.ratioAtMost) << c.level;
    source->Stop();
    Step();
  }
}

}  // namespace
}  // namespace gorvak::test
