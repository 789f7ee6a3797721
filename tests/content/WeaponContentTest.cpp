// The weapon models, projectiles and explosions as the weapon code will take
// them: where the dummies point, what a pooled root may hold, and that an
// explosion is over in time to go back to its pool.

#include <algorithm>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "CityFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/PrefabViewer.h"

namespace gorvak::test {
namespace {

// Copies stay in the world after they are placed, so a test can find them again by name. Tests
// that step the engine switch each copy off before they go on to the next.
class WeaponContentTest : public CityFixture {
 protected:
  void SetUp() override { StartEngine(false); }

  // A copy of the template in the world, at the origin; fails the test when it does not load.
  GameObject* Place(const std::string& path) {
    const GameObject* original = ResourceStore::LoadTemplate(path);
    if (!original) {
      ADD_FAILURE() << path << " does not load";
      // The failure is already recorded at this point, so callers merely skip the kind on null and
      // carry on with the others.
      return nullptr;
    }
    GameObject* copy = world().Instantiate(*original);
    copy->transform().SetPosition(glm::vec3(0.0f));
    return copy;
  }

  // The box around all renderers. Starting from the first renderer's box means that only the
  // renderers shape the result, and adding the two extreme corners of each is enough because the
  // boxes are aligned to the axes. Without a renderer the result is a default Bounds. For a placed
  // copy the figures can be read as distances from its root, which stands at the origin.
  static Bounds MeshBounds(const GameObject& root) {
    std::vector<MeshRenderer*> renderers = root.GetComponentsInChildren<MeshRenderer>();
    Bounds all = renderers.empty() ? Bounds{} : renderers.front()->bounds();
    for (MeshRenderer* renderer : renderers) {
      all.Encapsulate(renderer->bounds().min());
      all.Encapsulate(renderer->bounds().max());
    }
    return all;
  }
};

// The forward axis alone would leave the roll about it open, so the up axis is compared as well.
// Each component may be off by 1e-4.
bool PointsAlongZ(const GameObject& object) {
  return glm::all(glm::epsilonEqual(object.transform().forward(), glm::vec3(0, 0, 1), 1e-4f)) &&
         glm::all(glm::epsilonEqual(object.transform().up(), glm::vec3(0, 1, 0), 1e-4f));
}

struct WeaponModel {
  const char* kind;
  float length;  // metres along the barrel
  // Decides whether a shell dummy must be there or must be missing.
  bool ejectsShells;
};

TEST_F(WeaponContentTest, EveryWeaponModelHasItsMuzzleAndShellDummiesAlongTheBarrelAndNoCollider) {
  const WeaponModel models[] = {{"DesertEagle", 0.27f, true}, {"Magnum", 0.32f, true},  {"Remington", 1.0f, true},
                                {"AK47", 0.9f, true},         {"Carbine", 0.85f, true}, {"Rpg", 1.0f, false}};
  for (const WeaponModel& model : models) {
    SCOPED_TRACE(model.kind);
    const std::string kind = model.kind;
    GameObject* weapon = Place("Prefabs/Weapons/" + kind + "_Prefab");
    if (!weapon) continue;
    EXPECT_TRUE(weapon->GetComponentsInChildren<Collider>(true).empty()) << "a carried weapon is never hit";
    const Bounds box = MeshBounds(*weapon);
    EXPECT_NEAR(box.size().z, model.length, 0.01f);
    // Catches a model that was built along another axis. For the DesertEagle, 0.27 m long, width
    // and height must both stay below about 0.19 m.
    EXPECT_GT(box.size().z, 1.4f * std::max(box.size().x, box.size().y)) << "+Z runs along the barrel";
    EXPECT_TRUE(box.min().y < 0.0f && box.max().y > 0.0f) << "the grip is at the origin";

    GameObject* fire = weapon->Find(kind + "Fire1_Dummy");
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(PointsAlongZ(*fire)) << "shots leave along +Z";
    // Since the weapon stands unmoved at the origin, the dummy's world z can be compared directly
    // with the front of the bounds. Half a centimetre of difference is accepted.
    EXPECT_NEAR(fire->transform().position().z, box.max().z, 0.005f) << "the muzzle is the front end";
    GameObject* shell = weapon->Find(kind + "Shell1_Dummy");
    // Checked in both directions: the Rpg fails if it has a shell dummy, the other models fail if
    // they have none.
    EXPECT_EQ(shell != nullptr, model.ejectsShells);
    if (shell) {
      EXPECT_TRUE(PointsAlongZ(*shell));
    }
  }
}

// A dynamic_cast of a pointer gives null for a type that does not fit, so the result is true only
// for these three classes and classes derived from them.
bool IsPoolablePart(const Component* component) {
  return dynamic_cast<const MeshFilter*>(component) || dynamic_cast<const MeshRenderer*>(component) ||
         dynamic_cast<const ParticleSystem*>(component);
}

TEST_F(WeaponContentTest, EveryProjectilePointsUpAndItsRootHoldsOnlyWhatItDraws) {
  for (const char* kind : {"DefaultBullet", "Grenade", "RpgRocket", "Missile", "F22Missile", "TankShell",
                           "ApacheRocket", "Shell", "Bomb"}) {
    SCOPED_TRACE(kind);
    GameObject* projectile = Place(std::string("Prefabs/Projectiles/") + kind + "_Prefab");
    if (!projectile) continue;
    // Looks at the root's own components only. Children may hold others, which is how the grenade
    // comes to have its collider.
    for (const Component* component : projectile->GetComponents<Component>()) {
      EXPECT_TRUE(IsPoolablePart(component)) << "a pooled root keeps only mesh, renderer and particles";
    }
    EXPECT_NE(projectile->GetComponent<MeshRenderer>(), nullptr) << "the root draws the body";
    const Bounds box = MeshBounds(*projectile);
    // Equality is enough, so a body as wide as it is tall also passes.
    EXPECT_GE(box.size().y, std::max(box.size().x, box.size().z)) << "it points along its up axis";
  }
  // The copy made in the loop is still in the world and goes by the name of its template. If it
  // did not load, the assertion ends the test before the pointer is used.
  GameObject* grenade = world().Find("Grenade_Prefab");
  ASSERT_NE(grenade, nullptr);
  // Passing true takes in inactive objects too, so a collider that is switched off cannot slip
  // past the count of one.
  const std::vector<Collider*> colliders = grenade->GetComponentsInChildren<Collider>(true);
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_NE(&colliders.front()->gameObject(), grenade) << "the grenade's collider is on a child";
}

TEST_F(WeaponContentTest, EachExplosionBurnsBrightThenEndsWithinThreeSeconds) {
  for (const char* kind : {"ExplosionSmall", "ExplosionDefault", "ExplosionDeluxe"}) {
    SCOPED_TRACE(kind);
    GameObject* explosion = Place(std::string("Prefabs/Effects/") + kind + "_Prefab");
    if (!explosion) continue;
    const std::vector<ParticleSystem*> systems = explosion->GetComponentsInChildren<ParticleSystem>();
    ASSERT_GE(systems.size(), 4u) << "flash, fireball, smoke and sparks";
    // A looping system would go on emitting, and the explosion could not be over in time to be
    // used again.
    for (const ParticleSystem* system : systems) EXPECT_FALSE(system->looping);
    // Both helpers look at the systems anew on each call, so they tell the state after the steps
    // run so far.
    const auto particles = [&] {
      int count = 0;
      for (const ParticleSystem* system : systems) count += system->particleCount();
      return count;
    };
    const auto alive = [&] {
      return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAlive(); });
    };
    // A step stands for a sixtieth of a second here, so 6 steps are 0.1 s. The frame counts below
    // carry on from this one.
    for (int frame = 0; frame < 6; ++frame) engine->Step();
    EXPECT_GT(particles(), 50) << "a tenth of a second in, the blast is in full flight";
    // The flash of light is over by 0.15 s and a little.
    GameObject* flash = explosion->Find(std::string(kind) + "Flash");
    ASSERT_NE(flash, nullptr);
    for (int frame = 0; frame < 6; ++frame) engine->Step();
    EXPECT_EQ(flash->GetComponent<ParticleSystem>()->particleCount(), 0) << "0.2 s in, the flash has gone";
    // The count resumes at 12, the steps already run, so the explosion has seen 180 steps or 3 s
    // when it is checked.
    for (int frame = 12; frame < 180; ++frame) engine->Step();
    EXPECT_FALSE(alive()) << "3 s after the blast nothing of it is left";
    // Takes the explosion out of play before the next kind is placed on the same spot.
    explosion->SetActive(false);
  }
}

TEST_F(WeaponContentTest, AMuzzleFlashIsAnAdditiveBurstOfAFewHundredthsOfASecond) {
  for (const char* kind : {"Pistol", "Shotgun", "Rifle", "Rocket"}) {
    SCOPED_TRACE(kind);
    GameObject* flash = Place(std::string("Prefabs/Effects/") + kind + "MuzzleFlash_Prefab");
    if (!flash) continue;
    ParticleSystem* burst = flash->GetComponent<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->blendMode, BlendMode::Additive);
    engine->Step();
    EXPECT_GT(burst->particleCount(), 0) << "it shows on the frame of the shot";
    // Six more steps, seven with the one above, which comes to just under 0.12 s after the flash
    // was placed.
    for (int frame = 1; frame < 7; ++frame) engine->Step();
    EXPECT_EQ(burst->particleCount(), 0) << "and is gone a tenth of a second later";
    flash->SetActive(false);
  }
  // The loop switched this flash off, so a search that passes over inactive objects would not find
  // it.
  GameObject* rocket = world().FindIncludingInactive("RocketMuzzleFlash_Prefab");
  ASSERT_NE(rocket, nullptr);
  GameObject* blast = rocket->Find("RocketMuzzleFlashBackBlast");
  ASSERT_NE(blast, nullptr) << "the launcher's back-blast smoke";
  // Both are unit vectors, so a product below -0.99 allows the smoke to stray about 8 degrees from
  // straight back.
  EXPECT_LT(glm::dot(blast->transform().forward(), rocket->transform().forward()), -0.99f) << "it leaves backwards";
}

TEST_F(WeaponContentTest, AShellEffectThrowsOneCaseToTheRight) {
  for (const char* kind : {"Pistol", "Shotgun", "Rifle"}) {
    SCOPED_TRACE(kind);
    GameObject* shell = Place(std::string("Prefabs/Effects/") + kind + "Shell_Prefab");
    if (!shell) continue;
    const ParticleSystem* cases = shell->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(cases, nullptr);
    // Ten steps, about 0.17 s, give the case time to travel before its place is measured.
    for (int frame = 0; frame < 10; ++frame) engine->Step();
    // Asserted because the first particle is taken next, and front() on an empty list is
    // undefined.
    ASSERT_EQ(cases->particleCount(), 1);
    const Particle& thrown = cases->particles().front();
    // The particle's place is turned into world space first. The effect stands at the origin, so x
    // is how far the case has gone to the side.
    EXPECT_GT(cases->WorldPosition(thrown).x, 0.1f) << "thrown to the right";
    for (int frame = 10; frame < 60; ++frame) engine->Step();
    EXPECT_FALSE(cases->IsAlive()) << "gone within a second";
    shell->SetActive(false);
  }
}

TEST_F(WeaponContentTest, TheViewerReplaysTheParticlesAndDrawsEachDummysAxes) {
  // Has to exist before the viewer starts, because the message checked below is written during the
  // start.
  LogCapture log;
  // The name may be given without the leading "Prefabs/", as here, or with it, as in the second
  // start below. The log shows the full path.
  ASSERT_TRUE(StartPrefabViewer(world(), "Weapons/AK47_Prefab"));
  GameObject* weapon = world().Find("AK47_Prefab");
  ASSERT_NE(weapon, nullptr);
  for (const char* dummy : {"AK47Fire1_Dummy", "AK47Shell1_Dummy"}) {
    GameObject* found = weapon->Find(dummy);
    ASSERT_NE(found, nullptr);
    for (const char* axis : {"AxisX", "AxisY", "AxisZ"}) EXPECT_NE(found->Find(axis), nullptr) << axis;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[PrefabViewer] Viewing Prefabs/Weapons/AK47_Prefab"));

  ASSERT_TRUE(StartPrefabViewer(world(), "Prefabs/Effects/ExplosionSmall_Prefab"));
  GameObject* explosion = world().Find("ExplosionSmall_Prefab");
  ASSERT_NE(explosion, nullptr);
  const PrefabViewer* viewer = explosion->GetComponent<PrefabViewer>();
  ASSERT_NE(viewer, nullptr);
  ParticleSystem* fireball = explosion->Find("ExplosionSmallFireball")->GetComponent<ParticleSystem>();
  for (int frame = 0; frame < 60; ++frame) engine->Step();
  EXPECT_EQ(fireball->particleCount(), 0) << "the first blast has burnt out after a second";
  // Brings the total to 140 steps, or 2.33 s. The replay at 2 s falls on about step 120, so the
  // second blast is some 20 steps old and still has particles.
  for (int frame = 60; frame < 140; ++frame) engine->Step();
  EXPECT_EQ(viewer->plays(), 2) << "started, then again at 2 s";
  EXPECT_GT(fireball->particleCount(), 0) << "the second blast burns";
  // Stops at 230 steps, about 3.8 s, shortly before a third play would fall due at 4 s.
  for (int frame = 140; frame < 230; ++frame) engine->Step();
  EXPECT_EQ(viewer->plays(), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(WeaponContentTest, TheViewerRefusesATemplateThatIsNotThere) {
  LogCapture log;
  EXPECT_FALSE(StartPrefabViewer(world(), "Effects/NoSuchThing_Prefab"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[PrefabViewer] No template Prefabs/Effects/NoSuchThing_Prefab"));
  // A path that climbs out of the prefab folder is refused like an unknown name, and neither
  // attempt may leave a viewer camera behind.
  EXPECT_FALSE(StartPrefabViewer(world(), "../outside"));
  EXPECT_EQ(world().Find("ViewerCamera"), nullptr);
}

}  // namespace
}  // namespace gorvak::test
