#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resources/ContentFiles.h"
#include "resources/PoolManager.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "support/GameEngine.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/Damageable.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/ProjectileManager.h"

namespace gorvak::test {

// A character, vehicle or prop as the hit code sees it: it notes every hit,
// loses health and names the impact it was given.
class TargetDouble : public Behaviour, public Damageable {
 public:
  struct Taken {
    float damage;
    std::string sender;  // the shot's sender's name, "" for none
  };
  std::vector<Taken> taken;
  float health = 100.0f;
  std::string impact = "EnemyHitSmall";  // what GetImpactType answers while alive

  bool Damage(const ProjectileData& aProjectileData, const HitData&) override {
    taken.push_back({aProjectileData.damage, aProjectileData.sender ? aProjectileData.sender->name() : ""});
    if (health <= 0.0f) return false;
    health -= aProjectileData.damage;
    return health <= 0.0f;
  }
  std::string GetImpactType(float) const override { return health <= 0.0f ? "EnemyDie" : impact; }
  float TotalDamage() const {
    float total = 0.0f;
    for (const Taken& hit : taken) total += hit.damage;
    return total;
  }
};

// The shipped shared data with a few kinds of the tests' own.
inline std::string TestSharedData() {
  std::string shared = ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt");
  const auto add = [&shared](const std::string& set, const std::string& lines) {
    const std::string begin = set + "_Begin\n";
    shared.insert(shared.find(begin) + begin.size(), lines);
  };
  add("AreaDamage",
      "Test [#damage:10.0,#strength:5.0,#start:3.0,#end:15.0,#lifeTime:0.3]\n"
      "Instant [#damage:10.0,#start:3.0,#end:15.0,#lifeTime:0.0]\n");
  add("Explosions",
      "Shake2Range50 [#prefab:ExplosionSmall,#sound:None,#range:50.0,#shake:2.0]\n"
      "NoRange [#prefab:ExplosionSmall,#sound:None,#range:0.0,#shake:2.0]\n"
      "OneVariant [#prefab:ExplosionSmall,#sound:Explosion_1,#range:10.0,#shake:0.0]\n"
      "BadVariant [#prefab:ExplosionSmall,#sound:Explosion_x,#range:10.0,#shake:0.0]\n"
      "Deluxe [#prefab:ExplosionDeluxe,#sound:None,#range:10.0,#shake:0.0]\n");
  add("Impacts", "Silent [#prefab:None,#sound:None]\n");
  return shared;
}

// A headless engine with the shipped templates and the projectile, impact,
// explosion and area damage managers set up as a mission sets them up.
class WeaponsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    shared_ = TestSharedData();
    Data::Get().Initialize(ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"), shared_);
    GameData::Get().mobile = mobile_;
    engine_ = StartGameEngine();
    Random::Seed(7);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
    PoolManager::Get().Initialize();
    ProjectileManager::Get().Initialize();
    ImpactManager::Get().Initialize();
    ExplosionManager::Get().Initialize();
    AreaDamageManager::Get().Initialize();
  }

  void TearDown() override {
    PoolManager::Get().Reset();
    engine_.reset();
    Physics::ResetLayerCollisions();
    Time::SetTimeScale(1.0f);
  }

  // Replaces the entry of that name in the set (or adds it) and reads the
  // shared data again: "Missile [#prefab:RpgRocket,...]".
  void WithEntry(const std::string& aSet, const std::string& aLine) {
    const std::string key = aLine.substr(0, aLine.find(' '));
    const std::size_t begin = shared_.find(aSet + "_Begin\n") + aSet.size() + 7;
    const std::size_t end = shared_.find(aSet + "_End\n", begin);
    const std::size_t at = shared_.find("\n" + key + " ", begin - 1);
    if (at != std::string::npos && at < end) {
      const std::size_t lineEnd = shared_.find('\n', at + 1);
      shared_.replace(at + 1, lineEnd - at - 1, aLine);
    } else {
      shared_.insert(begin, aLine + "\n");
    }
    Data::Get().Initialize(ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"), shared_);
  }

  World& world() { return engine_->world(); }
  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  // A box of that size centred there.
  GameObject* Box(const std::string& aName, const glm::vec3& aCentre, const glm::vec3& aSize,
                  int aLayer = GameLayers::kDefault, GameObject* aParent = nullptr) {
    GameObject* box = world().CreateObject(aName, aParent);
    box->transform().SetPosition(aCentre);
    box->transform().SetLocalScale(aSize);
    box->SetLayer(aLayer);
    box->AddComponent<BoxCollider>();
    return box;
  }
  // A target double with a collider, on a layer.
  TargetDouble* Target(const std::string& aName, const glm::vec3& aCentre, int aLayer) {
    GameObject* body = Box(aName, aCentre, glm::vec3(1.0f, 2.0f, 1.0f), aLayer);
    return body->AddComponent<TargetDouble>();
  }
  // A vehicle as vehicles are built: the root under a holder, the collider
  // on its body child.
  TargetDouble* Vehicle(const std::string& aName, const glm::vec3& aCentre) {
    GameObject* holder = world().Find("Vehicles");
    if (!holder) holder = world().CreateObject("Vehicles");
    GameObject* root = world().CreateObject(aName, holder);
    root->SetLayer(GameLayers::kVehicles);
    root->transform().SetPosition(aCentre);
    GameObject* body = world().CreateObject(aName + "Body", root);
    body->SetLayer(GameLayers::kVehicles);
    body->transform().SetLocalScale(glm::vec3(2.0f, 1.5f, 4.0f));
    body->AddComponent<BoxCollider>();
    Physics::SyncTransforms();
    return root->AddComponent<TargetDouble>();
  }

  // A hit record as an aim ray gives it.
  static HitData Aimed(GameObject* anObject, const glm::vec3& aPoint, float aDistance) {
    HitData hit;
    hit.result = anObject != nullptr;
    hit.gameObject = anObject;
    hit.position = aPoint;
    hit.distance = aDistance;
    return hit;
  }

  std::size_t LiveProjectiles() const { return ProjectileManager::Get().LiveProjectiles(); }
  // Objects under "Effects" of that name prefix, not on their way out.
  std::size_t LiveEffects(const std::string& aPrefix) {
    GameObject* effects = world().Find("Effects");
    std::size_t count = 0;
    if (!effects) return 0;
    for (const auto& child : effects->children()) {
      if (!child->IsDestroying() && child->activeSelf() && child->name().starts_with(aPrefix)) ++count;
    }
    return count;
  }
  // Runs frames until the first area damage is made; false when none came.
  bool RunUntilBlast(int aMaxFrames) {
    for (int frame = 0; frame < aMaxFrames && AreaDamageManager::Get().areaDamageCounter == 0; ++frame) Run(1);
    return AreaDamageManager::Get().areaDamageCounter > 0;
  }
  // Where the first area damage is, while it lasts.
  glm::vec3 BlastCentre() {
    GameObject* blast = world().Find("Effects/AreaDamage1");
    return blast ? blast->transform().position() : glm::vec3(-999.0f);
  }
  PoolDataPtr Pool(const std::string& aName) { return PoolManager::Get().FindPool(aName); }

  GameState gameState_;
  std::string shared_;
  bool mobile_ = false;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
