#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ResourceStore.h"
#include "resources/PoolManager.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"

namespace gorvak::test {

// A part the templates come with.
class Glow : public Behaviour {};
// A part added to a copy while it is in use, as projectile scripts are.
class Flight : public Behaviour {};

// A headless engine with every host service, the scene object "Pools" and
// the templates:
//   Prefabs/Effects/Spark_Prefab     a mesh, a burst of sparks living 0.5 s, a Glow
//   Prefabs/Effects/Puff_Prefab      a mesh only
//   Prefabs/Characters/Heroes/Gorvak_Prefab
class PoolFixture : public ::testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  static constexpr float kSparkLife = 0.5f;

  void SetUp() override {
    engine_ = std::make_unique<Engine>(EngineSettings{});
    AddHostServices(*engine_);
    RegisterHostClasses();
    RegisterGameClasses();
    ComponentRegistry::Register<Glow>("Glow");
    ComponentRegistry::Register<Flight>("Flight");
    ResourceStore::RegisterTemplate("Prefabs/Effects/Spark_Prefab", [] {
      auto spark = Meshed("Spark_Prefab");
      auto* sparks = spark->AddComponent<ParticleSystem>();
      sparks->looping = true;
      sparks->duration = 0.2f;
      sparks->rateOverTime = 0.0f;
      sparks->bursts = {ParticleBurst{0.0f, 5}};
      sparks->startLifetime = FloatRange{kSparkLife, kSparkLife};
      spark->AddComponent<Glow>();
      return spark;
    });
    ResourceStore::RegisterTemplate("Prefabs/Effects/Puff_Prefab", [] { return Meshed("Puff_Prefab"); });
    ResourceStore::RegisterTemplate("Prefabs/Characters/Heroes/Gorvak_Prefab",
                                    [] { return GameObject::CreateDetached("Gorvak_Prefab"); });
    world().CreateObject("Pools");
    PoolManager::Get().Initialize();
  }

  void TearDown() override {
    PoolManager::Get().Reset();
    PoolManager::Get().debug = false;
    engine_.reset();
  }

  static std::unique_ptr<GameObject> Meshed(const std::string& aName) {
    auto object = GameObject::CreateDetached(aName);
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    object->AddComponent<MeshRenderer>();
    return object;
  }

  World& world() { return engine_->world(); }

  void Run(int aFrames) {
    for (int i = 0; i < aFrames; ++i) engine_->Step();
  }

  std::unique_ptr<Engine> engine_;
};

}  // namespace gorvak::test
