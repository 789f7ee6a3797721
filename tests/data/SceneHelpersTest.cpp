// The scene helpers that reach the host's parts: ground probes, detaching a
// tree, particle systems and sound sources of a tree, and the view test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "startup/GameState.h"

namespace gorvak {
namespace {

using G = GenericFunctionsScript;
using X = GameObjectExtensions;

// Builds small scenes in a World and checks what the scene helpers find or change in them. The
// fixture sets up the host services before each test body. Slab and WithMesh then make the
// colliders and meshes that the helpers look for, and the tests read the result off the objects.
// Tests that probe the ground first move their objects, then call Physics::SyncTransforms, and
// only then probe. The tests on object trees each hold an inactive child named Spare, which the
// helpers must pass by.
class SceneHelpers : public testing::Test {
 protected:
  // A fresh game state for every test, gone after TearDown.
  GameState gameState_;

  void SetUp() override {
    AddHostServices(engine);
    RegisterHostClasses();
  }
  void TearDown() override { Application::Reset(); }

  // A flat box of 10 x 1 x 10 whose top is at the given height.
  GameObject* Slab(const std::string& aName, float aTop, int aLayer, GameObject* aParent = nullptr) {
    GameObject* slab = world.CreateObject(aName, aParent);
    slab->SetLayer(aLayer);
    // The box is 1 high and placed by its centre, so the centre goes half a unit below the wanted
    // top: a top of 2.0 gives a centre at 1.5 and a box from 1.0 to 2.0.
    slab->transform().SetPosition(glm::vec3(0.0f, aTop - 0.5f, 0.0f));
    slab->AddComponent<BoxCollider>()->SetSize(glm::vec3(10.0f, 1.0f, 10.0f));
    return slab;
  }

  GameObject* WithMesh(const std::string& aName, GameObject* aParent) {
    GameObject* object = world.CreateObject(aName, aParent);
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    return object;
  }

  Engine engine{EngineSettings{}};
  // Bound to the engine above, which must stay declared first: members are initialised in the
  // order of their declaration.
  World& world = engine.world();
};

TEST_F(SceneHelpers, GetParentBelowFindsTheGroundOrWallsUnderThePosition) {
  struct Case {
    int layer;
    bool found;
  };
  for (const Case& c : {Case{GameLayers::kDefault, true}, Case{GameLayers::kBuildings, true},
                        Case{GameLayers::kDestructibles, true}, Case{GameLayers::kVehicles, false},
                        Case{GameLayers::kEnemies, false}}) {
    GameObject* slab = Slab("Slab", 2.0f, c.layer);
    // The slab was just created and moved, so its new place is handed to physics before the probe
    // asks for it.
    Physics::SyncTransforms();
    // The asked point lies exactly on the top of the slab, and 1 off its centre in x and z, well
    // within the 5 that the slab reaches to each side.
    Transform* below = G::GetParentBelow(glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(below == &slab->transform(), c.found) << c.layer;
    // Removed at once, since each case puts its slab in the same place: a Destructibles slab left
    // over would be found in the Vehicles case, which expects nothing.
    world.DestroyImmediate(slab);
  }
}

TEST_F(SceneHelpers, GetParentBelowLooksNoFurtherThanItsRay) {
  GameObject* deep = Slab("Deep", -99.0f, GameLayers::kDefault);
  GameObject* high = Slab("High", 3.0f, GameLayers::kDefault);
  high->transform().SetPosition(glm::vec3(0.0f, 2.98f, 0.0f));  // top 0.02 above the asked point
  Physics::SyncTransforms();
  // The centre at 2.98 puts the top of High at 3.48, so the probe has to find a surface slightly
  // over the asked 3.47.
  EXPECT_EQ(G::GetParentBelow(glm::vec3(0.0f, 3.47f, 0.0f)), &high->transform());
  world.DestroyImmediate(high);
  Physics::SyncTransforms();
  // The top of Deep is at -99, which is 99.9 below this point and 100.1 below the next one.
  // Together the two checks hold the reach of the ray between those distances.
  EXPECT_EQ(G::GetParentBelow(glm::vec3(0.0f, 0.9f, 0.0f)), &deep->transform());
  EXPECT_EQ(G::GetParentBelow(glm::vec3(0.0f, 1.1f, 0.0f)), nullptr);  // the ray ends above it
}

TEST_F(SceneHelpers, GetParentBelowPassesThroughTheAskingObject) {
  GameObject* ground = Slab("Ground", 0.0f, GameLayers::kDefault);
  GameObject* crate = Slab("Crate", 1.0f, GameLayers::kDestructibles);
  crate->transform().SetPosition(glm::vec3(0.0f, 0.5f, 0.0f));
  // Shrinks the box of 10 x 1 x 10 to a cube of 1 that stands on the ground, from 0 to 1. The lid
  // inherits this scale as a child of the crate.
  crate->transform().SetLocalScale(glm::vec3(0.1f, 1.0f, 0.1f));
  GameObject* lid = Slab("Lid", 1.5f, GameLayers::kDestructibles, crate);
  lid->transform().SetPosition(glm::vec3(0.0f, 1.4f, 0.0f));
  Physics::SyncTransforms();
  const glm::vec3 above(0.0f, 2.0f, 0.0f);
  EXPECT_EQ(G::GetParentBelow(above), &lid->transform());
  // Naming the crate must leave out its children as well: the lid with its top at 1.9 and the
  // crate with its top at 1.0 are both passed, and the ground at 0 is the first hit left.
  EXPECT_EQ(G::GetParentBelow(above, crate), &ground->transform());
}

TEST_F(SceneHelpers, UnparentChildrenDetachesTheActiveTreeWhereItStands) {
  GameObject* body = WithMesh("Body", nullptr);
  body->transform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
  GameObject* holder = world.CreateObject("Holder", body);
  GameObject* wheel = WithMesh("Wheel", holder);
  wheel->transform().SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
  GameObject* spare = WithMesh("Spare", body);
  spare->SetActive(false);
  GameObject* door = WithMesh("Door", body);

  const std::vector<GameObject*> meshes = X::UnparentChildren(*body, true);
  // The root belongs to the result although it has no parent to lose, and the others follow in
  // tree order. Wheel is reached through Holder, which itself stays behind.
  EXPECT_EQ(meshes, (std::vector<GameObject*>{body, wheel, door}));
  EXPECT_EQ(wheel->parent(), nullptr);
  EXPECT_EQ(door->parent(), nullptr);
  EXPECT_EQ(holder->parent(), body);  // no mesh
  EXPECT_EQ(spare->parent(), body);   // inactive
  // Body at 10 plus the local 1 of the wheel gives 11. The world position must survive the
  // detaching; keeping the local position instead would put the wheel at 1.
  EXPECT_FLOAT_EQ(wheel->transform().position().x, 11.0f);

  // Without the flag, objects with no mesh are taken too. Wheel and Door have left the tree by now
  // and Spare is still inactive, so the root and Holder remain.
  const std::vector<GameObject*> all = X::UnparentChildren(*body);
  EXPECT_EQ(all, (std::vector<GameObject*>{body, holder}));
  EXPECT_EQ(holder->parent(), nullptr);
}

TEST_F(SceneHelpers, ParticleHelpersReachEveryActiveSystemOfTheTree) {
  GameObject* jetpack = world.CreateObject("Jetpack");
  GameObject* left = world.CreateObject("Left", jetpack);
  GameObject* spare = world.CreateObject("Spare", jetpack);
  std::vector<ParticleSystem*> systems;
  for (GameObject* o : {jetpack, left, spare}) {
    auto* system = o->AddComponent<ParticleSystem>();
    system->Stop(true);  // it played on being added
    // With no emission over time, the particles counted below can come from the explicit emit
    // alone.
    system->rateOverTime = 0.0f;
    systems.push_back(system);
  }
  spare->SetActive(false);
  X::PlayInChildren(*jetpack);
  X::SetEmissionInChildren(*jetpack, false);
  // Comes after the emission was switched off: an explicit emit has to add its 4 particles all the
  // same.
  X::EmitInChildren(*jetpack, 4);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(systems[i]->isPlaying()) << i;
    EXPECT_FALSE(systems[i]->emissionEnabled) << i;
    EXPECT_EQ(systems[i]->particleCount(), 4) << i;
  }
  EXPECT_FALSE(systems[2]->isPlaying());
  EXPECT_TRUE(systems[2]->emissionEnabled);
  EXPECT_EQ(systems[2]->particleCount(), 0);
  X::StopInChildren(*jetpack);
  EXPECT_FALSE(systems[0]->isPlaying());
  EXPECT_FALSE(systems[1]->isPlaying());
}

TEST_F(SceneHelpers, SoundSourcesOfTheActiveTreeAreSwitched) {
  GameObject* car = world.CreateObject("Car");
  GameObject* engineSound = world.CreateObject("Engine", car);
  GameObject* spare = world.CreateObject("Spare", car);
  auto* horn = car->AddComponent<AudioSource>();
  auto* motor = engineSound->AddComponent<AudioSource>();
  auto* unused = spare->AddComponent<AudioSource>();
  spare->SetActive(false);
  X::SetAudioSourcesInChildren(*car, false);
  EXPECT_FALSE(horn->enabled());
  EXPECT_FALSE(motor->enabled());
  EXPECT_TRUE(unused->enabled());
  // The helper has to find the sources it has just disabled, so its search must go by active
  // objects and not by enabled components.
  X::SetAudioSourcesInChildren(*car, true);
  EXPECT_TRUE(horn->enabled());
  EXPECT_TRUE(motor->enabled());
}

TEST_F(SceneHelpers, IsInViewNeedsAPointOnScreenInFrontOfTheCamera) {
  GameObject* target = world.CreateObject("Target");
  GameObject* camera = world.CreateObject("MainCamera");
  const Camera& lens = *camera->AddComponent<Camera>();
  struct Case {
    glm::vec3 position;
    bool seen;
  };
  // The camera looks along +Z with a vertical field of 60 degrees on a 16:9
  // screen: 10 ahead, the picture reaches 5.8 up and 10.3 to each side.
  for (const Case& c : {Case{{0.0f, 0.0f, 10.0f}, true}, Case{{0.0f, 0.0f, -10.0f}, false},
                        Case{{0.0f, 10.0f, 10.0f}, false}, Case{{9.0f, 0.0f, 10.0f}, true},
                        Case{{12.0f, 0.0f, 10.0f}, false}}) {
    target->transform().SetPosition(c.position);
    // The point at z -10 lies on the camera's axis, so only its being behind the camera rules it
    // out. The point 9 to the side is seen although it is beyond the 5.8 that the height allows,
    // which shows that the width has its own limit.
    EXPECT_EQ(X::IsInView(*target, lens), c.seen) << c.position.x << " " << c.position.y << " " << c.position.z;
  }
}

}  // namespace
}  // namespace gorvak
