// The hero at the controls of a tank, the heavy tank and the turrets: where
// the guns point, when they fire and at what, and that he always gets out
// and leaves nothing humming.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "ArmourFixture.h"
#include "DamageCounter.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/input/InputConfig.h"
#include "platform/input/KeyboardMouse.h"
#include "vehicles/MammothTank.h"
#include "vehicles/MammothTankUserController.h"
#include "vehicles/Tank.h"
#include "vehicles/Turret.h"
#include "weapons/Damageable.h"
#include "weapons/Missile.h"
#include "weapons/Shell.h"

namespace gorvak::test {
namespace {

using CONTROLLER = VehicleManager::CONTROLLER;

float ElevationDegrees(const glm::vec3& aForward) {
  return glm::degrees(std::asin(std::clamp(aForward.y, -1.0f, 1.0f)));
}

class ArmourPlayer : public ArmourFixture {
 protected:
  Tank& DriveTank(const glm::vec3& aAt = glm::vec3(0.0f, 0.5f, 0.0f)) {
    Vehicle* vehicle = Armour("Tank", CONTROLLER::Empty, aAt);
    EXPECT_NE(vehicle, nullptr);
    Run(30);  // it settles on its wheels
    hero_ = Drive(*vehicle);
    return *dynamic_cast<Tank*>(vehicle);
  }
  ArmourHero* hero_ = nullptr;
};

// Looking at the sky the ray meets nothing: the barrel aims 1000 m along the
// view and stops at 20 degrees up. Looking through his own hull at the
// ground under it, it aims 1000 m along the view too.
TEST_F(ArmourPlayer, TheTanksBarrelAimsAlongTheViewWhenTheRayFindsNothingOfTheWorld) {
  Tank& tank = DriveTank();
  const glm::vec3 centre = tank.transform().position();
  GameObject* camera = Camera(centre + glm::vec3(0.0f, 3.0f, -6.0f), centre + glm::vec3(0.0f, 60.0f, 40.0f));
  Run(2);
  const Transform& barrel = tank.tankData->barrel->transform();
  EXPECT_NEAR(ElevationDegrees(barrel.forward()), 20.0f, 0.5f) << "it stops at 20 degrees";
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(barrel.forward().x, 0, barrel.forward().z)), glm::vec3(0, 0, 1)), 0.99f);

  camera->transform().SetPosition(centre + glm::vec3(0.0f, 6.0f, -6.0f));
  camera->transform().LookAt(centre + glm::vec3(0.0f, 0.0f, 0.5f));  // the ground below his hull
  Run(2);
  const glm::vec3 far = camera->transform().position() + camera->transform().forward() * 1000.0f;
  EXPECT_GT(glm::dot(barrel.forward(), glm::normalize(far - barrel.position())), 0.999f)
      << "it aims 1000 m along the view, not at its own footprint";
}

// Letting go reloads at once: five taps in ten frames are five shots, one
// press held for a second is one.
TEST_F(ArmourPlayer, TappingTheTanksTriggerBeatsItsReloadHoldingItDoesNot) {
  Tank& tank = DriveTank();
  const glm::vec3 centre = tank.transform().position();
  Camera(centre + glm::vec3(0.0f, 3.0f, -8.0f), centre + glm::vec3(0.0f, 1.0f, 60.0f));
  const int before = Shots();
  for (int tap = 0; tap < 5; ++tap) {
    Buttons().PressButton("Fire1");
    Run(1);
    Buttons().ReleaseButton("Fire1");
    Run(1);
  }
  EXPECT_EQ(Shots() - before, 5);
  Buttons().PressButton("Fire1");
  Run(60);
  Buttons().ReleaseButton("Fire1");
  EXPECT_EQ(Shots() - before, 6);
}

// Both triggers held: the guns every 1.2 s from muzzle 2, 1, 2; the tubes
// every 0.8 s from 4, 3, 4, 3, each lobbing at the point under the view.
TEST_F(ArmourPlayer, TheHeavyTanksWeaponsFireEachAtItsOwnRateFromTheirMuzzlesInTurn) {
  Vehicle* vehicle = Armour("MammothTank", CONTROLLER::Empty, glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(vehicle, nullptr);
  Run(30);
  Drive(*vehicle);
  auto& heavy = *dynamic_cast<MammothTank*>(vehicle);
  const glm::vec3 centre = heavy.transform().position();
  Camera(centre + glm::vec3(0.0f, 4.0f, -10.0f), centre + glm::vec3(0.0f, 0.0f, 50.0f));
  std::string order;
  Buttons().PressButton("Fire1");
  Buttons().PressButton("Fire2");
  for (int frame = 0; frame < 170; ++frame) {
    const std::vector<GameObject*> was = Flying();
    Run(1);
    for (GameObject* now : Flying()) {
      if (std::find(was.begin(), was.end(), now) != was.end()) continue;
      int best = 0;
      float nearest = 1e9f;
      for (int i = 0; i < 4; ++i) {
        const float d =
            glm::distance(now->transform().position(), heavy.mammothTankData->muzzlePoints[i]->transform().position());
        if (d < nearest) {
          nearest = d;
          best = i + 1;
        }
      }
      order += std::to_string(best);
    }
  }
  Buttons().ReleaseButton("Fire1");
  Buttons().ReleaseButton("Fire2");
  std::string guns;
  std::string tubes;
  for (const char c : order) (c <= '2' ? guns : tubes) += c;
  EXPECT_EQ(guns, "212");
  EXPECT_EQ(tubes, "4343");
}

TEST_F(ArmourPlayer, AtTheSkyTheGrenadeMarkSitsAThousandMetresOutAndTheShellsGoForIt) {
  Vehicle* vehicle = Armour("MammothTank", CONTROLLER::Empty, glm::vec3(0.0f, 0.5f, 0.0f));
  ASSERT_NE(vehicle, nullptr);
  Run(30);
  Drive(*vehicle);
  const glm::vec3 centre = vehicle->transform().position();
  GameObject* camera = Camera(centre + glm::vec3(0.0f, 4.0f, -10.0f), centre + glm::vec3(0.0f, 80.0f, 60.0f));
  Run(2);
  auto* user = dynamic_cast<MammothTankUserController*>(vehicle->controller.get());
  ASSERT_NE(user, nullptr);
  GameObject* mark = user->grenadeTarget.get();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->name(), "MammothTankGrenadeTarget");
  const glm::vec3 far = camera->transform().position() + camera->transform().forward() * 1000.0f;
  EXPECT_LT(glm::distance(mark->transform().position(), far), 0.01f);
  Buttons().PressButton("Fire2");
  Run(1);
  Buttons().ReleaseButton("Fire2");
  int shells = 0;
  for (GameObject* flying : Flying()) {
    if (const Shell* shell = flying->GetComponent<Shell>()) {
      ++shells;
      EXPECT_EQ(shell->projectileData.target.get(), mark);
    }
  }
  EXPECT_EQ(shells, 1);
}

// A missile turret knows its own kind by name: aimed at another missile
// turret it launches without a target; aimed at a tank it homes on it.
TEST_F(ArmourPlayer, AMissileTurretAimedAtAnotherLaunchesWithoutATarget) {
  Vehicle* manned = Armour("MissileTurret", CONTROLLER::Empty, glm::vec3(0.0f, 0.0f, 0.0f));
  Vehicle* other = Armour("MissileTurret", CONTROLLER::Empty, glm::vec3(0.0f, 0.0f, 40.0f));
  Vehicle* tank = Armour("Tank", CONTROLLER::Empty, glm::vec3(30.0f, 0.5f, 0.0f));
  ASSERT_TRUE(manned && other && tank);
  Run(30);
  Drive(*manned);
  struct Case {
    const char* what;
    Vehicle* aimedAt;
    bool homes;
  };
  for (const Case& c : {Case{"another missile turret", other, false}, Case{"a tank", tank, true}}) {
    SCOPED_TRACE(c.what);
    const glm::vec3 at = c.aimedAt->vehicle->transform().position() + glm::vec3(0.0f, 0.8f, 0.0f);
    Camera(glm::vec3(0.0f, 3.0f, -4.0f), at);
    Run(2);
    const std::vector<GameObject*> was = Flying();
    Buttons().PressButton("Fire1");
    ASSERT_TRUE(RunUntil([&] { return Flying().size() > was.size(); }, 90));
    Buttons().ReleaseButton("Fire1");
    const Missile* missile = nullptr;
    for (GameObject* now : Flying()) {
      if (std::find(was.begin(), was.end(), now) == was.end()) missile = now->GetComponent<Missile>();
    }
    ASSERT_NE(missile, nullptr);
    const GameObject* target = missile->projectileData.target.get();
    EXPECT_EQ(target != nullptr, c.homes);
    if (c.homes) {
      EXPECT_TRUE(target->IsChildOf(c.aimedAt->gameObject()));
    }
    Run(120);
  }
}

// The gun turret's shot at the sky flies off with a fresh record: the
// close target it hit a moment before takes nothing more.
TEST_F(ArmourPlayer, AGunTurretsSkyShotRightAfterACloseHitLeavesTheEarlierTargetAlone) {
  Vehicle* turret = Armour("Turret", CONTROLLER::Empty, glm::vec3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(turret, nullptr);
  Run(2);
  Drive(*turret);
  GameObject* box = world().CreateObject("Dummy");
  box->SetLayer(GameLayers::kEnemies);
  box->transform().SetPosition(glm::vec3(0.0f, 2.0f, 5.0f));
  box->transform().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
  box->AddComponent<BoxCollider>();
  DamageCounter* dummy = box->AddComponent<DamageCounter>();
  Physics::SyncTransforms();
  GameObject* camera = Camera(glm::vec3(0.0f, 2.5f, -5.0f), glm::vec3(0.0f, 2.0f, 5.0f));
  Run(2);
  Buttons().PressButton("Fire1");
  ASSERT_TRUE(RunUntil([&] { return dummy->taken > 0.0f; }, 60)) << "the close shot hits";
  Buttons().ReleaseButton("Fire1");
  Run(2);
  const float taken = dummy->taken;
  camera->transform().LookAt(glm::vec3(0.0f, 200.0f, 40.0f));
  Run(2);  // the aim follows the view
  const int before = Shots();
  Buttons().PressButton("Fire1");
  Run(30);
  Buttons().ReleaseButton("Fire1");
  EXPECT_GT(Shots() - before, 2);
  Run(30);
  EXPECT_EQ(dummy->taken, taken) << "the sky shots went to the sky";
}

// Getting out with a drive key held and the mouse moving leaves no loop
// on; the hero stands on the turret, facing the hull's heading.
TEST_F(ArmourPlayer, LeavingATankWhileDrivingAndTurningLeavesNoLoopPlaying) {
  Tank& tank = DriveTank();
  Camera(tank.transform().position() + glm::vec3(0.0f, 3.0f, -8.0f), tank.transform().position());
  KeyboardMouse& devices = engine_->GetSystem<InputSystem>()->keyboardMouse();
  const auto moveAndStep = [&](int aFrames) {
    for (int i = 0; i < aFrames; ++i) {
      devices.MoveMouse(glm::vec2(6.0f, 0.0f), glm::vec2(640.0f, 360.0f));
      Run(1);
    }
  };
  devices.PressKey(ScancodeFromKeyName("W"));
  moveAndStep(20);
  EXPECT_EQ(Playing(tank.gameObject(), "Vehicles/TankDriving"), 1) << "the engine runs while he drives";
  EXPECT_EQ(Playing(tank.gameObject(), "Weapons/Aim"), 1) << "the motor runs while he turns";
  devices.PressKey(ScancodeFromKeyName("F"));
  moveAndStep(1);
  devices.ReleaseKey(ScancodeFromKeyName("F"));
  moveAndStep(5);
  devices.ReleaseKey(ScancodeFromKeyName("W"));
  EXPECT_FALSE(tank.inUse());
  EXPECT_EQ(tank.ControllerType(), "Empty");
  EXPECT_EQ(Playing(tank.gameObject(), "Vehicles/TankDriving"), 0);
  EXPECT_EQ(Playing(tank.gameObject(), "Weapons/Aim"), 0);
  const GameObject& hero = hero_->gameObject();
  EXPECT_TRUE(hero.activeSelf());
  const Transform& turret = tank.tankData->turret->transform();
  EXPECT_GT(hero.transform().position().y, turret.position().y + 0.9f) << "on top of the turret";
  EXPECT_LT(glm::distance(glm::vec2(hero.transform().position().x, hero.transform().position().z),
                          glm::vec2(turret.position().x, turret.position().z)),
            1.0f);
}

// Without a "mass" in its "CarSettings" entry no hull force acts: held
// throttle moves it nowhere and it only falls.
TEST_F(ArmourPlayer, ATankWithoutMassOnlyFalls) {
  for (const bool withMass : {true, false}) {
    SCOPED_TRACE(withMass ? "with mass" : "without mass");
    if (!withMass) WithoutKey("CarSettings", "Tank", "mass");
    const glm::vec3 at(withMass ? 0.0f : 50.0f, 3.0f, 0.0f);
    Vehicle* vehicle = Armour("Tank", CONTROLLER::Empty, at);
    ASSERT_NE(vehicle, nullptr);
    Drive(*vehicle);
    Buttons().SetAxis("Vertical", 1.0f);
    Run(120);
    Buttons().ClearAxis("Vertical");
    const glm::vec3 now = vehicle->transform().position();
    EXPECT_LT(now.y, at.y - 1.0f) << "it came down";
    if (withMass) {
      EXPECT_GT(now.z - at.z, 3.0f) << "it drives";
    } else {
      EXPECT_LT(std::abs(now.z - at.z), 0.2f) << "it only falls";
    }
    vehicle->ExitVehicle();
  }
}

// A tank turns on the spot at full gain; a car at rest does not steer.
TEST_F(ArmourPlayer, ATankSteersAtRestWhereACarDoesNot) {
  struct Case {
    const char* key;
    bool turns;
  };
  for (const Case& c : {Case{"Tank", true}, Case{"TrafficSedan", false}}) {
    SCOPED_TRACE(c.key);
    const glm::vec3 at(c.turns ? 0.0f : 60.0f, 0.5f, 0.0f);
    Vehicle* vehicle = Armour(c.key, CONTROLLER::Empty, at);
    ASSERT_NE(vehicle, nullptr);
    Run(30);
    Drive(*vehicle);
    const glm::vec3 ahead = vehicle->transform().forward();
    Buttons().SetAxis("Horizontal", 1.0f);
    Run(60);
    Buttons().ClearAxis("Horizontal");
    const float turned =
        glm::degrees(std::acos(std::clamp(glm::dot(ahead, vehicle->transform().forward()), -1.0f, 1.0f)));
    if (c.turns) {
      EXPECT_GT(turned, 3.0f);
    } else {
      EXPECT_LT(turned, 1.0f);
    }
    vehicle->ExitVehicle();
  }
}

// The treads move by the forward speed times 0.03 each frame, not each
// second.
TEST_F(ArmourPlayer, TheTracksScrollWithTheSpeedEveryFrame) {
  Tank& tank = DriveTank();
  Buttons().SetAxis("Vertical", 1.0f);
  Run(90);
  const float before = tank.trackLeft->material().mainTextureOffset.y;
  Run(1);
  const float moved = tank.trackLeft->material().mainTextureOffset.y - before;
  Buttons().ClearAxis("Vertical");
  ASSERT_GT(tank.tankCarData().currentSpeed, 2.0f);
  EXPECT_NEAR(moved, -tank.tankCarData().currentSpeed * Tank::trackSpeedMultiplier, 0.01f);
}

// Without the clip "Vehicles/TankDriving" (one warning) the hero still
// drives, fires and gets out.
class ArmourWithoutEngineSound : public ArmourPlayer {
 protected:
  void SetUp() override {
    std::filesystem::copy(GORVAK_DEFAULT_ASSETS_DIR, tree_.path() / "assets", std::filesystem::copy_options::recursive);
    const std::filesystem::path recipes = tree_.path() / "assets" / "Audio" / "Recipes" / "Vehicles.txt";
    std::string text = ReadTestFile(recipes);
    const std::size_t at = text.find("sound \"Audio/SFX/Vehicles/TankDriving_SFX\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 5, "xound");  // no recipe makes the clip
    text.erase(at, text.find("\n\n", at) - at);
    std::ofstream(recipes) << text;
    assets_ = (tree_.path() / "assets").string();
    AudioClips::Clear();  // the clips made from the shipped recipes are forgotten
    ArmourPlayer::SetUp();
  }
  void TearDown() override {
    ArmourPlayer::TearDown();
    AudioClips::Clear();
  }
  TestTempDir tree_{"armour-no-engine"};
};

TEST_F(ArmourWithoutEngineSound, TheHeroStillDrivesFiresAndGetsOut) {
  LogCapture log;
  Tank& tank = DriveTank();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning names the missing clip";
  EXPECT_FALSE(tank.tankData->drivingSound);
  Camera(tank.transform().position() + glm::vec3(0.0f, 3.0f, -8.0f), tank.transform().position() + glm::vec3(0, 0, 50));
  const float startZ = tank.transform().position().z;
  const int shots = Shots();
  Buttons().SetAxis("Vertical", 1.0f);
  Buttons().PressButton("Fire1");
  Run(60);
  Buttons().ReleaseButton("Fire1");
  Buttons().ClearAxis("Vertical");
  EXPECT_GT(tank.transform().position().z - startZ, 1.0f) << "it drives";
  EXPECT_GT(Shots(), shots) << "it fires";
  Buttons().PressButton("Use");
  Run(1);
  Buttons().ReleaseButton("Use");
  Run(1);
  EXPECT_FALSE(tank.inUse()) << "he gets out";
}

}  // namespace
}  // namespace gorvak::test
