// The state report a run writes when it ends (--state-out).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "platform/core/Paths.h"
#include "startup/GameState.h"
#include "startup/StateReport.h"

namespace gorvak::test {
namespace {

// Two fields set by hand are enough to build a report, with no data loaded and no mission begun.
TEST(StateReport, BeforeSetUpThereIsNoMissionAndNothingIsMadeUp) {
  const GameState game;
  GameData::Get().cash = 250;
  GameData::Get().boughtShopItems = {"ShopItem3"};
  const nlohmann::ordered_json state = StateReport::Build();
  EXPECT_EQ(state["missionState"], "None");
  EXPECT_TRUE(state["mission"].is_null());
  EXPECT_TRUE(state["hero"].is_null());
  EXPECT_EQ(state["score"], 0);
  EXPECT_EQ(state["cash"], 250);
  EXPECT_EQ(state["boughtShopItems"], nlohmann::ordered_json::array({"ShopItem3"}));
  // Mission and hero are null, yet the collections keep their kind, an empty array and an empty
  // object, so a reader can loop over them without a null check.
  EXPECT_TRUE(state["pickups"].is_array() && state["pickups"].empty());
  EXPECT_TRUE(state["targetProgress"].is_object() && state["targetProgress"].empty());
}

TEST(StateReport, MedalsShowTheirProgressTargetAndWhetherObtained) {
  const GameState game;
  // The second text defines just two medals, with targets 1 and 500. The others must stay
  // undefined, because the last check needs a medal without data.
  Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                         "Medals_Begin\nMedal1 [#Data:1]\nMedal6 [#Data:500]\nMedals_End\n");
  GameData::Get().Start();
  EXPECT_TRUE(StateReport::Build()["medals"].empty());  // no medals manager yet
  MedalsManager::Install();
  MedalsBaseManager::SetProgress(1, 1);
  MedalsBaseManager::SetProgress(6, 10);
  const nlohmann::ordered_json medals = StateReport::Build()["medals"];
  // Ten rows appear although the data defines two, so a medal without data still gets its row.
  ASSERT_EQ(medals.size(), 10u);
  // Progress 1 of 1 counts as obtained, 10 of 500 does not. Comparing ordered_json objects also
  // compares the order of their keys.
  EXPECT_EQ(medals["Medal1"], (nlohmann::ordered_json{{"progress", 1}, {"target", 1}, {"obtained", true}}));
  EXPECT_EQ(medals["Medal6"], (nlohmann::ordered_json{{"progress", 10}, {"target", 500}, {"obtained", false}}));
  // A medal the data lacks says why instead of stopping the report.
  EXPECT_TRUE(medals["Medal2"].contains("error"));
}

TEST(StateReport, ItIsWrittenWholeThroughARenameOrNotAtAll) {
  const GameState game;
  TestTempDir dir("state-report");
  const std::filesystem::path path = dir.path() / "s.json";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // Write has to replace it.
  std::ofstream(path) << "old";
  std::string error;
  ASSERT_TRUE(StateReport::Write(path.string(), error)) << error;
  std::ifstream in(path);
  const auto state = nlohmann::ordered_json::parse(in);
  // ordered_json keeps the keys in file order, so begin() is the first key written; plain json
  // would sort them.
  EXPECT_EQ(state.begin().key(), "scene");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"s.json"}) << "no temporary stays behind";

  // A parent folder that does not exist makes the write fail, and the reason comes back through
  // the error string.
  EXPECT_FALSE(StateReport::Write((dir.path() / "missing" / "s.json").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(StateReport::Write(dir.path().string(), error)) << "a folder is no file";
}

}  // namespace
}  // namespace gorvak::test
