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
#include "VehicleNames.h"
#include "WeaponNames.h"
#include "TestTempDir.h"

namespace gorvak::datatool {
namespace {

// Where the line that starts with the text begins, in the set named before
// it ("Vehicles/TrafficTaxi ["), and that line's number (from 1).
std::size_t LineStart(const std::string& text, const std::string& where) {
  const std::size_t slash = where.find('/');
  const std::size_t set = text.find("\n" + where.substr(0, slash) + "_Begin");
  const std::size_t at = set == std::string::npos ? set : text.find("\n" + where.substr(slash + 1), set);
  return at == std::string::npos ? at : at + 1;
}
int LineNumber(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(VehiclesDataCheck, EveryVehicleHasWhatItIsBuiltAndDrivenWith) {
  const std::string file = (std::filesystem::path(GORVAK_DEFAULT_ASSETS_DIR) / "SharedData.txt").string();
  const std::string shared = test::ReadTestFile(file);
  EXPECT_FALSE(CheckSharedDataFile(file, shared)) << "the shipped vehicles check";
  struct Case {
    const char* line;  // the start of the changed line
    const char* from;
    const char* to;
    const char* message;  // the start of the message
    const char* value;    // where the column points ("": column 1)
  };
  const Case cases[] = {
      {"CarSettings/Rig [", ",#soundSet:Truck", "",
       "CarSettings/Rig: no \"soundSet\": TrafficTruckTrailer has no engine sound", ""},
      {"CarSettings/Rig [", "#soundSet:Truck", "#soundSet:Lorry",
       "CarSettings/Rig: \"soundSet\" Lorry has no \"sound\"", "Lorry"},
      {"CarSettings/Saloon [", "#maxSpeed:36.0", "#maxSpeed:0.0", "CarSettings/Saloon: \"maxSpeed\" must be above 0",
       "0.0"},
      {"Vehicles/TrafficTaxi [", "#mass:1400", "#mass:0",
       "Vehicles/TrafficTaxi: \"mass\" must be a whole number above 0", "0"},
      {"Vehicles/TrafficTaxi [", "#typeSetting:Saloon", "#typeSetting:Salon",
       "Vehicles/TrafficTaxi: \"typeSetting\" Salon", "Salon"},
      {"Vehicles/TrafficTaxi [", "#explosion:Default,", "", "Vehicles/TrafficTaxi: \"explosion\"  is not in Explosions",
       ""},
      {"Vehicles/TrafficTaxi [", "#impact:RicochetMetal", "#impact:Sparkles", "Vehicles/TrafficTaxi: impact Sparkles",
       "Sparkles"},
      {"Vehicles/TrafficTaxi [", "#prefab:TrafficTaxi", "#prefab:TrafficTaxy", "Vehicles/TrafficTaxi: no template",
       "TrafficTaxy"},
      {"Vehicles/TrafficTaxi [", "#prefab:TrafficTaxi", "#prefab:TrafficSedan", "", ""},
      {"Vehicles/TrafficTaxi [", "#cameraSetting:TrafficTaxi", "#cameraSetting:Taxi",
       "Vehicles/TrafficTaxi: \"cameraSetting\" Taxi", "Taxi"},
      {"SoundSet/CarAudio [", "#Loop:-1", "#Loop:0", "SoundSet/CarAudio: CarAudio needs \"Loop\" -1", "0"},
      {"Vehicles/TrafficTaxi [", "#health:60.0", "#health:60", "Vehicles/TrafficTaxi: health: Got uninitialized float",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + c.to);
    std::string changed = shared;
    const std::size_t at = LineStart(changed, c.line);
    ASSERT_NE(at, std::string::npos);
    const int line = LineNumber(changed, at);
    const std::size_t from = changed.find(c.from, at);
    ASSERT_LT(from, changed.find('\n', at));
    changed.replace(from, std::string(c.from).size(), c.to);
    const std::optional<CheckProblem> problem = CheckSharedDataFile(file, changed);
    if (!*c.message) {
      EXPECT_FALSE(problem) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message.substr(0, std::string(c.message).size()), c.message) << problem->message;
    EXPECT_EQ(problem->line, line);
    if (*c.value) {
      // The value written in place of the old one, after its "#key:".
      const std::size_t valueAt = from + std::string(c.to).find(':') + 1;
      EXPECT_EQ(problem->column, 1 + static_cast<int>(valueAt - at));
    }
  }
}

TEST(VehiclesDataCheck, ACarsTemplateHasItsBodyFirstItsSmokeAnchorAndItsWheelsInPairs) {
  namespace fs = std::filesystem;
  const fs::path shipped(GORVAK_DEFAULT_ASSETS_DIR);
  struct Case {
    const char* from;  // replaced in TrafficTaxi_Prefab
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"  object TrafficTaxi {", "  object TrafficTaxiHull {", "has no body TrafficTaxi as its first child"},
      {"object TrafficTaxiSmoke", "object TrafficTaxiExhaust", "has no smoke anchor TrafficTaxiSmoke"},
      {"object TrafficTaxiWheelRF", "object TrafficTaxiWheelRX", "no front wheels"},
      {"object TrafficTaxiWheelRB1", "object TrafficTaxiWheelRX1", "the wheels of rear axle 1 are not a pair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    test::TestTempDir dir("vehicle-check");
    const fs::path assets = dir.path() / "assets";
    fs::copy(shipped, assets, fs::copy_options::recursive);
    const fs::path taxi = assets / "Prefabs" / "Vehicles" / "TrafficTaxi_Prefab.prefab";
    std::string text = test::ReadTestFile(taxi.string());
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    std::ofstream(taxi, std::ios::trunc) << text;
    const std::string file = (assets / "SharedData.txt").string();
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
  EXPECT_FALSE(CheckSceneFile(file.string(), scene));
  std::string changed = scene;
  const std::string from = "instance Prefabs/Vehicles/TrafficTaxi_Prefab { position = -20 0 5.25";
  const std::size_t at = changed.find(from);
  ASSERT_NE(at, std::string::npos);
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
