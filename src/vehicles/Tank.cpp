/*
 * Builds a tank from its data: the gun and hull records are read by typeSetting, the turret,
 * barrel and muzzle are looked up in the template, and the shared hull setup runs before the flash
 * and loop sounds are attached. A missing part throws.
 */
#include "vehicles/Tank.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "platform/physics/MeshCollider.h"
#include "vehicles/ArmourGuns.h"

namespace gorvak {

namespace {

constexpr const char* kTankSettings = "TankSettings";
constexpr const char* kHullSet = "CarSettings";
constexpr const char* kDrivingSound = "Vehicles/TankDriving";
constexpr const char* kAimSound = "Weapons/Aim";

}  // namespace

std::shared_ptr<CarData> ReadHullSettings(const std::string& aSetting) {
  auto data = std::make_shared<CarData>();
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kHullSet, aSetting).d(), *data);
  return data;
}

void Tank::InitializeSpecific() {
  tankData = std::make_shared<TankData>();
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kTankSettings, vehicleData->typeSetting).d(),
                                                 *tankData);
  // Under the AI the first shot therefore waits a full interval.
  tankData->currentRof = tankData->rof;
  // SetUpHull changes carData, so the record must be read before it.
  carData = ReadHullSettings(vehicleData->typeSetting);
  const ArmourLayout& layout = *ArmourLayout::Find("Tank");
  GameObject& root = gameObject();
  tankData->turret = &ArmourPart(root, layout.turret);
  tankData->barrel = &ArmourPart(root, layout.barrel);
  tankData->muzzlePoint = &ArmourPart(root, layout.muzzles.front());
  tank = &root;
  SetUpHull(layout);
  // SetUpHull adds a Rigidbody when the root has none, so this lookup has to come after it.
  tankData->rigidBody = root.GetComponent<Rigidbody>();
  tankData->collider = vehicle->GetComponent<MeshCollider>();
  boundsObject = tankData->turret;
  tankData->muzzleFlash1 = ArmourGuns::AttachFlash(*tankData->muzzlePoint, tankData->muzzleFlash, key);
  tankData->drivingSound = ArmourGuns::LoopSound(kDrivingSound, *vehicle, key);
  tankData->aimingSound = ArmourGuns::LoopSound(kAimSound, *tankData->turret, key);
}

}  // namespace gorvak
