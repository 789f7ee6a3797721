/*
 * Feeds short texts to the clip and controller parsers and checks the faults they report, along
 * with the values sampled from a sound clip. The text comes straight from the test rows, and the
 * file name passed beside it is what the messages must quote. FaultOf turns a failed parse into
 * its message, so a row is just a text and the fault expected for it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "../text/TextFault.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/animation/ClipFile.h"
#include "platform/animation/ControllerFile.h"

namespace gorvak::test {
namespace {

TEST(AnimationFilesTest, ClipFaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"length 1\nspin Arm 0 1 2 3", "Walk.clip:2: unknown statement \"spin\""},
      {"# a comment\n\nlength -1", "Walk.clip:3: length must be above 0"},
      {"rotate Arm 0 1 2", "Walk.clip:1: keys come as time x y z"},
      {"rotate Arm 0.5 1 2 3 | 0.2 1 2 3", "Walk.clip:1: key times must not go back"},
      {"move Bip 0 0 0 x", "Walk.clip:1: not a number: x"},
      {"length nan", "Walk.clip:1: not a number: nan"},
      {"move Bip 0 0 inf 0", "Walk.clip:1: not a number: inf"},
      {"rotate Arm 0 0 0 0\nrotate Arm 1 0 0 0", "Walk.clip:2: bone Arm is rotated twice"},
      {"event 0.5", "Walk.clip:1: \"event\" takes 2 to 3 values"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultOf([&] { ParseClip(c.text, "Walk.clip", "Walk"); }), c.fault) << c.text;
  }
}

TEST(AnimationFilesTest, ClipKeysInterpolateAndHoldAtTheEnds) {
  const AnimationClip clip = ParseClip("length 2\nmove Bip 0 0 0 0 | 1 0 1 0 | 2 0 0 4", "Hop.clip", "Hop");
  const BoneTrack& track = *clip.Track("Bip");
  // Half way between the keys at 0 and 1, y is half way from 0 to 1. At 1.5, z is likewise half
  // way from 0 to 4, so 2.
  EXPECT_FLOAT_EQ(track.OffsetAt(0.5f).y, 0.5f);
  EXPECT_FLOAT_EQ(track.OffsetAt(1.5f).z, 2.0f);
  // The last key is at 2, so any later time keeps its value of 4.
  EXPECT_FLOAT_EQ(track.OffsetAt(9.0f).z, 4.0f);
  EXPECT_FLOAT_EQ(clip.ClipTime(3.0), 2.0f) << "a clip played once holds its last pose";
}

TEST(AnimationFilesTest, ControllerFaultsNameTheFileAndLine) {
  // Puts the row's text in the fixture folder by name, and gives every expected fault its prefix.
  const std::string file = std::string(GORVAK_TEST_DATA_DIR) + "/fixture/Broken.controller";
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"clips clips\nlayer Base 1\nstate Idle Nowhere", ":3: no clip \"Nowhere\""},
      {"state Idle Still", ":1: \"state\" before any layer"},
      {"clips clips\nlayer Base 1\nstate Idle Still\ntransition Idle Run 0.1 when Speed > 1", ":4: no state \"Run\""},
      {"clips clips\nlayer Base 1\nstate Idle Still\ntransition any Idle 0.1 when Speed > 1",
       ":4: no parameter \"Speed\""},
      {"clips clips\nfloat S\nlayer Base 1\nstate Idle Still\ntransition any Idle 0.1 when S", 
       ":5: a number parameter is compared with >, <, == or !="},
      {"clips clips\nlayer Base 1\nstate Idle Still\ntransition any Idle 0.1", 
       ":4: a transition needs a condition or an exit point"},
      {"bool Jump\nbool Jump", ":2: parameter \"Jump\" twice"},
      {"layer Base 1\nlayer Top 1 mask", ":2: a layer reads: layer NAME WEIGHT [mask BONE...]"},
      {"clips missing", ":1: cannot read the clips folder"},
      {"clips ../../animation", ":1: cannot read the clips folder \"../../animation\": it climbs out of the assets folder"},
      {"bool Jump", ": a controller needs a layer"},
  };
  for (const auto& c : cases) {
    const std::string fault = FaultOf([&] { ParseController(c.text, file); });
    // Searched for instead of compared whole, so a row may give just the start of a message, as
    // the one for the folder "missing" does. The last row has no line number, since a missing
    // layer belongs to no single line.
    EXPECT_NE(fault.find(file + c.fault), std::string::npos) << fault;
  }
}

}  // namespace
}  // namespace gorvak::test
