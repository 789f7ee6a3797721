/*
 * Builds the world in which pickups and owned shop items are tested, and records what reaches the
 * hero and the HUD. SetUp loads the shared text, registers the templates its names lead to and
 * prepares the pickup manager; after that, frames pass only when a test calls Run. AddHero and
 * AddHud enter recorders in Scripts, so a test can read back what arrived, and a test that calls
 * neither runs without hero or HUD. Data, PickUpManager and Random are shared by the whole
 * process, which is why SetUp sets them anew. Raw pointers handed to tests are good only while the
 * engine lives.
 */
#pragma once

// A headless world with physics, a ground slab, a few pickup entries whose
// templates are made here (so their sizes are known), and a stand-in hero
// that stands where the test puts him and records what he is given.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "TestTempDir.h"
#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "missions/PickUp.h"
#include "missions/PickUpManager.h"
#include "missions/RewardHero.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ResourceStore.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace gorvak::test {

// PickUpTiny leads to the template Prefabs/PickUps/PickUpTiny_Prefab, and Spark to
// Prefabs/Effects/Spark_PS. PickUpNothing and Nowhere have no template registered in SetUp, so
// Ghost and Lost exercise the missing-template cases. Expected numbers in the tests come from
// here: the "Ammo 5" of an Explosive reward is the Grenade's #ammo, not the Explosive's #value of
// 25.
inline constexpr const char* kPickUpShared =
    "PickUps_Begin\n"
    "HealthSmall [#prefab:PickUpTiny,#value:0,#lifeTime:30.0,#sound:Interface/PickUpHealth,#effect:Spark]\n"
    "HealthBig [#prefab:PickUpTiny,#value:0,#lifeTime:30.0,#sound:Interface/PickUpHealth,#effect:Spark]\n"
    "Weapon [#prefab:PickUpTiny,#value:50,#lifeTime:30.0,#sound:Interface/PickUpWeapon,#effect:Spark]\n"
    "Explosive [#prefab:PickUpTiny,#value:25,#lifeTime:30.0,#sound:Interface/PickUpAmmo,#effect:Spark]\n"
    "Gadget [#prefab:PickUpTiny,#value:100,#lifeTime:30.0,#sound:Interface/PickUpGadget,#effect:Spark]\n"
    "SkinOlvar [#prefab:PickUpTiny,#value:0,#lifeTime:-1.0,#sound:Interface/PickUpSkin,#effect:Spark]\n"
    "CashSmall [#prefab:PickUpTiny,#value:50,#lifeTime:20.0,#sound:Interface/PickUpCash,#effect:Spark]\n"
    "Short [#prefab:PickUpTiny,#value:0,#lifeTime:10.0,#sound:None,#effect:Spark]\n"
    "Forever [#prefab:PickUpTiny,#value:0,#lifeTime:-1.0,#sound:None,#effect:Spark]\n"
    "Wide [#prefab:PickUpWide,#value:0,#sound:None,#effect:None]\n"
    "Parcel [#prefab:PickUpParcel,#value:0,#sound:None,#effect:None]\n"
    "Plain [#prefab:PickUpTiny,#value:0,#sound:None,#effect:None]\n"
    "Blank [#prefab:PickUpTiny,#value:0,#sound:None]\n"
    "Lost [#prefab:PickUpTiny,#value:0,#sound:None,#effect:Nowhere]\n"
    "Ghost [#prefab:PickUpNothing,#value:0,#sound:None,#effect:None]\n"
    "Score [#value:0,#sound:None]\n"
    "PickUps_End\n"
    "Explosives_Begin\n"
    "Grenade [#rof:1.0,#ammo:5,#sound:GrenadeThrow]\n"
    "Explosives_End\n";

// A hero as rewards see him. Stands where the test puts his object; in a
// vehicle his position is the vehicle's.
class StandInHero : public Behaviour, public RewardHero, public VehicleUser {
 public:
  float healthNow = 100.0f;
  float healthMax = 100.0f;
  // AddWeapon leaves this list alone, so repeated weapon rewards keep drawing from the same names.
  std::vector<std::string> available = {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg"};
  std::vector<std::string> gadgets;
  // Kept in the order of the calls. SetHealth adds nothing here; health rewards are checked
  // through healthNow.
  std::vector<std::string> given;  // "Weapon X", "Gadget X", "Skin X", "Ammo N", "Jetpack", "GodMode"
  // Empty while he is on foot.
  Handle<GameObject> vehicle;

  float health() const override { return healthNow; }
  float maxHealth() const override { return healthMax; }
  void SetHealth(float health) override { healthNow = health; }
  std::vector<std::string> AvailableWeapons() const override { return available; }
  void AddWeapon(std::string_view weapon) override { given.push_back("Weapon " + std::string(weapon)); }
  void AddExplosiveAmmo(std::int32_t ammo) override { given.push_back("Ammo " + std::to_string(ammo)); }
  std::vector<std::string> OwnedGadgets() const override { return gadgets; }
  // The gadget also joins the owned ones, so a later reward sees it as already his.
  void AddGadget(std::string_view gadget) override {
    gadgets.emplace_back(gadget);
    given.push_back("Gadget " + std::string(gadget));
  }
  void ChangeSkin(std::string_view skin) override { given.push_back("Skin " + std::string(skin)); }
  void CreateJetpack() override { given.push_back("Jetpack"); }
  void SetGodMode(bool godMode) override { given.push_back(godMode ? "GodMode" : "Mortal"); }
  Handle<GameObject> CurrentVehicle() const override { return vehicle; }
};

// The HUD's announcements, as "NAME VALUE".
class AnnouncementRecorder : public Behaviour {
 public:
  std::vector<std::string> announced;

 protected:
  // The argument is a view, so it is copied into a string that stays valid after the call.
  void DefineOperations(Operations& operations) override {
    operations.Define("PickUp", [this](std::string_view argument) { announced.emplace_back(argument); });
  }
};

class PickUpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text has to be in place before a test asks for a pickup, because entries are looked up
    // in it by type.
    Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kPickUpShared);
    engine_ = std::make_unique<Engine>(EngineSettings{});
    AddHostServices(*engine_);
    RegisterHostClasses();
    RegisterGameClasses();
    // A fixed seed makes the random picks repeat from run to run.
    Random::Seed(7);
    // A cube of `size` metres round the root.
    const auto cube = [](const char* name, float size) {
      // The factory runs later than this call, so it captures the size by value; the name pointer
      // stays good because the callers pass string literals.
      ResourceStore::RegisterTemplate(std::string("Prefabs/PickUps/") + name, [name, size] {
        auto object = GameObject::CreateDetached(name);
        GameObject* part = object->AdoptDetachedChild(GameObject::CreateDetached("Part"));
        part->transform().SetLocalScale(glm::vec3(size));
        part->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
        part->AddComponent<MeshRenderer>();
        return object;
      });
    };
    cube("PickUpTiny_Prefab", 0.2f);
    cube("PickUpWide_Prefab", 2.0f);
    cube("PickUpParcel_Prefab", 1.0f);
    ResourceStore::RegisterTemplate("Prefabs/Effects/Spark_PS", [] { return GameObject::CreateDetached("Spark_PS"); });
    // The store is shared between tests, so a template cached earlier must not stand in for the
    // ones just registered.
    ResourceStore::ClearTemplateCache();
    ground_ = world().CreateObject("Ground");
    ground_->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));  // its top at 0
    ground_->AddComponent<BoxCollider>()->SetSize(glm::vec3(400.0f, 1.0f, 400.0f));
    // Needs the engine's world, and clears what an earlier test left in the shared manager, such
    // as the magnet switch.
    PickUpManager::Get().Initialize();
    Run(1);  // the ground joins the physics world
  }

  // Ends the world here, ahead of the other members; object pointers held by a test are dead from
  // now on.
  void TearDown() override { engine_.reset(); }

  World& world() { return engine_->world(); }

  void Run(int frames) {
    // One step is one frame, a sixtieth of a second in the tests' reckoning.
    for (int i = 0; i < frames; ++i) engine_->Step();
  }

  // The hero registered at aPosition.
  StandInHero* AddHero(const glm::vec3& position) {
    GameObject* object = world().CreateObject("Gorvak");
    object->transform().SetPosition(position);
    StandInHero* hero = object->AddComponent<StandInHero>();
    Scripts::Get().gorvak = hero;
    return hero;
  }

  AnnouncementRecorder* AddHud() {
    AnnouncementRecorder* hud = world().CreateObject("GamePanel")->AddComponent<AnnouncementRecorder>();
    Scripts::Get().gamePanel = hud;
    return hud;
  }

  // Looks at root objects only, so pickups, which hang under their holder, are not counted, and
  // leaves out objects already marked for destruction.
  std::size_t Count(std::string_view name) const {
    std::size_t count = 0;
    for (const auto& root : engine_->world().roots()) {
      if (root->name() == name && !root->IsDestroying()) ++count;
    }
    return count;
  }

  // Declared before the engine so that it is destroyed after it.
  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  GameObject* ground_ = nullptr;
};

}  // namespace gorvak::test
