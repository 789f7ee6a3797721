#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvak {

// What the HUD knows of the vehicles: the seven with their own hint text,
// crosshair and touch layout; every other vehicle counts as a car.
namespace HudVehicles {

// "Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter", "Apache", "F22".
bool IsKnown(std::string_view vehicleName);

// The crosshair's sprite base name ("Default", "MiniGun"); empty for none
// (a car, or a weapon without a crosshair).
std::string CrosshairName(bool inVehicle, std::string_view vehicleName, std::string_view weapon);

// One touch button's state in a situation: left as it is, shown or hidden.
enum class Button { Untouched, Shown, Hidden };

// The touch buttons a situation sets.
struct TouchButtons {
  Button primaryFire = Button::Untouched;
  Button secondaryFire = Button::Untouched;
  Button drift = Button::Untouched;
  Button crouch = Button::Untouched;
  Button jump = Button::Untouched;
  Button gorvakTime = Button::Untouched;
};

// On foot (no vehicle), in one of the seven, or in a car.
TouchButtons ButtonsFor(std::optional<std::string_view> vehicleName);

}  // namespace HudVehicles

}  // namespace gorvak
