/*
 * Looks up what the HUD shows for a vehicle or weapon in small constant tables, matching names
 * exactly, case included, with a fallback for a name that no row holds.
 */
#include "interface/HudVehicles.h"

#include <algorithm>
#include <iterator>

namespace gorvak::HudVehicles {

namespace {

// The same seven names head the rows of kVehicleButtons; a vehicle added to only one of the two
// tables would get the crosshair of one kind and the buttons of the other.
constexpr std::string_view kKnown[] = {"Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter", "Apache", "F22"};

struct WeaponCrosshair {
  std::string_view weapon;
  std::string_view crosshair;
};

constexpr WeaponCrosshair kCrosshairs[] = {
    {"DesertEagle", "Default"}, {"Magnum", "Default"},     {"AK47", "SubMachineGun"},
    {"Remington", "Shotgun"},   {"Rpg", "RocketLauncher"},
};

constexpr Button S = Button::Shown;
constexpr Button H = Button::Hidden;
constexpr Button U = Button::Untouched;

struct VehicleButtons {
  std::string_view vehicle;
  TouchButtons buttons;  // primary, secondary, drift, crouch, jump, gorvak time
};

// Tank, for example, shows primary fire, leaves secondary fire and drift as they are, and hides
// crouch, jump and gorvak time.
constexpr VehicleButtons kVehicleButtons[] = {
    {"Turret", {S, U, U, H, H, H}},      {"MissileTurret", {S, U, U, H, H, H}}, {"Tank", {S, U, U, H, H, H}},
    {"MammothTank", {S, S, U, H, H, H}}, {"Helicopter", {S, U, U, S, S, H}},    {"Apache", {S, S, U, S, S, H}},
    {"F22", {S, S, U, S, S, H}},
};

constexpr TouchButtons kOnFoot{H, H, H, H, S, S};
constexpr TouchButtons kCar{U, U, S, H, H, H};

}  // namespace

bool IsKnown(std::string_view vehicleName) {
  return std::find(std::begin(kKnown), std::end(kKnown), vehicleName) != std::end(kKnown);
}

std::string CrosshairName(bool inVehicle, std::string_view vehicleName, std::string_view weapon) {
  // In a vehicle the weapon is ignored.
  if (inVehicle) return IsKnown(vehicleName) ? "MiniGun" : "";
  for (const WeaponCrosshair& row : kCrosshairs) {
    if (row.weapon == weapon) return std::string(row.crosshair);
  }
  return "";
}

TouchButtons ButtonsFor(std::optional<std::string_view> vehicleName) {
  if (!vehicleName) return kOnFoot;
  for (const VehicleButtons& row : kVehicleButtons) {
    if (row.vehicle == *vehicleName) return row.buttons;
  }
  return kCar;
}

}  // namespace gorvak::HudVehicles
