/*
 * Feeds short event scripts to the parser as text and checks the vehicle step both ways: a good
 * line becomes one event with its frame, key, controller and offset, and a faulty one throws a
 * TextError that names the script.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/TextError.h"
#include "startup/MissionEvents.h"

namespace gorvak::test {
namespace {

TEST(VehicleEvent, AVehicleStepNamesItsKeyControllerAndOffset) {
  const MissionEvents events = MissionEvents::Parse("12 vehicle TrafficTaxi AI 1.5 0 8\n", "events.txt");
  ASSERT_EQ(events.events().size(), 1u);
  const MissionEvents::Event& event = events.events().front();
  EXPECT_EQ(event.action, MissionEvents::Action::Vehicle);
  EXPECT_EQ(event.frame, 12u);
  EXPECT_EQ(event.type, "TrafficTaxi");
  EXPECT_EQ(event.controller, "AI");
  EXPECT_EQ(event.offset, glm::vec3(1.5f, 0.0f, 8.0f));
}

TEST(VehicleEvent, AFaultyVehicleStepNamesItsLine) {
  // A vehicle step takes five values: key, controller and three offsets. The second row gives
  // four, and the first uses a controller word outside the three allowed.
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"1 target X\n3 vehicle TrafficTaxi Driver 0 0 5\n", "controller Empty, User or AI"},
      {"3 vehicle TrafficTaxi User 0 0\n", "vehicle takes 5"},
      {"3 vehicle TrafficTaxi User 0 x 5\n", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    try {
      MissionEvents::Parse(row.text, "events.txt");
      // Reached only when parsing did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const TextError& error) {
      EXPECT_NE(std::string(error.what()).find("events.txt:"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace gorvak::test
