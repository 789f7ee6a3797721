// The shipped views of the hero on foot turn as he turns: the look input
// that turns him turns the view by as much, so he walks where the player
// looks and throws his grenades that way, not back through himself.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "CameraFixture.h"
#include "characters/CharacterUserInput.h"

namespace gorvak::test {
namespace {

float Heading(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float Turn(float from, float to) {
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn < -180.0f) turn += 360.0f;
  return turn;
}

struct ViewCase {
  const char* set;
  float behind;  // degrees between where the hero faces and where the view looks
};

class HeroViewTest : public CameraFixture, public ::testing::WithParamInterface<ViewCase> {
 protected:
  void SetUp() override { Start(ReadAsset("SharedData.txt"), ReadAsset("Input/InputConfig.txt")); }
};

TEST_P(HeroViewTest, TheViewTurnsAsTheLookInputTurnsTheHero) {
  GameObject* hero = Hero(glm::vec3(0.0f), "Gorvak_Prefab");
  auto* input = hero->AddComponent<CharacterUserInput>();
  input->Initialize();
  CameraManager::Get().UpdateSettings(GetParam().set, hero);
  CameraManager::Get().AllowInput(true);
  Frames(2);
  // Half a second of the mouse moving right, then a second for the view to
  // settle.
  Look(2.0f, 0.0f);
  Frames(30);
  Look(0.0f, 0.0f);
  Frames(60);
  const float heroHeading = Heading(hero->transform().forward());
  ASSERT_GT(std::fabs(Turn(0.0f, heroHeading)), 20.0f) << "the hero turned";
  EXPECT_NEAR(Turn(heroHeading + GetParam().behind, Heading(view().forward())), 0.0f, 2.0f) << GetParam().set;
}

INSTANTIATE_TEST_SUITE_P(Shipped, HeroViewTest,
                         ::testing::Values(ViewCase{"Gorvak", 0.0f}, ViewCase{"GorvakBulletTime", 0.0f},
                                           ViewCase{"GorvakReverse", 180.0f}),
                         [](const auto& info) { return std::string(info.param.set); });

}  // namespace
}  // namespace gorvak::test
