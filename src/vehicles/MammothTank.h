#pragma once

#include <memory>
#include <string_view>

#include "vehicles/MammothTankData.h"
#include "vehicles/Tank.h"
#include "vehicles/TrackedVehicle.h"

namespace gorvak {

// The heavy tank's drive record: the tank's fields, from its own entry.
using MammothTankCarData = CarData;

// The heavy tank: the tracked hull of the tank, heavier and slower, with a
// twin cannon whose guns fire in turn and a twin grenade launcher that lobs
// shells at a point.
class MammothTank : public TrackedVehicle {
 public:
  std::shared_ptr<MammothTankData> mammothTankData;
  Handle<GameObject> mammothTank;  // the root
  MammothTankCarData& mammothTankCarData() const { return *carData; }

  static constexpr float trackSpeedMultiplier = 0.01f;
  static constexpr float trackSpeedMultiplier2 = 0.1f;

 protected:
  void InitializeSpecific() override;
  float TrackSpeedMultiplier() const override { return trackSpeedMultiplier; }
  float TrackSpeedMultiplier2() const override { return trackSpeedMultiplier2; }
  std::string_view ClassName() const override { return "MammothTank"; }
};

}  // namespace gorvak
