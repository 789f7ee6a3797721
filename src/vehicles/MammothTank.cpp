/*
 * Sets up the heavy tank: reads its gun and hull settings, finds its parts by the layout, then
 * hangs flashes and sound loops on them. The order matters, since the flashes need both the
 * template names from the settings and the anchors from the layout.
 */
#include "vehicles/MammothTank.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "platform/physics/MeshCollider.h"
#include "vehicles/ArmourGuns.h"

namespace gorvak {

namespace {

constexpr const char* kMammothSettings = "TankSettings";
constexpr const char* kDrivingSound = "Vehicles/TankLoop";
constexpr const char* kAimSound = "Weapons/Aim";

}  // namespace

void MammothTank::InitializeSpecific() {
  mammothTankData = std::make_shared<MammothTankData>();
  MammothTankData& data = *mammothTankData;
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kMammothSettings, vehicleData->typeSetting).d(),
                                                 data);
  // Both weapons start with a full reload to run down: with a rof of 2, the cannon's count starts
  // at 2 and not at 0. This has to follow the parsing, which fills in rof and rof2.
  data.currentRof = data.rof;
  data.currentRof2 = data.rof2;
  carData = ReadHullSettings(vehicleData->typeSetting);
  const ArmourLayout& layout = *ArmourLayout::Find("MammothTank");
  GameObject& root = gameObject();
  data.turret = &ArmourPart(root, layout.turret);
  data.barrel = &ArmourPart(root, layout.barrel);
  data.launcher = &ArmourPart(root, layout.launcher);
  // The layout must list the guns' muzzles first and the tubes' after them, as the flashes below
  // and both controllers pick them by index.
  for (std::size_t i = 0; i < 4; ++i) data.muzzlePoints[i] = &ArmourPart(root, layout.muzzles.at(i));
  mammothTank = &root;
  SetUpHull(layout);
  data.rigidBody = root.GetComponent<Rigidbody>();
  data.collider = vehicle->GetComponent<MeshCollider>();
  boundsObject = data.turret;
  data.muzzleFlash1 = ArmourGuns::AttachFlash(*data.muzzlePoints[0], data.muzzleFlash, key);
  data.muzzleFlash2 = ArmourGuns::AttachFlash(*data.muzzlePoints[1], data.muzzleFlash, key);
  data.muzzleFlash3 = ArmourGuns::AttachFlash(*data.muzzlePoints[2], data.muzzleFlashImage2, key);
  data.muzzleFlash4 = ArmourGuns::AttachFlash(*data.muzzlePoints[3], data.muzzleFlashImage2, key);
  data.drivingSound = ArmourGuns::LoopSound(kDrivingSound, *vehicle, key);
  data.aimingSound = ArmourGuns::LoopSound(kAimSound, *data.turret, key);
}

}  // namespace gorvak
