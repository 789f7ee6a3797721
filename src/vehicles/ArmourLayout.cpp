/*
 * Keeps one fixed table of where each armoured vehicle's parts sit, looks a layout up by vehicle
 * key, and checks a template against it. Vehicles without a launcher or tracks hold empty strings
 * there, which the check skips.
 */
#include "vehicles/ArmourLayout.h"

#include "data/GenericFunctionsScript.h"
#include "platform/core/GameObject.h"

namespace gorvak {

const std::vector<ArmourLayout>& ArmourLayout::All() {
  // Entries are filled by position, so they must follow the member order of ArmourLayout. The
  // views point at string literals, which outlive the table.
  static const std::vector<ArmourLayout> layouts = {
      {"Tank",
       "Tank/TankTurret",
       "Tank/TankTurret/TankTurretBarrel",
       "",
       {"Tank/TankTurret/TankTurretBarrel/TankMuzzleFlash"},
       "TankLeftTrack",
       "TankRightTrack",
       "Vehicles/TankTrack_Material"},
      {"MammothTank",
       "MammothTank/MammothTankTurret",
       "MammothTank/MammothTankTurret/MammothTankBarrels",
       "MammothTank/MammothTankTurret/MammothTankLaunchers",
       {"MammothTank/MammothTankTurret/MammothTankBarrels/MammothTankMuzzleFlash1",
        "MammothTank/MammothTankTurret/MammothTankBarrels/MammothTankMuzzleFlash2",
        "MammothTank/MammothTankTurret/MammothTankLaunchers/MammothTankMuzzleFlash3",
        "MammothTank/MammothTankTurret/MammothTankLaunchers/MammothTankMuzzleFlash4"},
       "MammothTankTrackLeft",
       "MammothTankTrackRight",
       "Vehicles/MammothTankTrack_Material"},
      {"Turret",
       "Turret/TurretTurret",
       "Turret/TurretTurret/TurretGuns",
       "",
       {"Turret/TurretTurret/TurretGuns/TurretMuzzleFlash1", "Turret/TurretTurret/TurretGuns/TurretMuzzleFlash2"},
       "",
       "",
       ""},
      {"MissileTurret",
       "MissileTurret/MissileTurretTurret",
       "MissileTurret/MissileTurretTurret/MissileTurretPods",
       "",
       {"MissileTurret/MissileTurretTurret/MissileTurretPods/MissileTurretMuzzleFlash1",
        "MissileTurret/MissileTurretTurret/MissileTurretPods/MissileTurretMuzzleFlash2"},
       "",
       "",
       ""},
  };
  return layouts;
}

const ArmourLayout* ArmourLayout::Find(std::string_view key) {
  for (const ArmourLayout& layout : All()) {
    // The match is exact, including case. The pointer leads into the static table, so it stays
    // valid and must not be freed.
    if (layout.key == key) return &layout;
  }
  return nullptr;
}

std::string ArmourLayout::MissingPart(const GameObject& root) const {
  std::vector<std::string_view> paths = {turret, barrel};
  if (!launcher.empty()) paths.push_back(launcher);
  paths.insert(paths.end(), muzzles.begin(), muzzles.end());
  for (const std::string_view path : paths) {
    // Paths are tried from turret to muzzles, so a missing turret is named before the parts below
    // it.
    if (!root.Find(path)) return std::string(path);
  }
  GameObject* body = root.Find(key);
  for (const std::string_view track : {trackLeft, trackRight}) {
    if (track.empty()) continue;
    // Tracks are searched for at any depth below the body. A missing body is reported through its
    // first track, as "TankLeftTrack below Tank"; a vehicle without tracks never gets this far.
    if (!body || !GenericFunctionsScript::FindChild(body, track)) {
      return std::string(track) + " below " + std::string(key);
    }
  }
  return {};
}

}  // namespace gorvak
