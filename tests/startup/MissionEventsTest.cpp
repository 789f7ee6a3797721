// The timeline of mission events: what each line means, its faults named
// with file and line, and the input steps counted from the mission's start.

#include <gtest/gtest.h>

#include <string>

#include "platform/text/TextError.h"
#include "startup/MissionEvents.h"

namespace gorvak {
namespace {

using Action = MissionEvents::Action;

// The events come back ordered by frame, not as written: "300 fail" is the first line here but
// ends up as all[7]. The two lines for frame 10 keep their written order, EnemySuit before
// TrafficTaxi. The comment line and the comment after "quit" add no events.
TEST(MissionEvents, EachActionReadsItsArguments) {
  const MissionEvents events = MissionEvents::Parse(
      "# a comment\n"
      "300 fail\n"
      "10 target EnemySuit 100\n"
      "10 target TrafficTaxi\n"
      "20 timescale 0.1 0.002\n"
      "30 complete\n"
      "31 abort\n"
      "32 retry\n"
      "33 quit   # back to the menu\n",
      "events.txt");
  const auto& all = events.events();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[0].frame, 10u);
  EXPECT_EQ(all[0].action, Action::Target);
  EXPECT_EQ(all[0].type, "EnemySuit");
  EXPECT_EQ(all[0].score, 100);
  EXPECT_EQ(all[1].type, "TrafficTaxi");
  // The score may be left out of a target line and then reads as 0.
  EXPECT_EQ(all[1].score, 0);
  EXPECT_EQ(all[2].action, Action::TimeScale);
  EXPECT_FLOAT_EQ(all[2].scale, 0.1f);
  EXPECT_FLOAT_EQ(all[2].step, 0.002f);
  EXPECT_EQ(all[3].action, Action::Complete);
  EXPECT_EQ(all[4].action, Action::Abort);
  EXPECT_EQ(all[5].action, Action::Retry);
  EXPECT_EQ(all[6].action, Action::Quit);
  EXPECT_EQ(all[7].action, Action::Fail);
  EXPECT_EQ(all[7].frame, 300u);
  EXPECT_FALSE(events.hasInput());
}

// Parse reports a fault by throwing TextError, whose message starts with file and line.
TEST(MissionEvents, AFaultyLineIsRefusedWithItsFileAndLine) {
  struct Row {
    const char* text;
    const char* message;
  };
  const Row rows[] = {
      {"10 target\n", "events.txt:1: target takes 1 to 2 arguments"},
      {"\n\n10 explode\n", "events.txt:3: unknown action explode"},
      {"0 fail\n", "events.txt:1: frames count from 1: 0"},
      {"ten fail\n", "events.txt:1:"},
      {"5\n", "events.txt:1: expected FRAME ACTION ARGS"},
      {"5 fail now\n", "events.txt:1: fail takes 0 arguments"},
      {"5 target EnemySuit lots\n", "events.txt:1:"},
      {"5 timescale 0.1\n", "events.txt:1: timescale takes 2 arguments"},
      {"5 timescale nan 0.002\n", "events.txt:1:"},
      {"5 timescale 0.1 0\n", "events.txt:1: timescale needs"},
      {"1 fail\n2 key-down NoSuchKey\n", "events.txt:2:"},
      {"5 pickup Gold 1 2\n", "events.txt:1: pickup takes 4 arguments"},
      {"5 pickup Gold 1 two 3\n", "events.txt:1:"},
      {"5 pickup Gold 1 inf 3\n", "events.txt:1:"},
      {"5 cash\n", "events.txt:1: cash takes 1 arguments"},
      {"5 cash 1.5\n", "events.txt:1:"},
      {"5 buy\n", "events.txt:1: buy takes 1 arguments"},
      {"5 buy ShopItem1 ShopItem2\n", "events.txt:1: buy takes 1 arguments"},
      {"5 hit Kiosk_4_4_0\n", "events.txt:1: hit takes 2 arguments"},
      {"5 hit Kiosk_4_4_0 lots\n", "events.txt:1:"},
      {"5 hit Kiosk_4_4_0 -5\n", "events.txt:1: hit needs DAMAGE >= 0"},
  };
  for (const Row& row : rows) {
    try {
      MissionEvents::Parse(row.text, "events.txt");
      ADD_FAILURE() << "accepted: " << row.text;
    } catch (const TextError& error) {
      // With a start position of 0, rfind can match just at the beginning, so this asks whether
      // the message starts with the expected text.
      EXPECT_EQ(std::string(error.what()).rfind(row.message, 0), 0u) << error.what();
    }
  }
}

// The purchase is written first but has the latest frame, so it is read back last.
TEST(MissionEvents, PickupsCashAndPurchasesReadTheirArguments) {
  const MissionEvents events = MissionEvents::Parse(
      "3 buy ShopItem13\n"
      "1 pickup CashBig -1.5 0 8\n"
      "2 cash -250\n",
      "events.txt");
  const auto& all = events.events();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].action, Action::PickUp);
  EXPECT_EQ(all[0].type, "CashBig");
  EXPECT_FLOAT_EQ(all[0].offset.x, -1.5f);
  EXPECT_FLOAT_EQ(all[0].offset.y, 0.0f);
  EXPECT_FLOAT_EQ(all[0].offset.z, 8.0f);
  EXPECT_EQ(all[1].action, Action::Cash);
  // A cash amount may be negative, unlike the damage of a hit, which must be at least 0.
  EXPECT_EQ(all[1].amount, -250);
  EXPECT_EQ(all[2].action, Action::Buy);
  EXPECT_EQ(all[2].type, "ShopItem13");
}

TEST(MissionEvents, AHitNamesItsObjectAndDamageAndKeepsItsLine) {
  const MissionEvents events = MissionEvents::Parse("# the square\n\n40 hit BuildingMid_0_0_1 600\n", "events.txt");
  ASSERT_EQ(events.events().size(), 1u);
  const MissionEvents::Event& hit = events.events()[0];
  EXPECT_EQ(hit.action, Action::Hit);
  EXPECT_EQ(hit.type, "BuildingMid_0_0_1");
  EXPECT_FLOAT_EQ(hit.damage, 600.0f);
  EXPECT_EQ(hit.file, "events.txt");
  EXPECT_EQ(hit.line, 3);
}

// Input lines and mission events share one text but are kept apart: the target line becomes the
// single event, and the other six become steps of the input script.
TEST(MissionEvents, InputStepsCountFromTheFirstRunningFrame) {
  const MissionEvents events = MissionEvents::Parse(
      "1 key-down P\n"
      "2 target EnemySuit\n"
      "3 key-up P\n"
      "4 button-down \"Fire One\"\n"
      "5 pad-connect\n"
      "6 pad-down a\n"
      "7 click \"ContinueButton\"\n",
      "events.txt");
  ASSERT_TRUE(events.hasInput());
  EXPECT_EQ(events.events().size(), 1u);
  const InputScript script = events.InputFrom(500);
  ASSERT_EQ(script.steps().size(), 6u);
  // Frame 1 falls on the start frame itself, so a step lands on start + frame - 1: with 500, frame
  // 1 gives 500, frame 3 gives 502 and frame 7 gives 506. The target on frame 2 leaves a gap at
  // 501.
  EXPECT_EQ(script.steps()[0].frame, 500u);
  EXPECT_EQ(script.steps()[0].action, InputScript::Action::KeyDown);
  EXPECT_EQ(script.steps()[1].frame, 502u);
  EXPECT_EQ(script.steps()[2].frame, 503u);
  // Quotes let a name contain a space and are not part of the name.
  EXPECT_EQ(script.steps()[2].name, "Fire One");
  EXPECT_EQ(script.steps()[3].action, InputScript::Action::PadConnect);
  EXPECT_EQ(script.steps()[4].action, InputScript::Action::PadDown);
  EXPECT_EQ(script.steps()[5].action, InputScript::Action::Click);
  EXPECT_EQ(script.steps()[5].frame, 506u);
  EXPECT_EQ(script.steps()[5].name, "ContinueButton");
}

}  // namespace
}  // namespace gorvak
