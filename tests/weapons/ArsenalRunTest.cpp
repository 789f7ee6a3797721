// The hero's whole arsenal on the built game, as a player meets it: mission
// 1 of the assets copy ARSENAL (fixture/make-arsenal.sh) played by the
// script fixture/arsenal.txt. Pistol, shotgun and rifle fire at the suits,
// a grenade lands among three of them and a rocket goes after the rest;
// every shot spends its round, every kill is counted and scored, and nothing
// of the shots is left behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../main/GameRun.h"
#include "TestTempDir.h"
#include "support/FixtureRun.h"

namespace gorvak::test {
namespace {

// The streak awards the HUD announced in a run's log, at their "PickUps"
// values.
int StreakAwards(const std::string& log) {
  static const std::map<std::string, int> kAwards = {{"OneKill", 25},    {"DoubleKill", 100}, {"TripleKill", 250},
                                                     {"MultiKill", 500}, {"UltraKill", 1000}, {"GodLikeKill", 2500}};
  int total = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const std::string marker = "[GamePanel] PickUp ";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    const auto award = kAwards.find(line.substr(at + marker.size()));
    if (award != kAwards.end()) total += award->second;
  }
  return total;
}

TEST(ArsenalRun, EveryWeaponSpendsItsRoundsEveryKillCountsAndNothingOfTheShotsIsLeft) {
  FixtureRun run("arsenal-run", "make-arsenal.sh", "ARSENAL",
                 {"--mission", "1", "--seed", "3", "--input-script", FixtureRun::Fixture("arsenal.txt")});
  ASSERT_TRUE(run.MakeCopy());
  const auto killsOf = [](const nlohmann::json& state) { return state["targetProgress"].value("EnemySuit", 0); };

  // The pistol's shots end by frame 300; the grenade flies at 880 and the
  // rocket only at 1080, so what dies between 880 and 1060 is the grenade's.
  EXPECT_GE(killsOf(run.RunTo(300)), 1) << "the pistol killed nobody";
  const int beforeGrenade = killsOf(run.RunTo(880));
  const nlohmann::json afterGrenade = run.RunTo(1060);
  EXPECT_EQ(afterGrenade["hero"]["grenades"], 4);
  EXPECT_EQ(killsOf(afterGrenade) - beforeGrenade, 3) << "the grenade should land among three suits";

  const nlohmann::json s = run.RunTo(1800);
  ASSERT_FALSE(HasFatalFailure());

  ASSERT_TRUE(s["hero"].is_object()) << s.dump(2);
  const nlohmann::json& hero = s["hero"];
  EXPECT_FALSE(hero["dead"].get<bool>());
  // The bought weapons were handed out; the pistol never runs dry, each
  // shot of the others spent one round: two of the shotgun (0.9 s apart in
  // a one-second hold), nine of the rifle (0.1 s apart), one rocket, one
  // grenade.
  EXPECT_EQ(hero["weapons"], nlohmann::json({{"DesertEagle", 12}, {"Remington", 22}, {"AK47", 141}, {"Rpg", 5}}));
  EXPECT_EQ(hero["weapon"], "Rpg");
  EXPECT_EQ(hero["grenades"], 4);

  // The whole squad of eight is killed, each counted and scored (100 each),
  // and the HUD pays the streaks it announced on top, each once: which ones
  // depends on how the kills fall in time, not on the weapons.
  const int kills = killsOf(s);
  EXPECT_EQ(kills, 8) << s.dump(2);
  EXPECT_EQ(s["score"].get<int>(), 100 * kills + StreakAwards(run.lastLog())) << run.lastLog();
  EXPECT_EQ(s["targetsLeft"].get<int>(), 10 - kills);
  EXPECT_EQ(s["missionState"], "InProgress");

  // Nothing flies any more and every pooled copy is back.
  EXPECT_EQ(s["projectiles"], 0);
  ASSERT_TRUE(s["pools"].is_object());
  for (const std::string pool : {"DefaultBullet", "Grenade", "RpgRocket"})
    EXPECT_TRUE(s["pools"].contains(pool)) << pool;
  for (const auto& [name, pool] : s["pools"].items()) EXPECT_EQ(pool["used"], 0) << name;
}

}  // namespace
}  // namespace gorvak::test
