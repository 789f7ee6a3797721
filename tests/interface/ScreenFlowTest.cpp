// The interface's screens: from each starting state, one event, and what
// the player then has: the panels shown, the mode, the camera and its
// anchor, the fade on screen, the sounds in order and what the level was
// asked to do.

#include <functional>

#include "InterfaceFixture.h"
#include "interface/AtlasManager.h"
#include "platform/input/InputConfig.h"

namespace gorvak::test {
namespace {

using Strings = std::vector<std::string>;

// One row of the table below. An empty camera or anchor means that it is not checked, but empty
// lists are compared as they stand: no panel shown, no fade, no sound, no call to the level.
struct FlowCase {
  const char* name;
  std::function<void()> before;              // globals before the scene starts
  std::function<void(InterfaceScript&)> to;  // the event, after the start has settled
  // Counted from after the settling frames, also in rows without an event.
  float seconds;                             // game time after the event
  Strings shown;
  std::string mode;
  std::string camera;
  std::string anchor;
  Strings fades;
  // With an event, the sounds that follow it; without one, those since the scene was built.
  Strings sounds;
  // Calls since the build, including those of the start. That is why rows that start in the level
  // begin with StartLevel even when their sounds leave the start out.
  Strings trace;
};

class ScreenFlowTest : public InterfaceFixture {};

TEST_F(ScreenFlowTest, EachEventLeadsToItsScreen) {
  // Set before the scene is built, this makes the interface start in the game instead of the menu.
  const auto level = [] { Data::Get().scene = "Level"; };
  // The count is captured by value, because the returned function runs long after this call is
  // over. The name in the next helper is a pointer, which is fine for string literals.
  const auto unlocked = [](int missions) { return [missions] { GameData::Get().unlockedMissions = missions; }; };
  const auto press = [](const char* name) { return [name](InterfaceScript& s) { s.OnButton(name); }; };
  // The pause is asked of the level script and not of the interface, so these rows find PauseGame
  // in the trace.
  const auto pause = [](InterfaceScript&) { Scripts::Get().levelScript->CallOperation("PauseGame"); };
  // Some rows come in pairs that look at both sides of a moment. The menu's one-second fade is
  // there at 0.05 s and gone at 1.1 s; a press on play shows no panel at 0.5 s and the running
  // game at 1.1 s.
  const FlowCase cases[] = {
      {"the menu at the start",
       nullptr,
       nullptr,
       0.05f,
       {"MenuPanel"},
       "Menu",
       "Instant",
       "StartMenuCamera_Dummy",
       {"FadeInMenu"},
       {},
       {}},
      {"the fade-in of the menu ends after its second",
       nullptr,
       nullptr,
       1.1f,
       {"MenuPanel"},
       "Menu",
       "Instant",
       "StartMenuCamera_Dummy",
       {},
       {},
       {}},
      {"the splash first, then the menu",
       [] { Data::Get().splash = true; },
       nullptr,
       2.6f,
       {"MenuPanel"},
       "Menu",
       "Instant",
       "StartMenuCamera_Dummy",
       {"FadeInMenu"},
       {"Interface/Submit"},
       {}},
      {"a retry starts the game at once",
       level,
       nullptr,
       0.1f,
       {"GamePanel"},
       "Level",
       "",
       "",
       {"FadeInGame"},
       {"Misc/AmbientTraffic", "Interface/GetReadyJingle"},
       {"level StartLevel"}},
      {"play with one mission leaves the menu",
       unlocked(1),
       press("PlayButton"),
       0.5f,
       {},
       "Menu",
       "MenuNoShake",
       "EndMenuCamera_Dummy",
       {"FadeOutMenu"},
       {"Interface/Select", "Interface/StartGame", "Weapons/FiftyCaliberFire", "Effects/JetPackIgnition"},
       {}},
      {"and the game starts a second later",
       unlocked(1),
       press("PlayButton"),
       1.1f,
       {"GamePanel"},
       "Level",
       "MenuNoShake",
       "EndMenuCamera_Dummy",
       {"FadeInGame"},
       {"Interface/Select", "Interface/StartGame", "Weapons/FiftyCaliberFire", "Effects/JetPackIgnition",
        "Misc/AmbientTraffic", "Interface/GetReadyJingle"},
       {"level StartLevel"}},
      {"play with more missions opens mission select",
       unlocked(3),
       press("PlayButton"),
       1.6f,
       {"MissionSelectPanel"},
       "Menu",
       "MenuNoShake",
       "MissionSelectCamera_Dummy",
       {},
       {"Interface/Select", "Interface/StartGame", "Weapons/FiftyCaliberFire", "Effects/JetPackIgnition",
        "Interface/Respawn"},
       {}},
      {"credits open at their anchor",
       nullptr,
       press("CreditsButton"),
       1.6f,
       {"CreditsPanel"},
       "Menu",
       "MenuNoShake",
       "CreditsCamera_Dummy",
       {},
       {"Interface/GadgetBulletTime", "Interface/Select", "Interface/Respawn"},
       {}},
      {"back from the shop",
       nullptr,
       [](InterfaceScript& s) {
         // Both presses fall in the same frame, so the shop is left before it has had time to
         // show. The sounds still come in the order of the presses.
         s.OnButton("ShopButton");
         s.OnButton("ShopBackButton");
       },
       0.1f,
       {"MenuPanel", "OptionsPanel"},
       "Menu",
       "Instant",
       "MenuCamera_Dummy",
       {"FadeInBack"},
       {"Interface/GadgetBulletTime", "Interface/Select", "Interface/Back"},
       {}},
      {"pause",
       level,
       pause,
       0.1f,
       {"PausePanel", "OptionsPanel"},
       "Level",
       "Pause",
       "",
       {"FadeInGame"},
       {"Interface/Pause"},
       {"level StartLevel", "level PauseGame"}},
      {"resume",
       level,
       [pause](InterfaceScript& s) {
         // Resume needs a paused level, so the pause comes first, and the trace must hold both
         // calls in that order.
         pause(s);
         s.OnButton("PauseResumeButton");
       },
       0.1f,
       {"GamePanel"},
       "Level",
       "Default",
       "",
       {"FadeInGame"},
       {"Interface/Pause", "Interface/UnPause"},
       {"level StartLevel", "level PauseGame", "level UnPauseGame"}},
      {"quit asks first",
       level,
       [pause](InterfaceScript& s) {
         // Quit on its own does not reach the level: the trace still ends with PauseGame and the
         // question is on screen.
         pause(s);
         s.OnButton("PauseQuitButton");
       },
       0.1f,
       {"ConfirmationPanel"},
       "Level",
       "Pause",
       "",
       {"FadeInGame"},
       {"Interface/Pause", "Interface/Back"},
       {"level StartLevel", "level PauseGame"}},
      {"yes leaves for the menu",
       level,
       [pause](InterfaceScript& s) {
         // The answer is what adds QuitGame. Each of the three steps leaves one sound, so the list
         // also shows their order.
         pause(s);
         s.OnButton("PauseQuitButton");
         s.OnButton("ConfirmationYesButton");
       },
       1.0f,
       {},
       "Menu",
       "GorvakSky",
       "",
       {"FadeOutGame"},
       {"Interface/Pause", "Interface/Back", "Interface/Quit"},
       {"level StartLevel", "level PauseGame", "level QuitGame"}},
      {"retry from pause",
       level,
       [pause](InterfaceScript& s) {
         // Unlike quit, retry asks nothing: RetryGame is called straight away, and the mode stays
         // Level so that the game starts again.
         pause(s);
         s.OnButton("RetryButton");
       },
       1.0f,
       {},
       "Level",
       "GorvakSky",
       "",
       {"FadeOutGame"},
       {"Interface/Pause", "Interface/Retry"},
       {"level StartLevel", "level PauseGame", "level RetryGame"}},
      {"game over after two seconds",
       level,
       [](InterfaceScript& s) { s.GameOver(); },
       2.1f,
       {"GameOverPanel"},
       "Level",
       "GorvakGameOver",
       "",
       {},
       // The panel's own sound as it shows.
       {"Interface/DeathJingle", "Interface/GameOver"},
       {"level StartLevel"}},
      {"results after two seconds",
       level,
       [](InterfaceScript& s) { s.Results(); },
       2.1f,
       {"ResultsPanel"},
       "Level",
       "GorvakResults",
       "",
       {},
       {"Interface/VictoryJingle", "Interface/Results"},
       {"level StartLevel"}},
      {"continue reloads for the next mission",
       level,
       [](InterfaceScript& s) {
         // Continue comes right after Results, ahead of the two seconds the panel takes. At 1.0 s
         // neither the panel nor its own sound, Interface/Results, has appeared. The level is quit
         // but the mode stays Level, which sets this apart from quitting to the menu.
         s.Results();
         s.OnButton("ContinueButton");
       },
       1.0f,
       {},
       "Level",
       "",
       "",
       {"FadeOutGame"},
       {"Interface/VictoryJingle", "Interface/Select", "Interface/StartGame"},
       {"level StartLevel", "level QuitGame"}},
      {"the end-game button opens the menu on the end panel",
       level,
       press("EndGameButton"),
       1.0f,
       {},
       "Menu",
       "GorvakSky",
       "",
       {"FadeOutGame"},
       {"Interface/Select"},
       {"level StartLevel", "level QuitGame"}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has run SetUp once already, so a row first takes that down and then
    // starts fresh. Without this, the globals and the trace of one row would carry over into the
    // next.
    TearDown();
    SetUp();
    // This has to fall between SetUp and Build: after the reset, so that it is not undone, and
    // before the scene reads the values.
    if (c.before) c.before();
    LogCapture log;
    InterfaceScript& s = *Build();
    // The scene's start settles (the HUD's introduction has begun); an
    // event's sounds are those after it.
    Frames(3);
    // The number of log lines so far marks where the event's sounds begin. Rows without an event
    // use 0 and so keep the start's own sounds, as the retry row needs for its jingle.
    const std::size_t settled = c.to ? log.Lines().size() : 0;
    if (c.to) c.to(s);
    Seconds(c.seconds);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Data::Get().scene, c.mode);
    if (!c.camera.empty()) {
      EXPECT_EQ(CameraSetting(), c.camera);
    }
    if (!c.anchor.empty()) {
      EXPECT_EQ(CameraTarget(), c.anchor);
    }
    EXPECT_EQ(Fades(), c.fades);
    EXPECT_EQ(Sounds(log, settled), c.sounds);
    EXPECT_EQ(trace_, c.trace);
  }
}

TEST_F(ScreenFlowTest, TheMenuStartShowsTheSceneryAndTheGameHidesIt) {
  InterfaceScript& s = *Build();
  Frames(1);
  // The plain search may miss an object that is switched off, and the second look comes after the
  // scenery has been hidden.
  EXPECT_TRUE(world().FindIncludingInactive("MenuObjects")->activeSelf());
  s.StartGame();
  // No frame runs in between: StartGame itself must have hidden the scenery and changed the mode.
  EXPECT_FALSE(world().FindIncludingInactive("MenuObjects")->activeSelf());
  EXPECT_EQ(Data::Get().scene, "Level");
}

TEST_F(ScreenFlowTest, AStaleFadeEndSparesALaterFade) {
  InterfaceScript& s = *Build();
  Frames(1);
  // The menu's fade-in lasts 1 s; a flash started half-way must outlive it.
  Seconds(0.5f);
  // The timeline in seconds: the menu's fade runs from 0 to 1.0 and this one from 0.5 to 1.5. The
  // look at 1.2 falls after the first end and before the second, and the look at 1.8 after both.
  // An end that hid whatever fade is showing would fail at 1.2.
  s.Fade("FadeOutMenu");
  Seconds(0.7f);
  EXPECT_EQ(Fades(), Strings{"FadeOutMenu"}) << "the first fade's end came and went";
  Seconds(0.6f);
  EXPECT_EQ(Fades(), Strings{}) << "its own end hides it";
  LogCapture log;
  // An unknown name is logged and leaves the screen as it was.
  s.Fade("NoSuchFade");
  EXPECT_TRUE(log.Contains("Fade FadeObject not found!"));
  EXPECT_EQ(Fades(), Strings{});
}

TEST_F(ScreenFlowTest, APanelThatIsNotThereIsNamedOnceAndSkipped) {
  // Without a StartUp object the interface would switch itself off, as a later test shows, and
  // would not look for its panels.
  world().KeepAcrossLoads(Make("StartUp"));
  GameObject* root = Make("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  // Pause is the one panel placed below the root, so the remaining lookups have to fail.
  Template("Prefabs/Interface/PausePanel", root);
  LogCapture log;
  // Added last, because the panels are looked up as the component is added. The errors are checked
  // below without a frame in between.
  InterfaceScript* s = root->AddComponent<InterfaceScript>();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[InterfaceScript] menuPanel = MenuPanel: no such object below Interface; that panel is "
                           "skipped"));
  // The exact count shows that each missing panel is reported once and that the one present is not
  // reported.
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(InterfaceScript::kPanelCount) - 1);
  EXPECT_NE(s->panel(InterfaceScript::Panel::Pause), nullptr);
  EXPECT_EQ(s->panel(InterfaceScript::Panel::Menu), nullptr);
  // The flow goes on without the missing ones.
  Frames(2);
  // Nothing is checked after this. The test passes if the press and the frames get by without a
  // menu panel.
  s->OnButton("PlayButton");
  Frames(2);
}

TEST_F(ScreenFlowTest, WithoutStartUpTheInterfaceSwitchesItselfOff) {
  GameObject* root = Make("Interface");
  LogCapture log;
  // No StartUp object exists here. The component gives up while being added: its object goes off
  // and the shared handle stays empty, so other scripts do not find a dead interface.
  root->AddComponent<InterfaceScript>();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[InterfaceScript] Deactivating InterfaceScript."));
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(Scripts::Get().interfaceScript);
}

}  // namespace
}  // namespace gorvak::test

namespace gorvak::test {
namespace {

TEST_F(ScreenFlowTest, AnAchievementPopsUpWithItsTextsIconAndSound) {
  InterfaceScript& s = *Build();
  Frames(3);
  // Made after the start has settled, so the sounds read below are those of the achievement alone.
  LogCapture log;
  s.DisplayAchievement(3);
  GameObject* popUp = world().Find("Interface/AchievementPanel/Achievement");
  ASSERT_NE(popUp, nullptr);
  EXPECT_TRUE(popUp->activeInHierarchy());
  const auto text = [popUp](const char* child) { return popUp->Find(child)->GetComponent<Text>()->text; };
  EXPECT_EQ(text("Header"), KLocalization::Get("Achievement3HeaderText"));
  EXPECT_EQ(text("Description"), KLocalization::Get("Achievement3DescriptionText"));
  EXPECT_EQ(text("Progress"), KLocalization::Get("AchievementUnlockedText"));
  // Guards the comparisons above. If a missing text came back as its own key, both sides would
  // match without there being a translation.
  EXPECT_NE(text("Header"), "Achievement3HeaderText") << "the language has the key";
  const UiImage* icon = popUp->Find("Icon")->GetComponent<UiImage>();
  // Checked first, so that the next line cannot pass by comparing two missing sprites.
  ASSERT_TRUE(icon->sprite);
  EXPECT_EQ(icon->sprite, AtlasManager::Get().gorvak2AchievementsAtlas->Get("Achievement3"));
  EXPECT_EQ(Sounds(log), std::vector<std::string>{"Interface/Achievement"});
  // Its own tweens play it out: shown, then faded to nothing.
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(popUp->GetComponent<UiImage>()->color().a, 0.0f);
}

}  // namespace
}  // namespace gorvak::test
