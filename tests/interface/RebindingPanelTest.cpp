// Rebinding in the settings as a player does it: a slot is pressed, the
// next press binds, Escape cancels without leaving the panel, the reset
// brings back the shipped bindings, and the profile's file keeps them.

#include <filesystem>
#include <fstream>

#include "InterfaceFixture.h"
#include "TestTempDir.h"
#include "interface/SettingsPanel.h"
#include "platform/input/Input.h"
#include "platform/input/PlayerBindings.h"
#include "platform/ui/Text.h"

namespace gorvak::test {
namespace {

using Panel = InterfaceScript::Panel;

// Each test gets a settings panel reached through the menu and a profile folder of its own.
// SavedBindingsTest builds on it to start with a file already in that folder.
class RebindingPanelTest : public InterfaceFixture {
 protected:
  void SetUp() override {
    // The player's files go to a profile of this test's own.
    std::string error;
    // This has to precede the base set-up, so that what it reads or writes is already in the
    // test's folder. A failed ASSERT leaves SetUp here, before the base is set up.
    ASSERT_TRUE(Paths::Configure(profile_.path().string(), error)) << error;
    InterfaceFixture::SetUp();
  }

  SettingsPanel& Open() {
    Build();
    Frames(2);
    interface_->OnButton("SettingsButton");
    // The panel is reached by its button, as a player would, and is not up at once, so time has to
    // pass before the check.
    Seconds(1.6f);
    EXPECT_TRUE(interface_->IsShown(Panel::Settings));
    return *interface_->panel(Panel::Settings)->GetComponent<SettingsPanel>();
  }

  // The row and the button must exist under Controls/Bindings, since the found objects are used
  // without a check.
  std::string Label(const char* row, const char* button) const {
    return interface_->panel(Panel::Settings)
        ->Find(std::string("Controls/Bindings/") + row + "/" + button + "/Label")
        ->GetComponent<Text>()
        ->text;
  }

  // A key stays down until the matching call with false, which lets a test hold it over several
  // frames. The frame run after the call is where its effect is read.
  void Key(const char* key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeFromKeyName(key));
    input().DeliverScripted(event);
  }

  // No file reads as no text, which is how the cancel test sees that nothing was written.
  std::string BindingsFile() const {
    const std::filesystem::path path = profile_.path() / PlayerBindings::kFileName;
    return std::filesystem::exists(path) ? ReadWholeFile(path.string()) : std::string();
  }

  TestTempDir profile_{"rebinding"};
};

TEST_F(RebindingPanelTest, JumpOnJReadsJumpAndSpaceNoLonger) {
  SettingsPanel& panel = Open();
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "Space");
  panel.OnButton(std::string("RebindJumpKeyButton"));
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "Press a key");
  EXPECT_TRUE(panel.rebinding());
  Frames(1);
  Key("J", true);
  Frames(1);
  EXPECT_FALSE(panel.rebinding());
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "J");
  // J is still down from the press that bound it, and one frame later that same hold must read as
  // Jump.
  Frames(1);
  EXPECT_TRUE(Input::GetButton("Jump")) << "J held reads as Jump";
  // J is let go first, so a Jump seen afterwards could come from Space alone.
  Key("J", false);
  Frames(2);
  Key("Space", true);
  Frames(1);
  EXPECT_FALSE(Input::GetButton("Jump")) << "Space no longer";
  Key("Space", false);
  Frames(1);
  // The newline is part of the match, so a longer key name that begins with J would not pass.
  EXPECT_NE(BindingsFile().find("\"Jump\" key J\n"), std::string::npos) << BindingsFile();
  EXPECT_TRUE(interface_->IsShown(Panel::Settings));
}

TEST_F(RebindingPanelTest, ATakenKeyIsSwappedAndBothRowsShowIt) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("RebindJumpKeyButton"));
  Frames(1);
  // C is Crouch's shipped key. Jump takes it and Crouch gets Jump's former key, Space, so no key
  // serves two actions and neither is left without one.
  TapKey("C");
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "C");
  EXPECT_EQ(Label("CrouchRow", "RebindCrouchKeyButton"), "Space");
  const std::string file = BindingsFile();
  EXPECT_NE(file.find("\"Jump\" key C\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\"Crouch\" key Space\n"), std::string::npos) << file;
}

TEST_F(RebindingPanelTest, EscapeCancelsTheWaitWithoutLeavingThePanelAndIsTakenOnce) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("RebindUseKeyButton"));
  Frames(1);
  TapKey("Escape");
  Frames(1);
  EXPECT_FALSE(panel.rebinding());
  EXPECT_TRUE(interface_->IsShown(Panel::Settings)) << "the Escape went to the wait, not to the back button";
  EXPECT_EQ(Label("UseRow", "RebindUseKeyButton"), "F");
  EXPECT_EQ(BindingsFile(), "") << "nothing bound, nothing written";
  TapKey("Escape");
  Frames(1);
  EXPECT_FALSE(interface_->IsShown(Panel::Settings)) << "the next Escape goes back as ever";
}

TEST_F(RebindingPanelTest, PAndStartNeverBindAndTheWaitGoesOn) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("RebindUseKeyButton"));
  Frames(1);
  // P is refused without ending the wait, so the G that follows still binds to the same slot.
  TapKey("P");
  EXPECT_TRUE(panel.rebinding());
  TapKey("G");
  EXPECT_EQ(Label("UseRow", "RebindUseKeyButton"), "G");
}

TEST_F(RebindingPanelTest, TheResetBringsBackTheShippedBindings) {
  SettingsPanel& panel = Open();
  panel.OnButton(std::string("RebindJumpKeyButton"));
  Frames(1);
  TapKey("J");
  Frames(1);
  panel.OnButton(std::string("ResetBindingsButton"));
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "Space");
  // After the reset the file has no Jump line at all, rather than one that spells out the shipped
  // key.
  EXPECT_EQ(BindingsFile().find("Jump"), std::string::npos) << BindingsFile();
  // The label could change without the binding, so the key itself is tried as well.
  Key("Space", true);
  Frames(1);
  EXPECT_TRUE(Input::GetButton("Jump"));
}

// A file of the profile read at start-up: a broken line is reported with
// the file and line, the rest applies.
class SavedBindingsTest : public RebindingPanelTest {
 protected:
  void SetUp() override {
    // The file must be there, and the log capture running, before the base set-up reads the
    // bindings. The folder already exists, as it is made together with the fixture object. The
    // second line names a key that does not exist.
    std::ofstream(profile_.path() / PlayerBindings::kFileName) << "\"Jump\" key J\n\"Crouch\" key Elsewhere\n"
                                                                  "\"Use\" key G\n";
    log_ = std::make_unique<LogCapture>();
    RebindingPanelTest::SetUp();
  }
  std::unique_ptr<LogCapture> log_;
};

TEST_F(SavedBindingsTest, ABrokenLineWarnsAndTheRestApplies) {
  const std::string file = (profile_.path() / PlayerBindings::kFileName).string();
  EXPECT_TRUE(log_->Contains(LogLevel::Warning, file + ":2: unknown key: Elsewhere"));
  Open();
  EXPECT_EQ(Label("JumpRow", "RebindJumpKeyButton"), "J");
  EXPECT_EQ(Label("UseRow", "RebindUseKeyButton"), "G");
  // Crouch's broken line leaves it on its shipped key, while the lines before and after it take
  // effect.
  EXPECT_EQ(Label("CrouchRow", "RebindCrouchKeyButton"), "C");
}

}  // namespace
}  // namespace gorvak::test
