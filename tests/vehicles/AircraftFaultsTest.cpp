// What an aircraft does with broken content: a missing flash template is
// named once and the guns fire from its anchor, the pilot still gets in;
// a template without the parts its family flies with builds nothing.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "AircraftFixture.h"
#include "platform/core/Log.h"
#include "vehicles/Helicopter.h"

namespace gorvak::test {
namespace {

using CONTROLLER = VehicleManager::CONTROLLER;

// Builds gunships from shared data that was altered first, then looks at the placement, the log
// and the shots fired. Each test swaps an entry with WithEntry, starts a LogCapture and only then
// places the aircraft, so that the build uses the changed entry and its messages are caught. The
// fixture supplies the engine, the ground and the hero.
class AircraftFaultsTest : public AircraftFixture {};

// Only the exact level counts, so an error with the same text is not taken for a warning, and a
// line holding the fragment twice counts once.
int CountLines(const LogCapture& log, LogLevel level, std::string_view fragment) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const LogCapture::Line& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  }));
}

TEST_F(AircraftFaultsTest, AMissingFlashIsNamedOnceTheGunsFireFromTheAnchorAndThePilotStillGetsIn) {
  // WithEntry replaces the whole line, so the settings that stay the same are repeated too; the
  // key is the text before the first space.
  WithEntry("HelicopterSettings",
            "Helicopter [#idleToAimRange:90.0,#aimSpeed:1.2,#aimToFireAngle:30.0,#rof:0.12,"
            "#projectile:HelicopterBullet,#muzzleFlash:NoSuchFlash,#sound:Weapons/FiftyCaliberFire]");
  PlaceHero(glm::vec3(0.0f, 0.0f, -300.0f));
  LogCapture log;
  Helicopter* first = Place<Helicopter>("Helicopter", CONTROLLER::Empty, glm::vec3(0.0f, 0.0f, 0.0f));
  Helicopter* second = Place<Helicopter>("Helicopter", CONTROLLER::Empty, glm::vec3(30.0f, 0.0f, 0.0f));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Two helicopters lack the same flash, yet one warning is expected, not one for each.
  EXPECT_EQ(CountLines(log, LogLevel::Warning, "Prefabs/Effects/NoSuchFlash_Prefab"), 1);
  EXPECT_EQ(first->helicopterData.muzzleFlash1->name(), "HelicopterMuzzleFlash1") << "the anchor stands in";
  Run(3);
  ASSERT_TRUE(first->EnterVehicle(CONTROLLER::User, &hero()));
  EXPECT_TRUE(first->inUse());
  EXPECT_EQ(first->ControllerType(), "User");
  Run(1);
  Input::Virtual()->PressButton("Fire1");
  Run(1);
  // The button stays down, but one frame is 1/60 s, about 0.017 s, far less than the rof of 0.12,
  // so a second shot is not yet due.
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AircraftFaultsTest, AGunshipWhoseTemplateLacksItsPartsIsNotBuiltAndLeavesNothingBehind) {
  // A Hind flown over the attack helicopter's body has no "ApacheGuns".
  WithEntry("Vehicles",
            "Hind [#type:Helicopter,#prefab:Apache,#typeSetting:Hind,#cameraSetting:Hind,#mass:11000,#health:300.0,"
            "#score:3000,#impact:RicochetMetal,#explosion:DefaultMedium,#dynamic:true,#lifeTime:20.0,#spawners:[],"
            "#pickUps:[HealthBig]]");
  LogCapture log;
  const std::size_t roots = world().roots().size();
  SpawnData spawn;
  // Place() expects the result Placed and would fail the test, so the manager is called directly.
  const VehiclePlacement placement = VehicleManager::Get().AddVehicle("Hind", CONTROLLER::AI, spawn, false);
  EXPECT_NE(placement.result, PlacementResult::Placed);
  EXPECT_FALSE(placement.vehicle);
  EXPECT_TRUE(VehicleManager::Get().vehicles.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Apache/ApacheGuns")) << "the missing part is named";
  Run(2);
  const GameObject* holder = VehicleManager::Get().vehicleHolder.get();
  EXPECT_TRUE(!holder || holder->children().empty()) << "no half-built copy";
  // One new root object is accepted; a second would count as something left behind.
  EXPECT_LE(world().roots().size(), roots + 1);
}

}  // namespace
}  // namespace gorvak::test
