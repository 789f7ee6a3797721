#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vehicles/TurretData.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

// A gun emplacement the hero can man and the AI fires: it never moves (its
// body is frozen); the head turns about the vertical and the gun mount
// tilts. The gun turret fires two machine guns in turn.
class Turret : public Vehicle {
 public:
  std::shared_ptr<TurretData> turretData;

  // The AI's state while it drives, else the base's.
  std::string StateName() const override;

 protected:
  void InitializeSpecific() override;
  // Whose parts it looks for (ArmourLayout).
  virtual std::string_view LayoutKey() const { return "Turret"; }
};

}  // namespace gorvak
