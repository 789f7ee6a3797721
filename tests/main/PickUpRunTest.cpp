// The built game on one fresh profile: the hero walks through a row of
// pickups and completes the mission, buys a shop item with scripted cash,
// and the next start finds the purchase and the medals as they were left.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TestTempDir.h"
#include "support/RunOutput.h"

namespace gorvak::test {
namespace {

// The five pickups lie 2 m apart ahead of him (he starts facing -x along
// the square); W held for 2.5 s walks him through all of them and some 20 m
// beyond, as nothing stands in his way there. Ten suits then end the
// mission.
std::string RowEvents() {
  std::string text =
      "1 pickup Weapon 0 0 2\n1 pickup Explosive 0 0 4\n1 pickup Gadget 0 0 6\n1 pickup CashBig 0 0 8\n"
      "1 pickup Gold 0 0 10\n10 key-down W\n160 key-up W\n";
  for (int i = 0; i < 10; ++i) text += std::to_string(300 + 10 * i) + " target EnemySuit 100\n";
  return text;
}

std::vector<std::string> Collected(const std::string& log) {
  std::vector<std::string> names;
  const std::string mark = "[PickUp] ";
  for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
    const std::size_t end = log.find(" collected", at);
    if (end != std::string::npos && log.find('\n', at) > end)
      names.push_back(log.substr(at + mark.size(), end - at - mark.size()));
  }
  return names;
}

TEST(PickUpRun, TheHeroCollectsARowBuysAnItemAndTheNextStartKeepsBoth) {
  TestTempDir dir("pickup-run");
  const std::string profile = (dir.path() / "P").string();
  WriteTestFile(dir.path() / "row.txt", RowEvents());
  WriteTestFile(dir.path() / "buy.txt", "5 cash 20000\n10 buy ShopItem13\n20 abort\n");

  const RunResult row =
      RunGame({"--headless", "--profile", profile, "--mission", "1", "--events", (dir.path() / "row.txt").string(),
               "--frames", "1500", "--state-out", (dir.path() / "s1.json").string()},
              dir.path() / "row.log");
  ASSERT_EQ(row.code, 0) << row.stderrText;
  EXPECT_EQ(Collected(row.stderrText), (std::vector<std::string>{"Weapon", "Explosive", "Gadget", "CashBig", "Gold"}))
      << row.stderrText;
  const nlohmann::json s1 = ReadState(dir.path() / "s1.json");
  EXPECT_EQ(s1["missionState"], "Completed");
  EXPECT_EQ(s1["pickups"], nlohmann::json::array());
  EXPECT_EQ(s1["medals"]["Medal1"]["obtained"], true);
  EXPECT_EQ(s1["medals"]["Medal6"]["progress"], 10);
  EXPECT_EQ(s1["medals"]["Medal9"]["progress"], 1);
  // A second weapon in hand, the grenades of the pickup on top of his five,
  // and a gadget.
  const nlohmann::json& hero = s1["hero"];
  ASSERT_TRUE(hero.is_object()) << s1.dump(2);
  EXPECT_EQ(hero["weapons"].size(), 2u) << hero.dump();
  EXPECT_NE(hero["weapon"], "DesertEagle");
  EXPECT_EQ(hero["grenades"], 10);
  EXPECT_EQ(hero["gadgets"].size(), 1u) << hero.dump();
  // He stands on the line of the row, past its last pickup 10 m out.
  ASSERT_EQ(hero["position"].size(), 3u) << hero.dump();
  EXPECT_LT(hero["position"][0].get<double>(), -32.0 - 10.0) << hero.dump();
  EXPECT_NEAR(hero["position"][2].get<double>(), -48.0, 0.1) << hero.dump();
  // The wallet holds the CashBig and the Gold, booked once by the HUD, and
  // the kills' score when the gadget he picked up turns them into cash.
  bool cashForKills = false;
  for (const nlohmann::json& gadget : hero["gadgets"]) cashForKills = cashForKills || gadget == "CashForKills";
  EXPECT_EQ(s1["cash"], 400 + 500 + (cashForKills ? 10 * 100 : 0)) << hero.dump();

  const RunResult buy =
      RunGame({"--headless", "--profile", profile, "--mission", "1", "--events", (dir.path() / "buy.txt").string(),
               "--frames", "60", "--state-out", (dir.path() / "s2.json").string()},
              dir.path() / "buy.log");
  ASSERT_EQ(buy.code, 0) << buy.stderrText;
  const nlohmann::json s2 = ReadState(dir.path() / "s2.json");
  EXPECT_EQ(s2["boughtShopItems"], nlohmann::json::array({"ShopItem13"}));
  EXPECT_EQ(s2["cash"].get<int>(), s1["cash"].get<int>() + 20000 - 5000);

  const RunResult again = RunGame({"--headless", "--profile", profile, "--mission", "1", "--frames", "600",
                                   "--state-out", (dir.path() / "s3.json").string()},
                                  dir.path() / "again.log");
  ASSERT_EQ(again.code, 0) << again.stderrText;
  const nlohmann::json s3 = ReadState(dir.path() / "s3.json");
  EXPECT_EQ(s3["boughtShopItems"], nlohmann::json::array({"ShopItem13"}));
  EXPECT_EQ(s3["cash"], s2["cash"]);
  EXPECT_EQ(s3["medals"], s2["medals"]);
  EXPECT_EQ(s3["medals"]["Medal1"], s1["medals"]["Medal1"]);
  EXPECT_EQ(s3["medals"]["Medal6"], s1["medals"]["Medal6"]);
  // The bought shotgun is handed out at set-up, into his hand.
  EXPECT_EQ(s3["hero"]["weapon"], "Remington") << s3.dump(2);
}

}  // namespace
}  // namespace gorvak::test
