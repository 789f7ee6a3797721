// A run's input written by the recorder and played back from the recording
// reads the same in every frame, for every kind of input, also to a reader
// that comes after a change the game makes while the frame runs; a recording that
// is cut short, comes from another version or names an unknown key is
// refused with its file and line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "InputTestFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/Replay.h"
#include "platform/text/TextError.h"

namespace gorvak::test {
namespace {

constexpr const char* kReplayBindings =
    "\"Fire1\" key \"Left Ctrl\"\n\"Fire1\" mouse left\n\"Jump\" pad a\n\"Use\" key F\n"
    "\"Mouse X\" mouse x\n\"Mouse Y\" mouse y\n\"Zoom\" mouse wheel\n\"Look\" pad rightx\n\"Horizontal\" keys A D\n";
constexpr const char* kVersion = "1.2.3";
constexpr int kFrames = 8;

// What the game reads of every name in one frame.
std::string Reading() {
  std::ostringstream out;
  for (const char* name : {"Fire1", "Jump", "Use"}) {
    out << name << Input::GetButton(name) << Input::GetButtonDown(name) << Input::GetButtonUp(name) << ' ';
  }
  for (const char* name : {"Mouse X", "Mouse Y", "Zoom", "Look", "Horizontal"}) out << Input::GetAxis(name) << ' ';
  out << '[' << Input::inputString() << ']';
  return out.str();
}

// What the game does to the virtual layer while a frame runs, by frame.
using MidFrame = void (*)(VirtualInput& input, int frame);

void NoChange(VirtualInput&, int) {}
void JumpHeldFrom3To5(VirtualInput& input, int frame) {
  if (frame == 3) input.PressButton("Jump");
  if (frame == 5) input.ReleaseButton("Jump");
}
void StrafeFrom3To5(VirtualInput& input, int frame) {
  if (frame == 3) input.SetAxis("Horizontal", -0.5f);
  if (frame == 5) input.ClearAxis("Horizontal");
}

class ReplayTest : public InputFixture {
 protected:
  // Plays the script for kFrames frames; in each frame a reader, the
  // changes a behaviour makes while the frame runs, and a reader after it.
  // The readings of each frame.
  std::vector<std::string> Play(InputScript script, InputRecorder* recorder, MidFrame midFrame) {
    Start(kReplayBindings);
    input_->SetScript(std::move(script));
    input_->SetRecorder(recorder);
    std::vector<std::string> readings;
    for (int frame = 1; frame <= kFrames; ++frame) {
      Step();
      readings.push_back(Reading());
      midFrame(input_->virtualInput(), frame);
      readings.push_back(Reading());
    }
    input_->SetRecorder(nullptr);
    TearDown();
    return readings;
  }
};

TEST_F(ReplayTest, EveryKindOfInputReadsTheSameWhenReplayed) {
  const struct {
    const char* kind;
    const char* script;
    MidFrame midFrame;
    const char* recordedLine;  // one of the lines the recording must hold
  } cases[] = {
      {"key", "2 key-down \"Left Ctrl\"\n4 key-up \"Left Ctrl\"\n5 key-down F\n5 key-up F\n", NoChange,
       "2 key-down \"Left Ctrl\""},
      {"mouse", "2 mouse-move 12.5 -3\n3 mouse-down left\n6 mouse-up left\n7 wheel -2\n", NoChange,
       "2 mouse-move 12.5 -3"},
      {"controller axis", "1 pad-connect\n2 pad-axis rightx 0.625\n3 pad-down a\n5 pad-up a\n6 pad-axis rightx 0\n",
       NoChange, "2 pad-axis rightx 0.625"},
      {"virtual button",
       "2 button-down \"Use\"\n4 button-up \"Use\"\n3 axis \"Horizontal\" 0.3\n6 axis-clear "
       "\"Horizontal\"\n",
       JumpHeldFrom3To5, "4 button-down \"Jump\""},
      {"virtual axis set while a frame runs", "", StrafeFrom3To5, "4 axis \"Horizontal\" -0.5"},
      {"typed text", "2 type \"gorvak\"\n3 key-down Return\n3 key-up Return\n", NoChange, "2 type \"gorvak\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::ostringstream recording;
    InputRecorder recorder(recording);
    recorder.Begin({kVersion, 7, 1});
    const std::vector<std::string> played = Play(InputScript::Parse(c.script, "run.txt"), &recorder, c.midFrame);
    recorder.Finish(kFrames);
    EXPECT_NE(recording.str().find(std::string("\n") + c.recordedLine + "\n"), std::string::npos) << recording.str();

    Replay replay = Replay::Parse(recording.str(), "run.replay", kVersion);
    EXPECT_EQ(replay.header.seed, 7u);
    EXPECT_EQ(replay.header.mission, 1);
    EXPECT_EQ(replay.frames, static_cast<std::uint64_t>(kFrames));
    const std::vector<std::string> replayed = Play(std::move(replay.script), nullptr, NoChange);
    EXPECT_EQ(replayed, played) << recording.str();
  }
}

TEST_F(ReplayTest, NothingAfterTheRunsLastFrameIsRecorded) {
  std::ostringstream recording;
  InputRecorder recorder(recording);
  recorder.Begin({kVersion, 7, 1});
  Start(kReplayBindings);
  input_->SetRecorder(&recorder);
  Step();
  input_->virtualInput().SetAxis("Horizontal", 1.0f);
  Step();
  // Pressed in the last frame for one the run never has.
  input_->virtualInput().PressButton("Jump");
  recorder.Finish(2);
  // The game shutting down lets go of what its behaviours held.
  input_->virtualInput().ReleaseAll();
  recorder.Finish(3);
  input_->SetRecorder(nullptr);
  EXPECT_EQ(recording.str(), "replay \"1.2.3\" seed 7 mission 1\n2 axis \"Horizontal\" 1\nend 2\n");
  EXPECT_NO_THROW(Replay::Parse(recording.str(), "run.replay", kVersion));
}

TEST(ReplayParseTest, BadRecordingsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"replay \"1.2.3\" seed 1 mission 1\n5 key-down A\n", "run.replay:2: the recording stops before its end line"},
      {"replay \"1.2.3\" seed 1 mission 1\n5 key-down A\n6 key-d", "run.replay:3: unknown action: key-d"},
      {"replay \"1.2.2\" seed 1 mission 1\nend 10\n", "run.replay:1: recorded by Gorvak 1.2.2; this is Gorvak 1.2.3"},
      {"replay \"1.2.3\" seed 1 mission 1\n\n4 key-down Nokey\nend 10\n", "run.replay:3: unknown key: Nokey"},
      {"5 key-down A\nend 10\n", "run.replay:1: not a recorded run"},
      {"replay \"1.2.3\" seed -1 mission 1\nend 10\n", "run.replay:1: the seed is a whole number: -1"},
      {"replay \"1.2.3\" seed 1 mission 1\n12 key-down A\nend 10\n", "run.replay:2: a step after the last frame"},
      {"replay \"1.2.3\" seed 1 mission 1\n2 key-down A\nend 10\n11 key-up A\nend 11\n",
       "run.replay:3: the end line comes before the last line"},
      {"", "run.replay:1: not a recorded run: the file is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Replay::Parse(c.text, "run.replay", kVersion);
      ADD_FAILURE() << "accepted";
    } catch (const TextError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace gorvak::test
