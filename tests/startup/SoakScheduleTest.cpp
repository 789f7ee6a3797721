// A soak run plays its missions in turn, round and round, and gives a
// failed mission two more tries before the next one's turn.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "startup/SoakSchedule.h"

namespace gorvak {
namespace {

TEST(SoakSchedule, MissionsComeInTurnAndAFailedOneIsRetriedTwice) {
  SoakSchedule schedule({1, 3, 6}, 3);
  EXPECT_EQ(schedule.current(), 3);
  const struct {
    bool completed;
    std::int32_t next;
  } steps[] = {
      {true, 6},  {true, 1},                           // in turn, round to the start
      {false, 1}, {false, 1}, {false, 3},              // two retries, then the next one
      {false, 3}, {true, 6},                           // a retry that wins moves on
      {false, 6}, {false, 6}, {false, 1}, {false, 1},  // the retries count anew for each mission
  };
  int completed = 0;
  for (const auto& step : steps) {
    completed += step.completed ? 1 : 0;
    EXPECT_EQ(schedule.Next(step.completed), step.next);
    EXPECT_EQ(schedule.current(), step.next);
  }
  EXPECT_EQ(schedule.played(), static_cast<int>(std::size(steps)));
  EXPECT_EQ(schedule.completed(), completed);
}

TEST(SoakSchedule, AFirstMissionOutsideTheListStartsAtItsHead) {
  SoakSchedule schedule({4, 2}, 9);
  EXPECT_EQ(schedule.current(), 4);
  EXPECT_EQ(schedule.Next(true), 2);
  SoakSchedule single({5}, 5);
  EXPECT_EQ(single.Next(false), 5);
  EXPECT_EQ(single.Next(true), 5);
  EXPECT_THROW(SoakSchedule({}, 1), std::invalid_argument);
}

}  // namespace
}  // namespace gorvak
