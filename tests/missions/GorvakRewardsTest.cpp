// Rewards and bought items handed to the game's own hero: what he takes now,
// and what he refuses, with a warning, until he carries it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PickUpFixture.h"
#include "characters/Gorvak.h"
#include "data/GameData.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

// Hands rewards and bought shop items to a real Gorvak component and checks his record, the
// announcements and the logged warnings. AddGorvak creates him and enters him in Scripts, so it
// comes before any reward; Reward then goes through PickUpManager by type name. Shop items take
// another way, from the bought list in GameData through ShopItemManager.
class GorvakRewardsTest : public PickUpFixture {
 protected:
  Gorvak* AddGorvak() {
    Gorvak* hero = world().CreateObject("Gorvak")->AddComponent<Gorvak>();
    Scripts::Get().gorvak = hero;
    return hero;
  }
  // The value defaults to 0 for kinds whose type name is enough, such as health; the recorder
  // shows it after the name, as in "HealthSmall 0".
  void Reward(const char* type, std::int32_t value = 0) {
    PickUpData data;
    data.value = value;
    PickUpManager::Get().PickUpReward(type, data);
  }
};

TEST_F(GorvakRewardsTest, HealthGoesToHisOwnRecord) {
  Gorvak* hero = AddGorvak();
  AnnouncementRecorder* hud = AddHud();
  hero->characterData->health = 50.0f;
  Reward("HealthSmall");
  EXPECT_FLOAT_EQ(hero->characterData->health, 60.0f);
  // A small pack adds 10, as 50 to 60 has just shown; from 95 that would make 105, so the result
  // of 100 proves the cap.
  hero->characterData->health = 95.0f;
  Reward("HealthSmall");
  EXPECT_FLOAT_EQ(hero->characterData->health, 100.0f);
  hero->characterData->health = 5.0f;
  Reward("HealthBig");
  EXPECT_FLOAT_EQ(hero->characterData->health, hero->characterData->maxHealth);
  EXPECT_EQ(hud->announced, (std::vector<std::string>{"HealthSmall 0", "HealthSmall 0", "HealthBig 0"}));
}

TEST_F(GorvakRewardsTest, WhatHeCannotCarryYetIsRefusedWithAWarning) {
  AddGorvak();
  AnnouncementRecorder* hud = AddHud();
  // The capture has to exist before the rewards are handed out, as the warnings are logged during
  // those calls.
  LogCapture log;
  Reward("Weapon", 50);
  Reward("Explosive", 25);
  Reward("Gadget", 100);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "5 grenades are not given"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no gadgets yet"));
  // No weapon is offered beyond the pistol, so the crate gives nothing.
  EXPECT_EQ(hud->announced.front(), "Weapon 50");
  // Three rewards, three announcements: a refusal shows in the log but does not keep the pick-up
  // from being announced.
  EXPECT_EQ(hud->announced.size(), 3u);
}

TEST_F(GorvakRewardsTest, BoughtInvulnerabilityAndTheShotgun) {
  Gorvak* hero = AddGorvak();
  // The list has to be filled before InitializeShopItems, which is the call that applies it. One
  // item takes effect and the other is refused, so a refusal does not undo its neighbour.
  GameData::Get().boughtShopItems = {"ShopItem4", "ShopItem13"};
  LogCapture log;
  ShopItemManager::Get().InitializeShopItems();
  EXPECT_TRUE(hero->characterData->godMode);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remington is not given"));
}

}  // namespace
}  // namespace gorvak::test
