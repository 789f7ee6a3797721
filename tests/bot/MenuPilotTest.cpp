// The menu pilot's choice of button from what is shown: the rating panel
// first, the mission's button when its page shows, the page button towards
// it, play, and the title show's skip; nothing while a page is still being
// built or nothing leads on.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "bot/MenuPilot.h"

namespace gorvak {
namespace {

std::set<std::string, std::less<>> MissionPage(int first, std::set<std::string, std::less<>> more = {}) {
  for (int mission = first; mission < first + 10; ++mission) more.insert(std::to_string(mission));
  return more;
}

TEST(MenuPilot, ItClicksTheButtonThatLeadsTowardsTheMission) {
  const struct {
    const char* situation;
    std::set<std::string, std::less<>> shown;
    std::int32_t mission;
    std::optional<std::string> click;
  } cases[] = {
      {"the splash", {}, 1, std::nullopt},
      {"the title show", {"MenuSkipButton"}, 1, "MenuSkipButton"},
      {"the menu", {"MenuSkipButton", "PlayButton", "ShopButton"}, 1, "PlayButton"},
      {"the rating panel over the menu", {"PlayButton", "RateCloseButton"}, 1, "RateCloseButton"},
      {"the mission's page", MissionPage(1, {"NextPageButton", "MissionSelectBackButton"}), 3, "3"},
      {"its page still being built", {"1", "2", "NextPageButton"}, 7, std::nullopt},
      {"an earlier page", MissionPage(1, {"NextPageButton", "MissionSelectBackButton"}), 12, "NextPageButton"},
      {"a later page", MissionPage(21, {"PreviousPageButton", "NextPageButton"}), 12, "PreviousPageButton"},
      {"no page button yet", MissionPage(1), 12, std::nullopt},
      {"the rating panel over mission select", MissionPage(11, {"RateCloseButton"}), 12, "RateCloseButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    const auto shown = [&c](std::string_view name) { return c.shown.count(name) > 0; };
    EXPECT_EQ(MenuPilot::ButtonTowards(c.mission, shown), c.click);
  }
}

}  // namespace
}  // namespace gorvak
