/*
 * Gives each audio test a small, repeatable sound world that needs no sound device. SetUp opens an
 * empty store, loads the data and registers the clips, then starts the engine with input and
 * loopback sound, and creates the manager last. Tests start sounds through the manager and move
 * time on with Frame or Frames, which step the engine and the manager together.
 */
#pragma once

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "audio/AudioManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"

namespace gorvak::test {

// The shipped globals, a small set of sound sets, clips of known lengths,
// a headless engine with input and loopback sound, and the manager.
class AudioManagerFixture : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  // "Thrice" repeats twice after the first play, so a 0.5 s clip lasts 1.5 s, and -1 in "Endless"
  // means no end. "Odd" mixes usable values with a rolloff mode and a key that the manager has to
  // ignore.
  static constexpr const char* kSharedText =
      "SoundSet_Begin\n"
      "Default [#Volume:0.8,#Loop:0,#Pitch:1.0,#RolloffMode:Linear,#MinDistance:5.0,#MaxDistance:60.0,#PanLevel:1.0]\n"
      "Thrice [#Loop:2]\n"
      "Endless [#Loop:-1,#Volume:0.5]\n"
      "Odd [#RolloffMode:Custom,#Pitch:1.5,#DopplerLevel:0.25,#MinDistance:2.0,#MaxDistance:20.0,#PanLevel:0.5,"
      "#Spread:90.0,#Colour:Red,#Volume:0.5]\n"
      "Log [#RolloffMode:Logarithmic]\n"
      "SoundSet_End\n";

  void SetUp() override {
    PersistentStore::OpenInMemory();
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kSharedText);
    RegisterClip("Audio/SFX/Test/Beep_SFX", 0.5f);
    RegisterClip("Audio/SFX/Effects/JetPackThrust_SFX", 0.5f);
    RegisterClip("Audio/Music/GameMusic_MSC", 1.0f);
    RegisterClip("Audio/Music/MainTheme_MSC", 1.0f);
    engine_ = std::make_unique<Engine>(EngineSettings{});
    input_ = &engine_->AddSystem(std::make_unique<InputSystem>(InputConfig::Parse("\"Jump\" key Space\n", "t.txt")));
    engine_->AddSystem(std::make_unique<AudioSystem>(AudioOutput::Loopback));
    manager_ = std::make_unique<AudioManager>();
  }

  // The time scale is global and would leak into the next test. The manager goes before the
  // engine, whose world holds its audio object.
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    manager_.reset();
    engine_.reset();
  }

  // Fills the clip with a constant level, since only its length matters: 0.5 s gives 22050 samples
  // at 44100 a second.
  static void RegisterClip(const std::string& path, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.25f);
    AudioClips::Register(path, std::make_shared<AudioClip>(AudioClips::ClipName(path), 44100, std::move(samples)));
  }

  // One frame as the level script runs it: the engine's frame, the manager's duty.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      engine_->Step();
      manager_->Update();
    }
  }
  // Rounds instead of truncating, so a product just under a whole number does not lose a frame.
  // For example, 0.5 s minus two frames gives 28.
  void Frames(float seconds) { Frame(static_cast<int>(std::lround(seconds * 60.0f))); }

  GameObject* Object(const char* name) { return engine_->world().CreateObject(name); }

  std::unique_ptr<Engine> engine_;
  InputSystem* input_ = nullptr;
  std::unique_ptr<AudioManager> manager_;
};

}  // namespace gorvak::test
