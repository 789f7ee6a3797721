/*
 * Tests the mode that puts one named figure in a world and plays through its states. The command
 * line only yields the figure's name; StartFigureViewer takes that name, and the tests then find
 * the object called name plus "_Prefab" and read what its FigureViewer is showing. Nothing moves
 * on until the engine is stepped.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/animation/FigureViewer.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

TEST(FigureViewerTest, TheCommandLineNamesTheFigure) {
  const CommandLineResult r = ParseCommandLine({"--view-figure", "EnemySwat"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.viewFigure, "EnemySwat");
  // The flag as the last argument has no value to take, so parsing reports an error; an empty
  // error string means success.
  EXPECT_EQ(ParseCommandLine({"--view-figure"}).error, "--view-figure needs a value (TYPE)");
}

TEST(FigureViewerTest, ItHoldsEachStateInTurnAndComesRound) {
  LogCapture log;
  Engine engine(EngineSettings{});
  StartFigureViewer(engine.world(), "EnemySoldier");
  FigureViewer* viewer = engine.world().Find("EnemySoldier_Prefab")->GetComponent<FigureViewer>();
  std::set<std::string> seen;
  // 2400 headless frames of 1/60 s make 40 s of game time. The set drops repeats, so states may
  // come round more than once.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    engine.Step();
    seen.insert(viewer->showing());
  }
  // Every state of the enemies' body layer, the deaths among them.
  for (const char* state : {"Move", "Jump", "Land", "Hit1", "Hit4", "Death1", "Death4"}) {
    EXPECT_TRUE(seen.contains(state)) << state;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[FigureViewer] EnemySoldier_Prefab: Death2"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(FigureViewerTest, AnAnimatorTakenAwayStopsTheShowQuietly) {
  LogCapture log;
  Engine engine(EngineSettings{});
  StartFigureViewer(engine.world(), "EnemySoldier");
  GameObject* figure = engine.world().Find("EnemySoldier_Prefab");
  engine.Step();
  const std::string shown = figure->GetComponent<FigureViewer>()->showing();
  // Only the component goes; the figure and its viewer stay. The name was copied before this, so
  // it can be compared after another 600 frames, or 10 s.
  engine.world().Destroy(figure->GetComponent<Animator>());
  for (int frame = 0; frame < 60 * 10; ++frame) engine.Step();
  EXPECT_EQ(figure->GetComponent<FigureViewer>()->showing(), shown) << "nothing more to show";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(FigureViewerTest, AMissingFigureIsNamed) {
  Engine engine(EngineSettings{});
  try {
    StartFigureViewer(engine.world(), "Nobody");
    FAIL() << "no figure file, no viewer";
  } catch (const TextError& e) {
    EXPECT_NE(std::string(e.what()).find("Figures/Nobody.figure: cannot be read"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace gorvak::test
