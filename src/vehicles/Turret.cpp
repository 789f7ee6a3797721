/*
 * Prepares a gun emplacement so that a controller can drive it. The weapon's settings are read
 * first because later steps use them: the flash name comes from that record. The parts are then
 * looked up by the layout's paths, the body is frozen, and flashes and the aiming loop are hung on
 * the parts found. Both the AI and the hero's controller work through the record filled here, so
 * it must be complete before either is set up.
 */
#include "vehicles/Turret.h"

#include <stdexcept>

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "platform/physics/MeshCollider.h"
#include "vehicles/ArmourAIController.h"
#include "vehicles/ArmourGuns.h"
#include "vehicles/ArmourLayout.h"

namespace gorvak {

namespace {

constexpr const char* kTurretSettings = "TurretSettings";
constexpr const char* kAimSound = "Weapons/Aim";

GameObject& Part(const GameObject& aRoot, std::string_view aPath) {
  GameObject* part = aRoot.Find(aPath);
  if (!part) throw std::runtime_error("the template lacks " + std::string(aPath));
  return *part;
}

}  // namespace

void Turret::InitializeSpecific() {
  turretData = std::make_shared<TurretData>();
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kTurretSettings, vehicleData->typeSetting).d(),
                                                 *turretData);
  // The reload starts full, so the first shot comes only after rof seconds have been counted down.
  turretData->currentRof = turretData->rof;
  const ArmourLayout* layout = ArmourLayout::Find(LayoutKey());
  // Both muzzles are read below, so a layout with fewer than two is refused here, before its list
  // is indexed.
  if (!layout || layout->muzzles.size() < 2) throw std::runtime_error("no part layout for " + std::string(LayoutKey()));
  GameObject& root = gameObject();
  turretData->turret = &Part(root, layout->turret);
  turretData->barrel = &Part(root, layout->barrel);
  turretData->muzzlePoint1 = &Part(root, layout->muzzles[0]);
  turretData->muzzlePoint2 = &Part(root, layout->muzzles[1]);
  // A turret never moves: a body of its mass with every axis held.
  Rigidbody* body = root.GetComponent<Rigidbody>();
  // The body goes on the root because Vehicle::Initialize looks there for its rigidBody right
  // after this method returns.
  if (!body) body = root.AddComponent<Rigidbody>();
  body->SetMass(static_cast<float>(vehicleData->mass));
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  turretData->rigidBody = body;
  if (MeshCollider* collider = vehicle->GetComponent<MeshCollider>()) {
    collider->SetConvex(true);
    turretData->collider = collider;
  }
  turretData->muzzleFlash1 = ArmourGuns::AttachFlash(*turretData->muzzlePoint1, turretData->muzzleFlash, key);
  turretData->muzzleFlash2 = ArmourGuns::AttachFlash(*turretData->muzzlePoint2, turretData->muzzleFlash, key);
  turretData->aimingSound = ArmourGuns::LoopSound(kAimSound, *turretData->turret, key);
  // A leaving hero stands on the head, which sits on top of the body.
  boundsObject = turretData->turret;
}

std::string Turret::StateName() const {
  // A wreck falls through to the base, which answers "Destroyed" whatever state the AI was last
  // in.
  if (const auto* ai = dynamic_cast<const ArmourAIController*>(controller.get()); ai && !vehicleData->destroyed) {
    return ai->StateName();
  }
  return Vehicle::StateName();
}

}  // namespace gorvak
