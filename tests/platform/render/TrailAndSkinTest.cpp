/*
 * Tests how trails, skinned meshes and materials change with the objects that carry them, and that
 * the scene's static lists follow the components' lives. Trails are driven by moving an object and
 * stepping the engine, so their age comes from engine frames. Skinning is read straight from
 * DrawnMesh without a step. The last test makes its own engine, because it has to look at the
 * lists after that engine is gone.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderClasses.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace gorvak {
namespace {

class TrailAndSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderClasses();
    engine_.AddSystem(std::make_unique<Renderer>(engine_.window()));
  }
  // A member, so every test starts with an empty world.
  Engine engine_{EngineSettings{}};
};

TEST_F(TrailAndSkinTest, ATrailKeepsRecentPositionsForItsTime) {
  GameObject* rocket = engine_.world().CreateObject("Rocket");
  auto* trail = rocket->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  // Each move of 1 m is beyond the 0.5 m minimum, so every frame leaves a point of its own and age
  // alone limits the trail.
  for (int frame = 0; frame < 30; ++frame) {
    rocket->transform().SetPosition({frame * 1.0f, 0, 0});
    engine_.Step();
  }
  // About half a second of frames, one metre apart.
  EXPECT_NEAR(trail->positionCount(), 30, 2);
  EXPECT_EQ(trail->points().back().position, glm::vec3(29, 0, 0));
  for (int frame = 0; frame < 40; ++frame) engine_.Step();
  EXPECT_EQ(trail->positionCount(), 1) << "standing still: only where it is now";
  // A trail that no longer emits loses even the point at its present place once that has aged out.
  trail->emitting = false;
  for (int frame = 0; frame < 40; ++frame) engine_.Step();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailAndSkinTest, ASlowTrailMovesItsNewestPointUntilItIsFarEnough) {
  GameObject* car = engine_.world().CreateObject("Car");
  auto* trail = car->AddComponent<TrailRenderer>();
  trail->time = 10.0f;
  trail->minVertexDistance = 1.0f;
  // At 0.25 m a frame, the 1 m distance is reached at frames 4 and 8. In between the newest point
  // just moves along, so 11 frames leave 4 points. The 10 second lifetime keeps age out of the
  // result.
  for (int frame = 0; frame <= 10; ++frame) {
    car->transform().SetPosition({frame * 0.25f, 0, 0});
    engine_.Step();
  }
  // Kept at 0, 1, 2 m, and the live end at 2.5 m.
  ASSERT_EQ(trail->positionCount(), 4);
  EXPECT_FLOAT_EQ(trail->points()[1].position.x, 1.0f);
  EXPECT_FLOAT_EQ(trail->points()[3].position.x, 2.5f);
}

TEST_F(TrailAndSkinTest, SkinnedVerticesFollowTheirBonesByWeight) {
  GameObject* root = engine_.world().CreateObject("Soldier");
  GameObject* hips = engine_.world().CreateObject("Hips", root);
  GameObject* arm = engine_.world().CreateObject("Arm", hips);
  GameObject* body = engine_.world().CreateObject("Body", root);
  auto mesh = std::make_shared<Mesh>("SoldierBody");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh->SetTriangles({0, 1, 2});
  // onHips is left at its defaults and onArm changes only its bone. The results below rely on the
  // default weights giving everything to the first slot.
  BoneWeight onHips;
  BoneWeight onArm;
  onArm.bones = {1, 0, 0, 0};
  BoneWeight shared;
  shared.bones = {0, 1, 0, 0};
  shared.weights = {0.5f, 0.5f, 0.0f, 0.0f};
  mesh->SetBoneWeights({onHips, onArm, shared});
  // With identity bind poses a bone's own movement reaches the vertices unchanged, which keeps the
  // expected numbers simple.
  mesh->SetBindposes({glm::mat4(1.0f), glm::mat4(1.0f)});
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh);
  skin->SetBones({hips, arm});
  // The paths start below Soldier, the parent of Body and Hips, and not at the object that holds
  // the skin.
  EXPECT_EQ(skin->bonePaths, (std::vector<std::string>{"Hips", "Hips/Arm"}));

  arm->transform().SetLocalPosition({0, 2, 0});
  const Mesh* posed = skin->DrawnMesh();
  ASSERT_NE(posed, nullptr);
  EXPECT_EQ(posed->vertices()[0], glm::vec3(0, 0, 0));
  EXPECT_EQ(posed->vertices()[1], glm::vec3(0, 3, 0));
  // Half of each bone: 0.5 * (1, 1, 0) from the resting hips plus 0.5 * (1, 3, 0) from the raised
  // arm gives (1, 2, 0).
  EXPECT_EQ(posed->vertices()[2], glm::vec3(1, 2, 0));

  // A copy of the character bends by its own bones.
  GameObject* copy = engine_.world().Instantiate(*root);
  copy->Find("Hips/Arm")->transform().SetLocalPosition({0, 4, 0});
  auto* copiedSkin = copy->Find("Body")->GetComponent<SkinnedMeshRenderer>();
  // The copy must point at its own arm. If it kept the original's bone, its vertex would read 3
  // and not 1 + 4 = 5.
  EXPECT_EQ(copiedSkin->bones()[1], copy->Find("Hips/Arm"));
  EXPECT_EQ(copiedSkin->DrawnMesh()->vertices()[1], glm::vec3(0, 5, 0));
  EXPECT_EQ(skin->DrawnMesh()->vertices()[1], glm::vec3(0, 3, 0));
}

TEST_F(TrailAndSkinTest, ARendererAskedForItsMaterialGetsItsOwnCopy) {
  auto shared = std::make_shared<Material>("TankTrack_Material");
  GameObject* left = engine_.world().CreateObject("TankLeftTrack");
  GameObject* right = engine_.world().CreateObject("TankRightTrack");
  auto* leftRenderer = left->AddComponent<MeshRenderer>();
  auto* rightRenderer = right->AddComponent<MeshRenderer>();
  leftRenderer->SetSharedMaterial(shared);
  rightRenderer->SetSharedMaterial(shared);
  // Asking for material() splits this renderer from the shared one. The second call must return
  // the same copy, or the offset would read 0 again.
  leftRenderer->material().mainTextureOffset.y -= 0.3f;
  EXPECT_EQ(leftRenderer->material().mainTextureOffset.y, -0.3f) << "the same copy each time";
  EXPECT_EQ(rightRenderer->sharedMaterial()->mainTextureOffset.y, 0.0f);
  EXPECT_EQ(shared->mainTextureOffset.y, 0.0f);
  EXPECT_EQ(leftRenderer->material().name, "TankTrack_Material");
}

}  // namespace
}  // namespace gorvak

namespace gorvak {
namespace {

TEST(RenderSceneTest, AFinishedSceneLeavesNothingToDraw) {
  RegisterRenderClasses();
  {
    // The inner scope destroys the engine before the last checks, which show that its components
    // took themselves off the static lists.
    Engine engine{EngineSettings{}};
    GameObject* object = engine.world().CreateObject("Crate");
    object->AddComponent<MeshRenderer>();
    object->AddComponent<ParticleSystem>();
    object->AddComponent<TrailRenderer>();
    EXPECT_EQ(RenderScene::renderers().size(), 1u);
    object->SetActive(false);
    EXPECT_TRUE(RenderScene::renderers().empty());
    object->SetActive(true);
    EXPECT_EQ(RenderScene::particleSystems().size(), 1u);
  }
  EXPECT_TRUE(RenderScene::renderers().empty());
  EXPECT_TRUE(RenderScene::particleSystems().empty());
  EXPECT_TRUE(RenderScene::trails().empty());
}

}  // namespace
}  // namespace gorvak
