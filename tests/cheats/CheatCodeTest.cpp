// The cheat code as a developer types it on the menu, and the menu keys it
// unlocks. No interface is up, so every key counts as a menu key.
#include "cheats/CheatManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/GameData.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/InputConfig.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyboardMouse.h"
#include "platform/storage/PersistentStore.h"
#include "platform/text/TextFile.h"
#include "startup/GameState.h"

namespace gorvak {
namespace {

// Drives a CheatManager of its own by hand: each helper feeds the keyboard, steps the engine and
// then calls Update, so the manager sees that frame's input. It starts on the menu with cheats not
// yet enabled.
class CheatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first, because the data files below are read from this directory.
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    PersistentStore::OpenInMemory();
    gameState_.Reset();
    Data::Get().Initialize(ReadWholeFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                           ReadWholeFile(Paths::AssetsDir() + "/SharedData.txt"));
    engine_ = std::make_unique<Engine>(EngineSettings{});
    AddHostServices(*engine_);
    // Set after the data is loaded, so that loading cannot replace it.
    Data::Get().scene = "Menu";
  }
  void TearDown() override {
    engine_.reset();
    gameState_.Reset();
  }

  KeyboardMouse& keys() { return engine_->GetSystem<InputSystem>()->keyboardMouse(); }

  // One frame: the text arrives while the named key is held (none: no key
  // held), then the key is let go in the next frame's events.
  void Frame(const std::string& text, const char* heldKey = "G") {
    if (heldKey) keys().PressKey(ScancodeFromKeyName(heldKey));
    keys().TypeText(text);
    engine_->Step();
    cheats_.Update();
    // Takes effect in the next step. When frames follow one another, the next call presses the key
    // again before that step, so it still counts as held there.
    if (heldKey) keys().ReleaseKey(ScancodeFromKeyName(heldKey));
  }

  // A frame in which the key is let go.
  void Release(const char* key) {
    keys().PressKey(ScancodeFromKeyName(key));
    engine_->Step();
    cheats_.Update();
    keys().ReleaseKey(ScancodeFromKeyName(key));
    engine_->Step();
    cheats_.Update();
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  CheatManager cheats_;
};

struct CodeCase {
  const char* what;
  const char* scene;
  const char* code;
  std::vector<std::string> frames;  // the text typed in each frame
  bool keyHeld;
  bool enabled;
  // What must be left in the typed text after the last frame: empty once it was used, cleared or
  // ignored, otherwise the characters still waiting for Return.
  std::string buffer;
};

class CheatCodeTest : public CheatFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CheatCodeTest, TheCodeEndedByReturnOnTheMenuEnablesTheCheats) {
  const CodeCase& c = GetParam();
  Data::Get().scene = c.scene;
  GameData::Get().cheatText = c.code;
  LogCapture log;
  for (const std::string& text : c.frames) Frame(text, c.keyHeld ? "G" : nullptr);
  EXPECT_EQ(Data::Get().cheats, c.enabled) << c.what;
  // The message must appear exactly when the cheats come on, so a rejected code is silent.
  EXPECT_EQ(log.Contains("[CheatManager] Cheats ENABLED!"), c.enabled) << c.what;
  EXPECT_EQ(cheats_.pCheatText(), c.buffer) << c.what;
}

// The paste limit counts one frame's text and not the whole buffer. "gorvakrules" has 11 letters,
// so three more make 14, which are kept, and four more make 15, which are dropped. The kept text
// still enables nothing, as no Return follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheatCodeTest,
    ::testing::Values(
        CodeCase{"typed over frames, then Return", "Menu", "gorvakrules", {"gorv", "akru", "les", "\r"}, true, true, ""},
        CodeCase{"a line feed ends it too", "Menu", "gorvakrules", {"gorvakrules\n"}, true, true, ""},
        CodeCase{"on the game screen", "Level", "gorvakrules", {"gorvakrules\r"}, true, false, ""},
        CodeCase{"a mismatch clears the buffer, so a retry starts fresh",
                 "Menu", "gorvakrules", {"gorvakrulez\r", "gorvakrules\r"}, true, true, ""},
        CodeCase{"no key down: the typing is not read", "Menu", "gorvakrules", {"gorvakrules\r"}, false, false, ""},
        CodeCase{"fifteen characters in one frame are a paste, dropped",
                 "Menu", "gorvakrules", {"xxxxgorvakrules"}, true, false, ""},
        CodeCase{"fourteen are kept", "Menu", "gorvakrules", {"xxxgorvakrules"}, true, false, "xxxgorvakrules"},
        CodeCase{"Return alone never matches an empty code", "Menu", "", {"\r"}, true, false, ""},
        CodeCase{"an unfinished code waits", "Menu", "gorvakrules", {"gorvak"}, true, false, "gorvak"}));

// The three flags start at their silent values, so each check needs a real change. The key held is
// "G", so it is the typed text that brings the sound back and not a press of "M".
TEST_F(CheatFixture, ACodeWithAnMSwitchesAllSoundBackOn) {
  GameData::Get().cheatText = "gorvakmutes";
  Data& data = Data::Get();
  data.sfx = false;
  data.music = false;
  data.muteAllSound = true;
  Frame("gorvakmutes\r");
  EXPECT_TRUE(data.cheats);
  EXPECT_TRUE(data.sfx);
  EXPECT_TRUE(data.music);
  EXPECT_FALSE(data.muteAllSound);
}

TEST_F(CheatFixture, TheShippedCodeLeavesSoundAlone) {
  Data& data = Data::Get();
  data.music = false;
  // Reads the code from the loaded data, so the test follows whatever is shipped.
  Frame(GameData::Get().cheatText + "\r");
  EXPECT_TRUE(data.cheats);
  EXPECT_FALSE(data.music);
}

// The same two keys are tried before and after the flag is set, so the flag alone makes the
// difference: cash goes from 5 to 100005 and missions from 2 to 30.
TEST_F(CheatFixture, MenuKeysActOnlyOnceTheCheatsAreOn) {
  GameData& game = GameData::Get();
  game.cash = 5;
  game.unlockedMissions = 2;
  Release("C");
  Release("U");
  EXPECT_EQ(game.cash, 5);
  EXPECT_EQ(game.unlockedMissions, 2);

  Data::Get().cheats = true;
  LogCapture log;
  Release("C");
  Release("U");
  EXPECT_EQ(game.cash, 100005);
  EXPECT_EQ(game.unlockedMissions, 30);
  EXPECT_TRUE(log.Contains("[Cheats] C - Give 100000 cash"));
  EXPECT_TRUE(log.Contains("[Cheats] U - Unlock 30 missions"));
}

TEST_F(CheatFixture, CashSaturatesInsteadOfWrappingRound) {
  Data::Get().cheats = true;
  // Only 10 below the largest 32-bit value, so adding 100000 would overflow; the sum must stop at
  // the maximum.
  GameData::Get().cash = std::numeric_limits<std::int32_t>::max() - 10;
  Release("C");
  EXPECT_EQ(GameData::Get().cash, std::numeric_limits<std::int32_t>::max());
}

// "G" acts in a mission only. On the menu it must do nothing even with cheats on, which also lets
// the typing tests hold it without side effects.
TEST_F(CheatFixture, MissionKeysDoNothingOnTheMenu) {
  Data::Get().cheats = true;
  GameData::Get().godMode = false;
  Release("G");
  EXPECT_FALSE(GameData::Get().godMode);
}

}  // namespace
}  // namespace gorvak
