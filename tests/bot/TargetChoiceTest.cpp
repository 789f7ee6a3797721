// Which figure the bot fights: the mission's own targets first, a figure the
// mission does not count only while it is near enough to shoot, and the one
// being fought kept until another is clearly nearer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bot/TargetChoice.h"
#include "platform/core/GameObject.h"

namespace gorvak::test {
namespace {

struct Figure {
  float x;
  bool counts;
};

struct ChoiceCase {
  const char* name;
  std::vector<Figure> figures;
  int current;              // index of the figure fought so far, -1: none
  int chosen;               // -1: none
  glm::vec3 looking{0.0f};  // where the view looks, across; zero: no view
};

class TargetChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TargetChoiceTest, ChoosesAsAPlayerWould) {
  const ChoiceCase& c = GetParam();
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<SeenCharacter> seen;
  for (const Figure& figure : c.figures) {
    objects.push_back(GameObject::CreateDetached("Figure"));
    SeenCharacter one;
    one.object = objects.back().get();
    one.type = figure.counts ? "EnemySuit" : "EnemySoldier";
    one.position = glm::vec3(figure.x, 0.0f, 0.0f);
    one.counts = figure.counts;
    seen.push_back(one);
  }
  const GameObject* current = c.current >= 0 ? objects[c.current].get() : nullptr;
  const std::optional<std::size_t> chosen = TargetChoice::Choose(glm::vec3(0.0f), seen, current, c.looking);
  if (c.chosen < 0) {
    EXPECT_FALSE(chosen.has_value());
  } else {
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, static_cast<std::size_t>(c.chosen));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetChoiceTest,
    ::testing::Values(
        ChoiceCase{"NobodyThere", {}, -1, -1},
        ChoiceCase{"TheNearerOfTwoTargets", {{40.0f, true}, {25.0f, true}}, -1, 1},
        ChoiceCase{"AFarFigureTheMissionDoesNotCountIsLeftAlone", {{60.0f, false}}, -1, -1},
        ChoiceCase{"ANearGuardBeforeAFarTarget", {{50.0f, true}, {15.0f, false}}, -1, 1},
        ChoiceCase{"ATargetBeforeAGuardAsNear", {{15.0f, false}, {15.0f, true}}, -1, 1},
        ChoiceCase{"TheOneFoughtStaysWhileTheOtherIsOnlyABitNearer", {{30.0f, true}, {25.0f, true}}, 0, 0},
        ChoiceCase{"TheOneFoughtGivesWayToOneMuchNearer", {{30.0f, true}, {10.0f, true}}, 0, 1},
        ChoiceCase{"EqualDistancesGoToTheEarlier", {{20.0f, true}, {-20.0f, true}}, -1, 0},
        ChoiceCase{"OfTwoAsNearTheOneInViewFirst", {{20.0f, true}, {-20.0f, true}}, -1, 1, {-1.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvak::test
