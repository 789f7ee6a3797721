// The data check of the vehicles: what an entry of "Vehicles" needs to be
// built and driven is there, or the check names the file's line, the value's
// column and the key; the vehicles placed in a scene are named after their
// entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Checkers.h"
#include "ShotNames.h"
#include "TestTempDir.h"
#include "VehicleNames.h"
#include "WeaponNames.h"
#include "support/EntryChange.h"

namespace gorvak::datatool {
namespace {

TEST(VehiclesDataCheck, EveryVehicleHasWhatItIsBuiltAndDrivenWith) {
  // Each row changes one piece of text in one entry and gives the message the check must answer
  // with. The last field, where filled, is text that starts at the faulty value, such as 0,#impact
  // for a mass of 0; the part after the value tells it from other zeros on the line. Floats need
  // their decimal point, so 5 is refused where 5.0 is accepted, and limits such as the one on
  // maxSpeed exclude 0 itself. A fault in CarSettings can also name the vehicle that suffers from
  // it, as the Rig without a sound set names TrafficTruckTrailer.
  const EntryChange cases[] = {
      {"CarSettings", "Rig", ",#soundSet:Truck", "",
       "CarSettings/Rig: no \"soundSet\": TrafficTruckTrailer has no engine sound", ""},
      {"CarSettings", "Rig", "#soundSet:Truck", "#soundSet:Lorry",
       "CarSettings/Rig: \"soundSet\" Lorry has no \"sound\"", "Lorry"},
      {"CarSettings", "Saloon", "#grip:5.0", "#grip:5", "CarSettings/Saloon: grip: Got uninitialized float",
       "5,#driftGrip"},
      {"CarSettings", "Saloon", "#maxSpeed:36.0", "#maxSpeed:0.0", "CarSettings/Saloon: \"maxSpeed\" must be above 0",
       "0.0"},
      {"Vehicles", "TrafficTaxi", "#mass:1400", "#mass:0",
       "Vehicles/TrafficTaxi: \"mass\" must be a whole number above 0", "0,#impact"},
      {"Vehicles", "TrafficTaxi", "#typeSetting:Saloon", "#typeSetting:Salon",
       "Vehicles/TrafficTaxi: \"typeSetting\" Salon", "Salon"},
      {"Vehicles", "TrafficTaxi", "#explosion:Default,", "",
       "Vehicles/TrafficTaxi: \"explosion\"  is not in Explosions", ""},
      {"Vehicles", "TrafficTaxi", "#impact:RicochetMetal", "#impact:Sparkles", "Vehicles/TrafficTaxi: impact Sparkles",
       "Sparkles"},
      {"Vehicles", "TrafficTaxi", "#prefab:TrafficTaxi", "#prefab:TrafficTaxy", "Vehicles/TrafficTaxi: no template",
       "TrafficTaxy"},
      {"Vehicles", "TrafficTaxi", "#prefab:TrafficTaxi", "#prefab:TrafficSedan", "", ""},
      {"Vehicles", "TrafficTaxi", "#cameraSetting:TrafficTaxi", "#cameraSetting:Taxi",
       "Vehicles/TrafficTaxi: \"cameraSetting\" Taxi", "Taxi,#score"},
      {"SoundSet", "CarAudio", "#Loop:-1", "#Loop:0", "SoundSet/CarAudio: CarAudio needs \"Loop\" -1", "0,#Doppler"},
      {"Vehicles", "TrafficTaxi", "#health:60.0", "#health:60", "Vehicles/TrafficTaxi: health: Got uninitialized float",
       ""},
  };
  ExpectEntryChangesReported(cases);
}

TEST(VehiclesDataCheck, ACarsTemplateHasItsBodyFirstItsSmokeAnchorAndItsWheelsInPairs) {
  namespace fs = std::filesystem;
  const fs::path shipped(GORVAK_DEFAULT_ASSETS_DIR);
  struct Case {
    const char* from;  // replaced in TrafficTaxi_Prefab
    const char* to;
    const char* message;
  };
  // The brace in the first search text keeps it from matching longer names such as
  // TrafficTaxiSmoke. Renaming a single wheel is enough to break its pair: one at the front is
  // reported as no front wheels, one at the back by the number of its axle.
  const Case cases[] = {
      {"  object TrafficTaxi {", "  object TrafficTaxiHull {", "has no body TrafficTaxi as its first child"},
      {"object TrafficTaxiSmoke", "object TrafficTaxiExhaust", "has no smoke anchor TrafficTaxiSmoke"},
      {"object TrafficTaxiWheelRF", "object TrafficTaxiWheelRX", "no front wheels"},
      {"object TrafficTaxiWheelRB1", "object TrafficTaxiWheelRX1", "the wheels of rear axle 1 are not a pair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Each case works on its own full copy of the assets, so the shipped files stay untouched and
    // no earlier change adds a second fault.
    test::TestTempDir dir("vehicle-check");
    const fs::path assets = dir.path() / "assets";
    fs::copy(shipped, assets, fs::copy_options::recursive);
    const fs::path taxi = assets / "Prefabs" / "Vehicles" / "TrafficTaxi_Prefab.prefab";
    std::string text = test::ReadTestFile(taxi.string());
    const std::size_t at = text.find(c.from);
    // Should the template no longer hold the text, the case fails here instead of checking an
    // unchanged file.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before the check reads it.
    std::ofstream(taxi, std::ios::trunc) << text;
    const std::string file = (assets / "SharedData.txt").string();
    // The check is given the copy's data file, and the changed template is the one it reads.
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, test::ReadTestFile(file));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("Vehicles/TrafficTaxi: Prefabs/Vehicles/TrafficTaxi_Prefab"), std::string::npos)
        << problem->message;
    EXPECT_NE(problem->message.find(c.message), std::string::npos) << problem->message;
    EXPECT_GT(problem->line, 0);
  }
}

TEST(VehiclesDataCheck, APlacedVehicleMustBeNamedAfterItsEntry) {
  const std::filesystem::path file = std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "Scenes" / "Game.scene";
  const std::string scene = test::ReadTestFile(file.string());
  // The shipped scene has to pass first; only then can a problem found below be put down to the
  // inserted name.
  EXPECT_FALSE(CheckSceneFile(file.string(), scene));
  std::string changed = scene;
  // The position is part of the search text to pick out one particular taxi among the instances of
  // this template.
  const std::string from = "instance Prefabs/Vehicles/TrafficTaxi_Prefab { position = -20 0 5.25";
  const std::size_t at = changed.find(from);
  ASSERT_NE(at, std::string::npos);
  // The name goes in right after the opening brace, ahead of the position. The check takes the
  // text as an argument, so the changed scene is never written to disk.
  changed.insert(at + std::string("instance Prefabs/Vehicles/TrafficTaxi_Prefab { ").size(),
                 "name = \"TrafficTaxi_Prefab (1)\"; ");
  const std::optional<CheckProblem> problem = CheckSceneFile(file.string(), changed);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->message.find("TrafficTaxi_Prefab (1) is named after no \"Vehicles\" entry"), std::string::npos)
      << problem->message;
  EXPECT_GT(problem->line, 0);
}

}  // namespace
}  // namespace gorvak::datatool
