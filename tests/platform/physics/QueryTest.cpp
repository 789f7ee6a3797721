/*
 * Checks what rays and sphere overlaps report about a scene: which collider, how far, from which
 * side and on which layers. Each test places a few colliders, mostly along the z axis from the
 * origin, and queries them through the static Physics calls. Expected distances follow from the
 * geometry: a box of size 2 centred at z = 10 has its near face at 9. Most tests query without
 * stepping the engine, so they also rely on new colliders being visible to queries at once.
 */
#include "platform/TestLayers.h"
#include "PhysicsFixture.h"

#include "platform/core/Layers.h"

namespace gorvak::test {
namespace {

using QueryTest = PhysicsTest;

// Both boxes lie on the ray, so the result must be the nearer one. Its face at z = 9 looks back at
// the origin, which gives the normal of -1 in z. The box has no Rigidbody, so the hit reports
// none.
TEST_F(QueryTest, RayReturnsTheNearestHitWithPointNormalDistanceAndObject) {
  GameObject* near = StaticBox("Near", glm::vec3(0, 0, 10), glm::vec3(2.0f));
  StaticBox("Far", glm::vec3(0, 0, 20), glm::vec3(2.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_NEAR(hit.distance, 9.0f, 0.01f);
  EXPECT_NEAR(hit.point.z, 9.0f, 0.01f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

// The near face is at 9, so lengths of 8.9 and 9.1 fall just short of it and just past it. With a
// direction of length 5, an unnormalised ray would reach 44.5 and hit.
TEST_F(QueryTest, RayHonoursTheMaximumLength) {
  StaticBox("Wall", glm::vec3(0, 0, 10), glm::vec3(2.0f));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 8.9f, Physics::kAllLayers));
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 9.1f, Physics::kAllLayers));
  // The length of the direction does not matter.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 5), 8.9f, Physics::kAllLayers));
}

// The enemy stands in front of the building, so only the mask can make the ray pass it. The last
// ray asks for the enemy layer alone and finds the box that the first one skipped.
TEST_F(QueryTest, RayHonoursTheLayerMask) {
  StaticBox("Enemy", glm::vec3(0, 0, 5), glm::vec3(1.0f), TestLayers::kEnemies);
  GameObject* building = StaticBox("Building", glm::vec3(0, 0, 10), glm::vec3(1.0f), TestLayers::kBuildings);
  RaycastHit hit;
  // 24577 = layers 0, 13 and 14: the ground-and-wall mask skips enemies.
  ASSERT_EQ(Layers::Bit(0) | Layers::Bit(13) | Layers::Bit(14), 24577u);
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, 24577u));
  EXPECT_EQ(hit.gameObject(), building);
  // 49152 = layers 14 and 15: nothing here.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, 49152u));
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, Layers::Bit(TestLayers::kEnemies)));
  EXPECT_EQ(hit.gameObject()->name(), "Enemy");
}

TEST_F(QueryTest, RayIgnoresTheColliderThatContainsItsOrigin) {
  // An enemy aims from inside its own capsule.
  GameObject* self = world.CreateObject("Self");
  self->SetLayer(TestLayers::kEnemies);
  // Keeps its default size; the test needs only that (0, 0.5, 0) is inside it and that the z axis
  // from -5 runs into it.
  self->AddComponent<CapsuleCollider>();
  GameObject* target = StaticBox("Target", glm::vec3(0, 0, 10), glm::vec3(2.0f), TestLayers::kGorvak);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), target);
  // From outside the capsule, it is hit.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), self);
}

// Repeats the containment rule for a collider that belongs to a body and for a convex mesh. The
// first ray starts in the middle of the car and must reach the hull, whose near face is at 9. The
// last one starts inside the hull and points away from the car, so nothing is left to hit.
TEST_F(QueryTest, RayIgnoresAContainingBodyColliderAndConvexMesh) {
  Rigidbody* body = DynamicBox("Car", glm::vec3(0), glm::vec3(2.0f));
  body->SetIsKinematic(true);
  GameObject* hull = world.CreateObject("Hull");
  hull->transform().SetPosition(glm::vec3(0, 0, 10));
  auto* mesh = hull->AddComponent<MeshCollider>();
  mesh->SetConvex(true);
  // Eight corner points and no triangles: the shape can come only from their convex hull.
  mesh->SetMesh(CollisionMesh::Make({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                     {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}, {}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), hull);
  EXPECT_NEAR(hit.distance, 9.0f, 0.05f);
  EXPECT_TRUE(mesh->ContainsPoint(glm::vec3(0.5f, 0.5f, 10.5f)));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 10), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
}

// The street reaches from z = -2 to 42 and so holds the origin. The ball spans 15.5 to 17.5,
// across the 16 m mark, and lies inside the street, which must not hide it. With the ball inactive
// the next surface is the far box at 399, and a ray of 398 ends one short of it.
TEST_F(QueryTest, LongRaysFindTheNearestHitAtAnyDistance) {
  // A long box around the origin, a ball across 16 m, a box far away.
  StaticBox("Street", glm::vec3(0, 0, 20), glm::vec3(4, 4, 44));
  GameObject* ball = world.CreateObject("Ball");
  ball->transform().SetPosition(glm::vec3(0, 0, 16.5f));
  ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
  GameObject* far = StaticBox("Far", glm::vec3(0, 0, 400), glm::vec3(2.0f));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 1000.0f));
  EXPECT_EQ(hit.gameObject(), ball);
  EXPECT_NEAR(hit.distance, 15.5f, 0.01f);
  ball->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 1000.0f));
  EXPECT_EQ(hit.gameObject(), far) << "the street holds the origin and is not hit";
  EXPECT_NEAR(hit.distance, 399.0f, 0.05f);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 398.0f));
}

TEST_F(QueryTest, RaysAndOverlapsSeeTriggers) {
  GameObject* jet = StaticBox("Jet", glm::vec3(0, 0, 10), glm::vec3(2.0f), TestLayers::kVehicles);
  jet->GetComponent<BoxCollider>()->SetIsTrigger(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f, Physics::kAllLayers));
  EXPECT_EQ(hit.gameObject(), jet);
  // The sphere reaches from z = 6.5 to 9.5, past the trigger's near face at 9.
  EXPECT_EQ(Physics::OverlapSphere(glm::vec3(0, 0, 8), 1.5f, Physics::kAllLayers).size(), 1u);
}

// A triangle counts only when the ray meets its front. Rays going down hit the floor, even from
// 0.025 above it, while the ray coming up from y = -5 meets the back and passes through. The mask
// 24577 has to include the building layer for the first two to succeed.
TEST_F(QueryTest, TriangleMeshIsHitFromTheFrontOnly) {
  GameObject* level = world.CreateObject("Level");
  level->SetLayer(TestLayers::kBuildings);
  // A floor quad at y = 0 facing up (clockwise seen from above, as meshes wind).
  level->AddComponent<MeshCollider>()->SetMesh(
      CollisionMesh::Make({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 1, 2, 0, 2, 3}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(1, 5, 1), glm::vec3(0, -1, 0), hit, 100.0f, 24577u));
  EXPECT_EQ(hit.gameObject(), level);
  EXPECT_NEAR(hit.distance, 5.0f, 0.01f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  // GetParentBelow-style probe from just above the surface.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(1, 0.025f, 1), glm::vec3(0, -1, 0), hit, 100.0f, 24577u));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(1, -5, 1), glm::vec3(0, 1, 0), hit, 100.0f, 24577u));
}

// The walls face outwards and stand 2 from the centre, so a ray from the origin meets the near one
// at z = 8.
TEST_F(QueryTest, ClosedMeshIsHitFromOutsideButNotFromInside) {
  GameObject* building = world.CreateObject("Building");
  building->transform().SetPosition(glm::vec3(0, 0, 10));
  building->AddComponent<MeshCollider>()->SetMesh(BoxMesh(glm::vec3(2.0f)));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f));
  EXPECT_NEAR(hit.distance, 8.0f, 0.01f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 10), glm::vec3(0, 0, 1), hit, 100.0f))
      << "from inside, every wall is met from behind";
}

// The farther box is created first, so a list in creation order would fail here.
TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
  StaticBox("A", glm::vec3(0, 0, 20), glm::vec3(1.0f));
  StaticBox("B", glm::vec3(0, 0, 10), glm::vec3(1.0f));
  const std::vector<RaycastHit> hits = Physics::RaycastAll(glm::vec3(0), glm::vec3(0, 0, 1), 100.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject()->name(), "B");
  EXPECT_EQ(hits[1].gameObject()->name(), "A");
}

// The sphere of radius 3 reaches the box at 2.9, which starts at x = 2.4, but not the one at 5,
// which starts at 4.5. The box named OtherLayer overlaps the sphere and is left out by the mask
// alone. The dynamic body, from y = -2.5 to -1.5, shows that bodies are found as well as static
// colliders.
TEST_F(QueryTest, SphereOverlapFindsWhatItTouchesOnTheMask) {
  StaticBox("Inside", glm::vec3(0, 0, 0), glm::vec3(0.5f), TestLayers::kDestructibles);
  StaticBox("Touching", glm::vec3(2.9f, 0, 0), glm::vec3(1.0f), TestLayers::kVehicles);
  StaticBox("Outside", glm::vec3(5, 0, 0), glm::vec3(1.0f), TestLayers::kVehicles);
  StaticBox("OtherLayer", glm::vec3(0, 1, 0), glm::vec3(1.0f), TestLayers::kTriggers);
  Rigidbody* body = DynamicBox("Body", glm::vec3(0, -2, 0));
  body->gameObject().SetLayer(TestLayers::kDestructibles);
  const std::vector<Collider*> found = Physics::OverlapSphere(glm::vec3(0), 3.0f, 49152u | Layers::Bit(TestLayers::kDestructibles));
  std::vector<std::string> names;
  for (Collider* c : found) names.push_back(c->gameObject().name());
  // Sorted so that the check does not depend on the order in which the overlap lists its
  // colliders.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Body", "Inside", "Touching"}));
  EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0, 50, 0), 3.0f).empty());
}

TEST_F(QueryTest, MovedStaticCollidersAreFoundWhereTheyAreAfterTheStep) {
  GameObject* box = StaticBox("Box", glm::vec3(0, 0, 10), glm::vec3(1.0f));
  box->transform().SetPosition(glm::vec3(0, 0, 20));
  // Two frames, because one frame of 1/60 s is shorter than the 0.02 s fixed step and may hold no
  // step at all.
  engine.Step();
  engine.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f));
  EXPECT_NEAR(hit.distance, 19.5f, 0.01f);
  box->transform().SetPosition(glm::vec3(0, 0, 30));
  // Brings the move into the physics world without a step; the ray then meets the near face at
  // 29.5.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.0f));
  EXPECT_NEAR(hit.distance, 29.5f, 0.01f);
}

// Covers both ways to take a collider out, disabling the component and deactivating its object,
// and that enabling it again brings it back.
TEST_F(QueryTest, DisabledCollidersAreGoneFromQueries) {
  GameObject* box = StaticBox("Box", glm::vec3(0, 0, 10), glm::vec3(1.0f));
  box->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 100.0f));
  box->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 100.0f));
  box->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 100.0f));
}

// A ray that skips its caster finds, to the last bit, the first hit of
// RaycastAll that is not the caster's, though it walks only the pieces of
// the ray up to that hit: near and far, straight and slanted, through the
// caster's own colliders and its children's, past a long wall whose box the
// first pieces already cross.
TEST_F(QueryTest, RaySkippingItsCasterFindsRaycastAllsFirstOtherHit) {
  GameObject* caster = world.CreateObject("Caster");
  CapsuleCollider* body = caster->AddComponent<CapsuleCollider>();
  body->SetRadius(0.4f);
  body->SetHeight(1.8f);
  GameObject* gun = world.CreateObject("Gun", caster);
  gun->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.6f));
  // The gun spans z = 0.2 to 1.0, so it begins inside the capsule and sticks out of it. The origin
  // is not inside the gun, so a forward ray really hits it and has to skip it as a child of the
  // caster.
  gun->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.1f, 0.1f, 0.8f));
  StaticBox("Near", glm::vec3(1.0f, 0.0f, 9.0f), glm::vec3(2.0f));
  GameObject* ball = world.CreateObject("Ball");
  ball->transform().SetPosition(glm::vec3(-6.0f, 1.0f, 31.0f));
  ball->AddComponent<SphereCollider>()->SetRadius(2.5f);
  GameObject* wall = StaticBox("Wall", glm::vec3(20.0f, 0.0f, 60.0f), glm::vec3(1.0f, 6.0f, 120.0f));
  wall->transform().SetEulerAngles(glm::vec3(0.0f, 35.0f, 0.0f));
  DynamicBox("Crate", glm::vec3(0.0f, 0.3f, 45.0f), glm::vec3(3.0f));
  StaticBox("Far", glm::vec3(0.0f, 0.0f, 400.0f), glm::vec3(40.0f));
  // The wall was turned after its collider was added, so the new pose is pushed to the physics
  // world before the first query.
  physics.SyncTransforms();

  struct Ray {
    glm::vec3 direction;
    float reach;
  };
  // The backward ray and the one with reach 5 meet nothing but the caster's own colliders, since
  // the nearest other surface starts at z = 8. They check that skipping can also end in a miss.
  const Ray rays[] = {
      {{0.0f, 0.0f, 1.0f}, 1000.0f},   {{0.1f, 0.0f, 1.0f}, 1000.0f},   {{-0.19f, 0.03f, 1.0f}, 1000.0f},
      {{0.35f, 0.0f, 1.0f}, 1000.0f},  {{0.02f, 0.005f, 1.0f}, 50.0f},  {{0.0f, 0.0f, -1.0f}, 1000.0f},
      {{0.6f, -0.01f, 1.0f}, 1000.0f}, {{0.0f, 0.0f, 1.0f}, 5.0f},      {{0.04f, 0.0f, 1.0f}, 500.0f},
  };
  int hits = 0;
  for (const Ray& ray : rays) {
    SCOPED_TRACE(testing::Message() << ray.direction.x << " " << ray.direction.y << " " << ray.direction.z);
    // Points into the list declared below, which lives until the end of this pass of the loop.
    const RaycastHit* expected = nullptr;
    const std::vector<RaycastHit> all = Physics::RaycastAll(glm::vec3(0.0f), ray.direction, ray.reach);
    for (const RaycastHit& hit : all) {
      if (hit.gameObject() == caster || hit.gameObject()->IsChildOf(*caster)) continue;
      expected = &hit;
      break;
    }
    RaycastHit found;
    const bool hit = Physics::RaycastSkipping(glm::vec3(0.0f), ray.direction, found, ray.reach,
                                              Physics::kDefaultRaycastLayers, *caster);
    // Has to stop the test on a mismatch, since the checks below read through expected.
    ASSERT_EQ(hit, expected != nullptr);
    if (!hit) continue;
    ++hits;
    EXPECT_EQ(found.collider, expected->collider);
    EXPECT_EQ(found.distance, expected->distance);
    EXPECT_EQ(found.point, expected->point);
    EXPECT_EQ(found.normal, expected->normal);
  }
  // Without this, the loop would also pass if both queries missed every time.
  EXPECT_GE(hits, 6) << "most rays meet something";
}

}  // namespace
}  // namespace gorvak::test
