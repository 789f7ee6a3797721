/*
 * Feeds short recipe texts to ParseSoundRecipes and checks what comes back. The first test shows
 * that notes and drums lines are expanded into ordinary timed layers, in the order written; the
 * second shows that a faulty text is refused with an exact message.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundRecipe.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak::test {
namespace {

TEST(SoundRecipeTest, ReadsSoundsLayersNotesAndDrums) {
  const auto recipes = ParseSoundRecipes(
      "sound \"Audio/SFX/A_SFX\" length=0.5 level=-3 seed=9\n"
      "layer saw freq=100 to=50 at=0.1 for=0.2 gain=0.5 lowpass=800\n"
      "sound \"Audio/Music/B_MSC\" length=2 loop\n"
      "notes sine tempo=120 at=0.5 decay=0.2 times=2 \"A4:1 -:0.5 C#5:0.5\"\n"
      "drums tempo=120 \"k.s.\"\n",
      "r.txt");
  ASSERT_EQ(recipes.size(), 2u);
  const SoundRecipe& a = recipes[0];
  EXPECT_EQ(a.path, "Audio/SFX/A_SFX");
  EXPECT_FLOAT_EQ(a.length, 0.5f);
  EXPECT_FLOAT_EQ(a.levelDb, -3.0f);
  EXPECT_EQ(a.seed, 9u);
  ASSERT_EQ(a.layers.size(), 1u);
  EXPECT_EQ(a.layers[0].wave, Waveform::Saw);
  EXPECT_FLOAT_EQ(a.layers[0].frequencyEnd, 50.0f);
  EXPECT_FLOAT_EQ(a.layers[0].lowpass, 800.0f);

  const SoundRecipe& b = recipes[1];
  EXPECT_TRUE(b.loop);
  // Two rounds of two notes, the rest skipped; then a kick and a snare (two layers).
  ASSERT_EQ(b.layers.size(), 4u + 1u + 2u);
  EXPECT_FLOAT_EQ(b.layers[0].frequency, 440.0f);
  // At tempo 120 a beat lasts 0.5 s. A4 starts at 0.5 and lasts one beat, the rest fills 1.0 to
  // 1.25, C#5 runs from 1.25 to 1.5, and the second round begins there.
  EXPECT_FLOAT_EQ(b.layers[0].start, 0.5f);
  EXPECT_FLOAT_EQ(b.layers[0].duration, 0.5f);
  // C#5 is four semitones above A4: 440 * 2^(4/12) = 554.37.
  EXPECT_NEAR(b.layers[1].frequency, 554.37f, 0.01f);
  EXPECT_FLOAT_EQ(b.layers[1].start, 1.25f);
  EXPECT_FLOAT_EQ(b.layers[2].start, 1.5f);  // the second round
  // Layers 0 to 3 are notes, 4 is the kick, and 5 and 6 are the snare. A sixteenth lasts 0.125 s,
  // so the third begins at 0.25.
  EXPECT_FLOAT_EQ(b.layers[5].start, 0.25f);  // the snare on the third sixteenth
}

TEST(SoundRecipeTest, FaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"layer sine", "r.txt:1: layer before any sound"},
      {"sound \"A\"\nlayer buzz", "r.txt:2: unknown waveform: buzz (sine, square, saw, triangle, noise, crackle)"},
      {"sound \"A\"\nlayer sine colour=red", "r.txt:2: unknown option: colour=red"},
      {"sound \"A\" length=0", "r.txt:1: length must be above 0 and at most 60 seconds"},
      {"sound \"A\" length=nan", "r.txt:1: not a number: nan"},
      {"sound \"A\"\nlayer sine gain=-inf", "r.txt:2: not a number: -inf"},
      {"sound \"A\"\nsound \"A\"", "r.txt:2: sound made twice: A"},
      {"sound \"A\"\nnotes sine \"H4:1\"", "r.txt:2: bad note: H4"},
      {"sound \"A\"\nnotes sine tempo=0 \"A4\"", "r.txt:2: tempo must be above 0"},
      {"sound \"A\"\ndrums \"kx\"", "r.txt:2: unknown drum step: x (k, s, h or .)"},
      {"sound \"A\"\nnotes sine", "r.txt:2: missing the pattern in quotes"},
      {"sound \"A\"\ndrums times=0 \"k\"", "r.txt:2: times must be from 1 to 1000"},
      {"sound \"A\"\nnotes sine times=2000000000 \"A4\"", "r.txt:2: times must be from 1 to 1000"},
      {"sound \"A\"\nchord sine", "r.txt:2: unknown line: chord (sound, layer, notes or drums)"},
  };
  for (const auto& c : cases) {
    try {
      ParseSoundRecipes(c.text, "r.txt");
      // Reached only if nothing was thrown. It records the failure without ending the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      // The whole message is compared, so rewording one in the parser means changing this table
      // too.
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace gorvak::test
