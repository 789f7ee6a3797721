// Mission 10's arena as the boss walks it: every dummy of her script has the
// park's lawn or her stage below it (she walks to the ground under a dummy),
// and a walker's line 1 m up from each dummy to the next meets nothing but
// the stage or a wall (which she jumps), never a tree, bench or bin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "TestTempDir.h"
#include "characters/CharacterBossInput.h"
#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace gorvak::test {
namespace {

class BossArenaContentTest : public CityFixture {
 protected:
  void SetUp() override {
    Data::Get().Initialize(ReadAssetText("Texts/Globals.txt"), ReadAssetText("SharedData.txt"));
    StartEngine(false);
    LoadScene("Game");
  }
  void TearDown() override {
    CityFixture::TearDown();
    gameState_.Reset();
  }
  static std::string ReadAssetText(const std::string& path) {
    return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path);
  }

  // What a path's last object is called.
  static std::string NameOf(const RaycastHit& hit) { return hit.collider->gameObject().name(); }
  static bool IsArena(const std::string& name) {
    return name.starts_with("ArenaStage") || name.starts_with("ArenaWall");
  }

  GameState gameState_;
};

TEST_F(BossArenaContentTest, EveryDummyHasGroundBelowAndAClearWalkToTheNext) {
  GameObject* dummies = world().Find("BossMission10/BossDummies");
  ASSERT_NE(dummies, nullptr);
  constexpr std::uint32_t kGround = GenericFunctionsScript::kGroundAndWallMask;
  int checked = 0;
  for (int n = 1;; ++n) {
    GameObject* stage = dummies->Find("Stage" + std::to_string(n));
    if (!stage) break;
    const CharacterBossInput::StageScript script = CharacterBossInput::ReadStage(*stage, 0.0f);
    ASSERT_FALSE(script.dummies.empty()) << stage->Path();
    for (std::size_t i = 0; i < script.dummies.size(); ++i) {
      const GameObject& dummy = *script.dummies[i];
      const glm::vec3 at = dummy.transform().position();
      RaycastHit below;
      ASSERT_TRUE(Physics::Raycast(at + glm::vec3(0, 1, 0), {0, -1, 0}, below, 100.0f, kGround)) << dummy.Path();
      const std::string ground = NameOf(below);
      EXPECT_TRUE(IsArena(ground) || below.collider->gameObject().Path().find("Ground") != std::string::npos ||
                  ground.find("Grass") != std::string::npos || ground.find("Park") != std::string::npos)
          << dummy.Path() << " stands over " << below.collider->gameObject().Path();
      EXPECT_LT(at.y - below.point.y, 1.0f) << dummy.Path() << " hangs in the air";
      ++checked;
      if (i + 1 == script.dummies.size()) continue;
      const glm::vec3 next = script.dummies[i + 1]->transform().position();
      const glm::vec3 from = glm::vec3(at.x, below.point.y + 1.0f, at.z);
      const glm::vec3 to = glm::vec3(next.x, from.y, next.z);
      const float length = glm::distance(from, to);
      if (length < 0.01f) continue;
      for (const RaycastHit& hit : Physics::RaycastAll(from, (to - from) / length, length, kGround)) {
        EXPECT_TRUE(IsArena(NameOf(hit))) << dummy.Path() << " to " << script.dummies[i + 1]->name() << " meets "
                                          << hit.collider->gameObject().Path();
      }
    }
  }
  EXPECT_EQ(checked, 7 + 8 + 11);
}

}  // namespace
}  // namespace gorvak::test
