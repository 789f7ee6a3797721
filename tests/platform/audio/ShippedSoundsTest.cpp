/*
 * Checks the game's sound recipes by measuring rendered samples instead of listening. The first
 * test loads clips by path; the others walk one shared map of rendered samples and look up the
 * recipe behind a path when they need its level or loop flag. They measure loudness, jumps at the
 * edges, likeness between sounds, and how the level moves over time. A new recipe is covered by
 * the measuring tests as soon as it is in the list.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSynth.h"

namespace gorvak::test {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;

// Every clip the game's recipes make, rendered once for all tests here.
const std::map<std::string, std::vector<float>>& Rendered() {
  // A function-local static is filled on the first call only, so the costly rendering is shared by
  // whichever tests run afterwards.
  static const std::map<std::string, std::vector<float>> rendered = [] {
    std::map<std::string, std::vector<float>> out;
    for (const SoundRecipe& r : AudioClips::Recipes()) out[r.path] = SoundSynth::Render(r, kRate);
    return out;
  }();
  return rendered;
}

const SoundRecipe& RecipeOf(const std::string& path) {
  const auto& recipes = AudioClips::Recipes();
  // The search result is dereferenced directly, so path must belong to a recipe. Callers pass keys
  // of Rendered(), which come from the same list.
  return *std::find_if(recipes.begin(), recipes.end(), [&](const SoundRecipe& r) { return r.path == path; });
}

TEST(ShippedSoundsTest, EverySoundTheGameNamesIsMade) {
  for (const char* path : {
           "Audio/SFX/Interface/Select_SFX", "Audio/SFX/Interface/Buy_SFX", "Audio/SFX/Interface/Equip_SFX",
           "Audio/SFX/Interface/GadgetBulletTime_SFX", "Audio/SFX/Interface/LowHealth_SFX",
           "Audio/SFX/Interface/GetReadyJingle_SFX", "Audio/SFX/Interface/VictoryJingle_SFX",
           "Audio/SFX/Interface/DeathJingle_SFX", "Audio/SFX/Interface/Warning_SFX", "Audio/SFX/Effects/JetPackThrust_SFX",
           "Audio/SFX/Effects/JetPackIgnition_SFX", "Audio/SFX/Effects/JetPackOff_SFX", "Audio/SFX/Effects/FireLoop_SFX",
           "Audio/SFX/Weapons/M4Fire_SFX", "Audio/SFX/Weapons/TankShot_SFX", "Audio/SFX/Weapons/Aim_SFX",
           "Audio/SFX/Weapons/FiftyCaliberFire_SFX", "Audio/SFX/Weapons/MissileTurretShot_SFX",
           "Audio/SFX/Vehicles/HelicopterLoop_SFX", "Audio/SFX/Vehicles/HeavyHelicopterLoop_SFX",
           "Audio/SFX/Vehicles/F22Loop_SFX", "Audio/SFX/Vehicles/TankDriving_SFX", "Audio/SFX/Vehicles/Brake_SFX",
           "Audio/SFX/Characters/Gorvak/GorvakHit4_SFX", "Audio/SFX/Characters/Gorvak/GorvakDeath4_SFX",
           "Audio/SFX/Characters/Enemies/EnemyHit4_SFX", "Audio/Music/MainTheme_MSC", "Audio/Music/GameMusic_MSC",
           "Audio/Music/Results_MSC", "Audio/Music/EndGame_MSC"}) {
    const AudioClipPtr clip = AudioClips::Load(path);
    // Must be an ASSERT, since the next check dereferences the clip.
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->name(), AudioClips::ClipName(path));
    EXPECT_EQ(AudioClips::Load(path), clip) << "made once";
  }
  EXPECT_EQ(AudioClips::Load("Audio/SFX/Interface/Nothing_SFX"), nullptr);
}

TEST(ShippedSoundsTest, EverySoundIsAsLoudAsItsLevelSays) {
  for (const auto& [path, samples] : Rendered()) {
    // A recipe's level is an offset in dB from the common level: -3 asks for a sound 3 dB below
    // kLevelDb, give or take 1 dB.
    const float target = SoundSynth::kLevelDb + RecipeOf(path).levelDb;
    EXPECT_NEAR(SoundSynth::LoudnessDb(samples, kRate), target, 1.0f) << path;
    // Compares magnitudes, so a trough of -0.9 outranks a crest of 0.7.
    const float peak = std::fabs(*std::max_element(samples.begin(), samples.end(),
                                                   [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    EXPECT_LT(peak, 1.0f) << path;
  }
}

// A click is a jump between two samples larger than the sound's own steps:
// at the start or end of a one-shot, or where a loop wraps round.
TEST(ShippedSoundsTest, NoSoundClicksAtItsEdges) {
  for (const auto& [path, s] : Rendered()) {
    ASSERT_GT(s.size(), 2u) << path;
    if (!RecipeOf(path).loop) {
      // A one-shot starts from silence and returns to it, so its first and last samples must be
      // within 1% of full scale.
      EXPECT_LT(std::fabs(s.front()), 0.01f) << path;
      EXPECT_LT(std::fabs(s.back()), 0.01f) << path;
      continue;
    }
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // On wrapping, the last sample is followed by the first. With an end of 0.20 and a start of
    // 0.23 the jump is 0.03, which passes if some neighbouring samples inside the sound differ by
    // at least that much.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << path;
  }
}

// Two sounds are told apart by the shape of their loudness over time and by
// how bright they are (zero crossings); no two shipped sounds may match.
TEST(ShippedSoundsTest, EverySoundIsDistinct) {
  struct Print {
    std::string path;
    std::vector<float> envelope;
    float crossings;
  };
  std::vector<Print> prints;
  for (const auto& [path, s] : Rendered()) {
    Print p{path, {}, 0.0f};
    // Windows of 20 ms; a shorter remainder at the end is left out of the envelope.
    const std::size_t window = kRate / 50;
    for (std::size_t start = 0; start + window <= s.size(); start += window) {
      double sum = 0.0;
      for (std::size_t i = start; i < start + window; ++i) sum += s[i] * s[i];
      p.envelope.push_back(static_cast<float>(std::sqrt(sum / window)));
    }
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    // Crossings per sample rather than a count, so sounds of different lengths can be compared.
    p.crossings = static_cast<float>(crossings) / static_cast<float>(s.size());
    prints.push_back(std::move(p));
  }
  for (std::size_t a = 0; a < prints.size(); ++a) {
    // Starting at a + 1 visits each pair once and never compares a sound with itself.
    for (std::size_t b = a + 1; b < prints.size(); ++b) {
      const Print& x = prints[a];
      const Print& y = prints[b];
      const std::size_t n = std::min(x.envelope.size(), y.envelope.size());
      float difference = 0.0f;
      for (std::size_t i = 0; i < n; ++i) difference += std::fabs(x.envelope[i] - y.envelope[i]);
      // The floor of 1 avoids dividing by zero when a sound is shorter than one window.
      difference /= static_cast<float>(std::max<std::size_t>(1, n));
      const bool sameLength = x.envelope.size() == y.envelope.size();
      const bool sameBrightness = std::fabs(x.crossings - y.crossings) < 0.002f;
      // Two sounds match only if window count, brightness and average envelope all agree; a clear
      // difference in any one of them is enough to pass.
      EXPECT_FALSE(sameLength && sameBrightness && difference < 0.005f) << x.path << " and " << y.path;
    }
  }
}

// Loudness in 50 ms windows, in dB below full scale.
std::vector<float> WindowLevels(const std::vector<float>& s) {
  std::vector<float> levels;
  const std::size_t window = kRate / 20;
  for (std::size_t start = 0; start + window <= s.size(); start += window) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) sum += s[i] * s[i];
    // The mean square is already a power, hence 10 and not 20: a steady 0.5 sine has 0.125, about
    // -9 dB. The floor of 1e-12 turns digital silence into -120 dB instead of minus infinity.
    levels.push_back(static_cast<float>(10.0 * std::log10(std::max(1e-12, sum / window))));
  }
  return levels;
}

// Shots and blasts hit at once; engines, rotors and fire hold steady, so a
// loop never seems to stutter.
TEST(ShippedSoundsTest, ShotsHitAtOnceAndMachineLoopsHoldSteady) {
  for (const auto& [path, s] : Rendered()) {
    const std::vector<float> levels = WindowLevels(s);
    const auto loudest = std::max_element(levels.begin(), levels.end());
    // Chosen by name: M4Fire_SFX and TankShot_SFX match, but FireLoop_SFX does not, as "Loop"
    // comes between "Fire" and "_SFX".
    const bool shot = path.find("Fire_SFX") != std::string::npos || path.find("Shot_SFX") != std::string::npos ||
                      path.find("Explosion") != std::string::npos;
    if (shot) {
      // The loudest window must be the first or second, so the peak falls within the first 100 ms.
      EXPECT_LE(loudest - levels.begin(), 1) << path;
    }
    // Finding the prefix at position 0 keeps music out, and the low-health loop is exempt from the
    // steadiness rule.
    const bool machine = RecipeOf(path).loop && path.find("Audio/SFX/") == 0 && path.find("LowHealth") == std::string::npos;
    if (machine) {
      // With a loudest window of -18 dB, the quietest must stay above -30 dB.
      EXPECT_GT(*std::min_element(levels.begin(), levels.end()), *loudest - 12.0f) << path;
    }
  }
}

}  // namespace
}  // namespace gorvak::test
