/*
 * Assembles the Apache from its template and settings, and carries out its shots, rotor turn and
 * rotor sound when a controller asks. InitializeSpecific fills apacheData, the state that the
 * other methods and ApacheAIController work on. The controller decides when to fire and how fast
 * the rotor runs; this class reads those values and acts on them. Most handles are checked at use,
 * so a part that has gone away mutes its effect.
 */
#include "vehicles/Apache.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/AircraftParts.h"
#include "vehicles/ApacheAIController.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr const char* kApacheSettings = "HelicopterSettings";
constexpr const char* kRotorLoop = "Vehicles/HeavyHelicopterLoop";
constexpr const char* kGunSound = "Weapons/M4Fire";
constexpr const char* kRocketSound = "Weapons/TankShot";
constexpr int kApacheFlashParticles = 20;

}  // namespace

void Apache::InitializeSpecific() {
  // Starts from fresh defaults, so nothing from an earlier set-up survives where the settings name
  // no value.
  apacheData = ApacheData{};
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kApacheSettings, vehicleData->typeSetting).d(),
                                                 apacheData);
  // The gun starts with a full reload to wait out instead of firing at once.
  apacheData.currentRof = apacheData.rof;

  GameObject& root = gameObject();
  // Every part is looked up before anything is attached, so a template that lacks one throws
  // before the first flash or body is added.
  const std::vector<AircraftPart> parts = ApacheParts();
  apacheData.body = &AircraftFittings::RequirePart(root, parts[0]);
  apacheData.gun = &AircraftFittings::RequirePart(root, parts[1]);
  GameObject& gunAnchor = AircraftFittings::RequirePart(root, parts[2]);
  apacheData.mainRotor = &AircraftFittings::RequirePart(root, parts[3]);
  apacheData.tailRotor = &AircraftFittings::RequirePart(root, parts[4]);
  apacheData.rocketLauncher = &AircraftFittings::RequirePart(root, parts[5]);
  // Pod anchors begin at index 6, so pod 3 takes parts[9], the last entry. The array must hold
  // exactly four: the flashes below use launchers[0] to [3], and a fifth would read past the list.
  for (std::size_t pod = 0; pod < apacheData.launchers.size(); ++pod) {
    apacheData.launchers[pod] = &AircraftFittings::RequirePart(root, parts[6 + pod]);
  }
  // The effect's name comes from the settings, so this has to follow the parsing above. Flash 5
  // sits on the gun and flashes 1 to 4 on the pods.
  apacheData.muzzleFlash5 = &AircraftFittings::AttachFlash(gunAnchor, apacheData.muzzleFlash);
  apacheData.muzzleFlash1 = &AircraftFittings::AttachFlash(*apacheData.launchers[0], apacheData.muzzleFlash);
  apacheData.muzzleFlash2 = &AircraftFittings::AttachFlash(*apacheData.launchers[1], apacheData.muzzleFlash);
  apacheData.muzzleFlash3 = &AircraftFittings::AttachFlash(*apacheData.launchers[2], apacheData.muzzleFlash);
  apacheData.muzzleFlash4 = &AircraftFittings::AttachFlash(*apacheData.launchers[3], apacheData.muzzleFlash);

  apacheData.rigidBody = &AircraftFittings::MakeBody(root, static_cast<float>(vehicleData->mass));
  apacheData.collider = AircraftFittings::MakeHullConvex(*vehicle);
  apacheData.rotorSound = AircraftFittings::MakeLoop(kRotorLoop, *vehicle);
}

void Apache::UpdateSpecific() {
  // Degrees a frame, whatever the frame's length.
  if (GameObject* rotor = apacheData.mainRotor.get()) rotor->transform().Rotate(glm::vec3(0, apacheData.rotorSpeed, 0));
  if (GameObject* rotor = apacheData.tailRotor.get()) {
    // The tail rotor turns about its x axis at twice the main rotor's rate: a rotorSpeed of 20
    // gives 40 degrees a frame.
    rotor->transform().Rotate(glm::vec3(2.0f * apacheData.rotorSpeed, 0, 0));
  }
}

void Apache::EnterVehicleSpecific() {
  // The AI turns this hull and not the root, so its last heading and nose-down dip would otherwise
  // remain. AircraftControls::Fly keeps a hull's yaw and would not clear it either.
  if (GameObject* body = apacheData.body.get()) body->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Apache::Fire1() {
  GameObject* gun = apacheData.gun.get();
  GameObject* flash = apacheData.muzzleFlash5.get();
  // Without the gun or its flash there is neither a sound nor a projectile.
  if (!gun || !flash) return;
  AircraftFittings::PlayShotSound(kGunSound, gun);
  ProjectileManager::Get().AddProjectile(apacheData.projectile, flash->transform().position(),
                                         gun->transform().forward(), HitData{});
  GameObjectExtensions::PlayInChildren(*flash);
}

void Apache::Fire2(GameObject& aLauncher, bool emit) {
  const GameObject* gun = apacheData.gun.get();
  AircraftFittings::PlayShotSound(kRocketSound, apacheData.rocketLauncher.get());
  // The rocket leaves from the launcher passed in but flies along the nose gun, so the gun must be
  // aimed before the call. Without a gun the aircraft's own forward stands in.
  const glm::vec3 forward = gun ? gun->transform().forward() : transform().forward();
  // The last argument hands over this aircraft's own object, which the gun's shot does not do.
  ProjectileManager::Get().AddProjectile(apacheData.projectile2, aLauncher.transform().position(), forward, HitData{},
                                         nullptr, &gameObject());
  if (emit) {
    GameObjectExtensions::EmitInChildren(aLauncher, kApacheFlashParticles);
  } else {
    GameObjectExtensions::PlayInChildren(aLauncher);
  }
}

void Apache::SetRotorSoundOn(bool on) { AircraftFittings::SetLoopOn(apacheData.rotorSound, on); }

std::string Apache::StateName() const {
  if (vehicleData && !vehicleData->destroyed) {
    // The AI's state is shown only while the vehicle is intact and an AI controller is on it;
    // otherwise the base class answers.
    if (const auto* ai = dynamic_cast<const ApacheAIController*>(controller.get())) return ai->StateName();
  }
  return Vehicle::StateName();
}

}  // namespace gorvak
