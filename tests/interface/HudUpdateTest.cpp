// The HUD's update pass: what each element shows for the hero's state, the
// low-health and bullet-time warnings, and the bullet-time display.

#include <functional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "audio/AudioManager.h"
#include "data/GameLayers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"

namespace gorvak::test {
namespace {

using Weapons = WeaponManager::WEAPONS;

// The hero's frame step is off in all of these tests, so the HUD is given exactly the state a test
// writes into his fields.
class HudUpdate : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    mission_ = &RunMission();
    hero_ = &PlaceHero(false);
    hud_ = &ShowHud();
  }

  // The record made in SetUp. After a further RunMission() the HUD reads the new one and changes
  // made through this pointer no longer reach it.
  MissionData* mission_ = nullptr;
  Gorvak* hero_ = nullptr;
  GamePanel* hud_ = nullptr;
};

// A situation and what the HUD must show for it. The set function changes a hero who is on foot
// with a pistol and has nothing under the mouse, so a row names just what differs.
struct PassRow {
  const char* situation;
  std::function<void(Gorvak&, World&)> set;
  std::string crosshair;  // sprite; empty for a hidden crosshair
  bool yellow;
  // Stands for the health and bullet-time bars too, which are shown and hidden together with the
  // weapon box.
  bool weaponBox;
  std::string playerIcon;
  std::string hint;  // the first line of the vehicle hint
  bool enter;
  bool exit;
};

// Writes the two fields and creates no vehicle. That is enough for the HUD, which picks icon,
// crosshair and hint by them.
void Drive(Gorvak& hero, const std::string& vehicle) {
  hero.vehicleData.isInVehicle = true;
  hero.vehicleData.name = vehicle;
}

// The object has nothing but a layer, which is what separates an enemy from a vehicle here.
// Objects of earlier rows stay in the world, but the game data points to the newest.
GameObject* UnderMouse(World& world, int layer) {
  GameObject* object = world.CreateObject("Pointed");
  object->SetLayer(layer);
  GameData::Get().currentObjectUnderMouse = object;
  return object;
}

TEST_F(HudUpdate, EachElementShowsWhatTheHeroIsDoing) {
  // Both helpers return a function that keeps its argument by value, since it is called long after
  // the helper has returned.
  const auto weapon = [](Weapons kind) { return [kind](Gorvak& hero, World&) { hero.currentWeapon = kind; }; };
  const auto vehicle = [](std::string name) { return [name](Gorvak& hero, World&) { Drive(hero, name); }; };
  // An enemy under the mouse turns the crosshair to its On sprite and yellow, on foot or in a
  // helicopter, while a vehicle under it changes nothing. The taxi uses the common Traffic icon
  // and the limousine its own name, and both have neither crosshair nor hint.
  const std::vector<PassRow> rows = {
      {"pistol", weapon(Weapons::DesertEagle), "DefaultOff", false, true, "Gorvak", "", false, false},
      {"magnum", weapon(Weapons::Magnum), "DefaultOff", false, true, "Gorvak", "", false, false},
      {"rifle", weapon(Weapons::AK47), "SubMachineGunOff", false, true, "Gorvak", "", false, false},
      {"shotgun", weapon(Weapons::Remington), "ShotgunOff", false, true, "Gorvak", "", false, false},
      {"rocket launcher", weapon(Weapons::Rpg), "RocketLauncherOff", false, true, "Gorvak", "", false, false},
      {"an enemy under the mouse", [](Gorvak&, World& world) { UnderMouse(world, GameLayers::kEnemies); }, "DefaultOn",
       true, true, "Gorvak", "", false, false},
      {"a vehicle under the mouse", [](Gorvak&, World& world) { UnderMouse(world, GameLayers::kVehicles); },
       "DefaultOff", false, true, "Gorvak", "", false, false},
      {"a vehicle in reach", [](Gorvak& hero, World&) { hero.vehicleData.canEnterVehicle = true; }, "DefaultOff", false,
       true, "Gorvak", "", true, false},
      {"turret", vehicle("Turret"), "MiniGunOff", false, false, "Turret", "Gun Turret", false, true},
      {"missile turret", vehicle("MissileTurret"), "MiniGunOff", false, false, "MissileTurret", "Missile Turret", false,
       true},
      {"tank", vehicle("Tank"), "MiniGunOff", false, false, "Tank", "Tank", false, true},
      {"heavy tank", vehicle("MammothTank"), "MiniGunOff", false, false, "MammothTank", "Heavy Tank", false, true},
      {"helicopter", vehicle("Helicopter"), "MiniGunOff", false, false, "Helicopter", "Helicopter", false, true},
      {"gunship", vehicle("Apache"), "MiniGunOff", false, false, "Apache", "Gunship", false, true},
      {"jet", vehicle("F22"), "MiniGunOff", false, false, "F22", "Jet", false, true},
      {"helicopter over an enemy",
       [](Gorvak& hero, World& world) {
         Drive(hero, "Helicopter");
         UnderMouse(world, GameLayers::kEnemies);
       },
       "MiniGunOn", true, false, "Helicopter", "Helicopter", false, true},
      {"a taxi", vehicle("TrafficTaxi"), "", false, false, "Traffic", "", false, true},
      {"a limousine", vehicle("Limousine"), "", false, false, "Limousine", "", false, true},
  };
  for (const PassRow& row : rows) {
    SCOPED_TRACE(row.situation);
    // Weapon, vehicle and mouse target are all put back, or the state of one row would leak into
    // the next.
    hero_->currentWeapon = Weapons::DesertEagle;
    hero_->vehicleData = CharacterVehicleData{};
    GameData::Get().currentObjectUnderMouse.reset();
    row.set(*hero_, world());
    Step();
    // Checks the HUD's own answer, and below it the picture really on the element, so the two
    // cannot drift apart unnoticed.
    EXPECT_EQ(hud_->CrosshairSprite(), row.crosshair);
    EXPECT_EQ(Shown("Crosshair"), !row.crosshair.empty());
    if (!row.crosshair.empty()) {
      EXPECT_EQ(SpriteOf("Crosshair"), row.crosshair);
      const Color colour = Element("Crosshair").GetComponent<UiImage>()->color();
      // Yellow is told by its low blue part: white has blue at 1, so one half separates the two
      // without fixing the exact shade.
      EXPECT_EQ(colour.b < 0.5f, row.yellow) << colour.b;
    }
    EXPECT_EQ(Shown("Weapon"), row.weaponBox);
    EXPECT_EQ(Shown("Health"), row.weaponBox);
    EXPECT_EQ(Shown("BulletTime"), row.weaponBox);
    EXPECT_EQ(SpriteOf("Player/Icon"), row.playerIcon);
    const std::string message = TextOf("Message/Text");
    if (row.hint.empty()) {
      EXPECT_EQ(message, "");
    } else {
      // The hint is the vehicle's title, a line break and then the controls. The next check makes
      // sure that something follows the break.
      EXPECT_EQ(message.rfind(row.hint + "\n", 0), 0u) << message;
      EXPECT_GT(message.size(), row.hint.size() + 1) << message;
    }
    EXPECT_EQ(Shown("Vehicle"), row.enter || row.exit);
    // The box holds two signs, and when it is shown exactly the one that fits may be on. With the
    // box hidden their state does not matter and is not checked.
    if (row.enter || row.exit) {
      EXPECT_EQ(Shown("Vehicle/VehicleEnter"), row.enter);
      EXPECT_EQ(Shown("Vehicle/VehicleExit"), row.exit);
    }
  }
}

// Count and infinity sign exclude each other for the weapon: with unlimited ammunition the 12
// rounds still in the record must not be shown.
TEST_F(HudUpdate, AmmunitionAndExplosivesShowTheirCountOrTheInfinitySign) {
  struct Row {
    const char* situation;
    int ammo;
    bool unlimited;
    int grenades;
    bool unlimitedGrenades;
    std::string ammoText;  // empty: the infinity sign instead
    bool explosiveBox;
    std::string grenadeText;
  };
  // The order matters for the last two rows: the box is hidden for want of grenades just before
  // the unlimited ones arrive.
  const std::vector<Row> rows = {
      {"counted", 12, false, 5, false, "12", true, "5"},
      {"unlimited weapon", 12, true, 3, false, "", true, "3"},
      {"no grenades left", 7, false, 0, false, "7", false, ""},
      {"unlimited grenades", 7, false, 0, true, "7", true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.situation);
    hero_->weapon->ammo = row.ammo;
    hero_->weapon->unlimitedAmmo = row.unlimited;
    hero_->explosive->explosiveData.ammo = row.grenades;
    hero_->explosive->explosiveData.unlimitedAmmo = row.unlimitedGrenades;
    Step();
    EXPECT_EQ(Shown("Weapon/InfinityIcon"), row.ammoText.empty());
    EXPECT_EQ(Shown("Weapon/WeaponAmmo"), !row.ammoText.empty());
    if (!row.ammoText.empty()) {
      EXPECT_EQ(TextOf("Weapon/WeaponAmmo"), row.ammoText);
    }
    // A box with no grenades is hidden until grenades come again; unlimited
    // ones always show the sign.
    if (row.unlimitedGrenades) {
      EXPECT_TRUE(Shown("Explosive/InfinityIcon"));
    }
    if (!row.unlimitedGrenades) {
      EXPECT_EQ(Shown("Explosive"), row.explosiveBox);
    }
    // An empty text means the number is not looked at, because the box is hidden or shows the
    // sign.
    if (!row.grenadeText.empty()) {
      EXPECT_EQ(TextOf("Explosive/ExplosiveAmmo"), row.grenadeText);
    }
  }
}

TEST_F(HudUpdate, MissionTextsFollowTheLiveRecordAndTheWallet) {
  mission_->targetsLeft = 7;
  mission_->score = 4250;
  // Milliseconds: 83,999 are 83 whole seconds and show as 1:23. The odd 999 are dropped, since
  // rounding would give 1:24.
  mission_->time = 83'999;
  GameData::Get().cash = 1234567;
  Step();
  EXPECT_EQ(TextOf("Target/TargetValue"), "x 7");
  EXPECT_EQ(TextOf("Score/ScoreValue"), "4250");
  EXPECT_EQ(TextOf("Cash/CashValue"), "$1,234,567");
  EXPECT_EQ(TextOf("Time/Value"), "1:23");
  // A new record (a retry) is read, not the one the HUD first saw.
  MissionData& next = RunMission();
  // Changes go through the new record from here on. A HUD that had kept the first one would still
  // show 7 targets and 4250 points.
  next.targetsLeft = 3;
  Step();
  EXPECT_EQ(TextOf("Target/TargetValue"), "x 3");
  EXPECT_EQ(TextOf("Score/ScoreValue"), "0");
}

// The Magnet icon appears with the gadget and the Pigeon, not carried, stays hidden. The second
// half turns on the touch controls and goes through the kinds of vehicle.
TEST_F(HudUpdate, GadgetsShowOnceCarriedAndTheTouchButtonsFollowTheVehicle) {
  hero_->AddGadget(GadgetManager::GADGETS::Magnet);
  Step();
  EXPECT_TRUE(Shown("Gadgets/Magnet"));
  EXPECT_FALSE(Shown("Gadgets/Pigeon"));

  GameData::Get().mobile = true;
  struct Row {
    std::string vehicle;  // empty: on foot
    bool primary, jump, crouch, drift, gorvakTime;
  };
  // On foot there are jump and Gorvak time but no fire button. The tank has fire alone, the
  // helicopter adds jump and crouch, and the taxi has drift instead.
  const std::vector<Row> rows = {
      {"", false, true, false, false, true},
      {"Tank", true, false, false, false, false},
      {"Helicopter", true, true, true, false, false},
      {"TrafficTaxi", true, false, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.vehicle);
    // Back on foot first, so the vehicle of the row before does not carry over.
    hero_->vehicleData = CharacterVehicleData{};
    if (!row.vehicle.empty()) Drive(*hero_, row.vehicle);
    Step();
    EXPECT_EQ(Shown("MobileButtons/PrimaryFireButton"), row.primary);
    EXPECT_EQ(Shown("MobileButtons/JumpButton"), row.jump);
    EXPECT_EQ(Shown("MobileButtons/CrouchButton"), row.crouch);
    EXPECT_EQ(Shown("MobileButtons/DriftButton"), row.drift);
    EXPECT_EQ(Shown("MobileButtons/GorvakTimeButton"), row.gorvakTime);
  }
}

// The level of 34 belongs to neither side. 33 starts the warning and 35 ends it, while at 34 it
// stays as it was, off on the way down and on when coming back up. Without that gap a value
// resting on the level could switch it back and forth.
TEST_F(HudUpdate, LowHealthWarnsOnceLoopsTheFlashAndStopsBoth) {
  LogCapture log;
  // Counts over the whole capture, from the start of the test, so it also shows that the sound is
  // not started again later.
  const auto lowHealthSounds = [&] {
    int count = 0;
    for (const std::string& sound : Sounds(log)) count += sound == "Interface/LowHealth" ? 1 : 0;
    return count;
  };
  hero_->characterData->health = 35.0f;
  Step();
  EXPECT_FALSE(hud_->healthWarning);
  EXPECT_NEAR(hud_->BarFill("Health"), 0.35f, 1e-6f);
  hero_->characterData->health = 34.0f;
  Step();
  EXPECT_FALSE(hud_->healthWarning) << "exactly the warning level changes nothing";

  hero_->characterData->health = 33.0f;
  Step();
  hero_->characterData->health = 33.0f;
  // More frames below the level must not sound the warning again.
  Step(3);
  EXPECT_TRUE(hud_->healthWarning);
  EXPECT_EQ(lowHealthSounds(), 1);
  EXPECT_TRUE(AudioManager::Get().GetSFX("LowHealth"));
  EXPECT_TRUE(hud_->hitLooping);
  // The flash runs the three frames, dark, and again, for as long as it lasts.
  std::vector<std::string> frames;
  // Unlike the tests of a single hit, this keeps the dark moments as empty names, because the
  // pause between two rounds is part of the cycle.
  for (int i = 0; i < 150; ++i) {
    const std::string sprite = hud_->HitSprite();
    if (frames.empty() || frames.back() != sprite) frames.push_back(sprite);
    Step();
  }
  const std::vector<std::string> cycle = {"Hit1", "Hit2", "Hit3", "", "Hit1", "Hit2", "Hit3", ""};
  // Two full rounds must be there before the first eight entries are taken. The 150 frames may
  // hold more, and the rest is not compared.
  ASSERT_GE(frames.size(), cycle.size());
  EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 8), cycle);
  hero_->characterData->health = 34.0f;
  Step();
  EXPECT_TRUE(hud_->healthWarning) << "34 is not above the warning level";

  hero_->characterData->health = 35.0f;
  Step(2);
  EXPECT_FALSE(hud_->healthWarning);
  EXPECT_FALSE(hud_->hitLooping);
  EXPECT_FALSE(hud_->HitShown());
  EXPECT_FALSE(AudioManager::Get().GetSFX("LowHealth"));
  EXPECT_EQ(lowHealthSounds(), 1);
  // Two more seconds show that the flash is really over and not just in its dark pause.
  Seconds(2.0f);
  EXPECT_FALSE(hud_->HitShown());
}

TEST_F(HudUpdate, BulletTimeClearsTheScreenButNeverTheElementsThePassOwns) {
  AudioSource* music = AudioManager::Get().GetMusic("GameMusic").get();
  ASSERT_NE(music, nullptr);
  hero_->characterData->bulletTimeAsPercentage = 0.6f;
  Step();
  EXPECT_NEAR(hud_->BarFill("BulletTime"), 0.6f, 1e-6f);

  // The elements that the update pass shows and hides itself. Clearing the screen for bullet time
  // must leave them alone.
  const std::vector<std::string> owned = {"Crosshair", "Health", "BulletTime", "Weapon", "Explosive"};
  std::vector<std::string> flickered;
  // Looks after each single frame, because an element hidden for one frame and shown again would
  // go unseen in a check at the end.
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      for (const std::string& element : owned) {
        if (!Shown(element)) flickered.push_back(element);
      }
    }
  };
  hero_->isInBulletTime = true;
  watch(3);
  EXPECT_TRUE(hud_->bulletTimeWarning);
  // The music is turned down for as long as bullet time lasts and must return to the volume in the
  // data afterwards.
  EXPECT_FLOAT_EQ(music->volume, 0.1f);
  EXPECT_FALSE(Shown("Score"));
  EXPECT_FALSE(Shown("Target"));
  EXPECT_FALSE(Shown("Minimap"));
  // The player box stays, though it is not among the elements watched above.
  EXPECT_TRUE(Shown("Player"));

  hero_->isInBulletTime = false;
  watch(3);
  EXPECT_FALSE(hud_->bulletTimeWarning);
  EXPECT_FLOAT_EQ(music->volume, Data::Get().musicVolume);
  EXPECT_TRUE(Shown("Score"));
  EXPECT_TRUE(Shown("Target"));
  EXPECT_TRUE(Shown("Minimap"));
  // Compared with an empty list instead of counted, so a failure prints which elements went dark.
  EXPECT_EQ(flickered, std::vector<std::string>{});
}

// The update pass has to go on without a hero: mission texts still follow the record, and the
// crosshair keeps the pistol's sprite from the last pass that had one.
TEST_F(HudUpdate, WithoutAHeroTheHeroElementsStayAsTheyWere) {
  mission_->targetsLeft = 4;
  world().Destroy(&hero_->gameObject());
  Step(2);
  // The shared handle reads as empty once he is gone. hero_ is a plain pointer and must not be
  // used after this.
  EXPECT_FALSE(Scripts::Get().gorvak);
  EXPECT_EQ(TextOf("Target/TargetValue"), "x 4");
  EXPECT_EQ(hud_->CrosshairSprite(), "DefaultOff");
}

}  // namespace
}  // namespace gorvak::test
