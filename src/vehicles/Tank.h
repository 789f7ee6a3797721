#pragma once

#include <memory>
#include <string_view>

#include "vehicles/TankData.h"
#include "vehicles/TrackedVehicle.h"

namespace gorvak {

// The drive record of a tank: the car's settings, read from the tank's own
// "CarSettings" entry, whose "mass" is the factor of every hull force.
using TankCarData = CarData;

// The tank: the tracked hull with a turret that turns towards the aim, a
// barrel that tilts and a cannon.
class Tank : public TrackedVehicle {
 public:
  std::shared_ptr<TankData> tankData;
  Handle<GameObject> tank;  // the root
  TankCarData& tankCarData() const { return *carData; }

  static constexpr float trackSpeedMultiplier = 0.03f;
  static constexpr float trackSpeedMultiplier2 = 0.3f;

 protected:
  void InitializeSpecific() override;
  float TrackSpeedMultiplier() const override { return trackSpeedMultiplier; }
  float TrackSpeedMultiplier2() const override { return trackSpeedMultiplier2; }
  std::string_view ClassName() const override { return "Tank"; }
};

// The drive record, read from "CarSettings" under the vehicle's typeSetting
// without taking the vehicle's mass.
std::shared_ptr<CarData> ReadHullSettings(const std::string& aSetting);

}  // namespace gorvak
