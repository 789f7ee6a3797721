/*
 * Builds a helicopter from its settings and template parts, and each frame spins its rotors and
 * has it flown. InitializeSpecific fills helicopterData, whose handles the other methods share.
 * UpdateSpecific passes the controller to AircraftControls::Fly and turns the local velocity it
 * returns into the rotor sound's pitch. Aim points the muzzle flashes at a target and Fire shoots
 * along the flash it is given, so Aim has to come first for a shot to go there.
 */
#include "vehicles/Helicopter.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftControls.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/AircraftParts.h"
#include "vehicles/HelicopterAIController.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr const char* kHelicopterSettings = "HelicopterSettings";
// The player's rotor spins this many degrees a second.
constexpr float kUserRotorSpeed = 1200.0f;

// The lighter gunship has its own rotor sound; the heavier ones share the
// deep one.
std::string RotorLoopOf(const std::string& aBody) {
  return aBody == "Helicopter" ? "Vehicles/HelicopterLoop" : "Vehicles/HeavyHelicopterLoop";
}

}  // namespace

void Helicopter::InitializeSpecific() {
  // Back to defaults first, so nothing from an earlier set-up remains.
  helicopterData = HelicopterData{};
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kHelicopterSettings, vehicleData->typeSetting).d(),
                                                 helicopterData);
  helicopterData.currentRof = helicopterData.rof;

  GameObject& root = gameObject();
  helicopterData.rigidBody = &AircraftFittings::MakeBody(root, static_cast<float>(vehicleData->mass));
  helicopterData.collider = AircraftFittings::MakeHullConvex(*vehicle);

  // The positions are fixed: body, barrel, two flash anchors, main rotor, tail rotor.
  // HelicopterParts has to return at least these six in this order.
  const std::vector<AircraftPart> parts = HelicopterParts(BodyName());
  helicopterData.body = &AircraftFittings::RequirePart(root, parts[0]);
  helicopterData.barrel = &AircraftFittings::RequirePart(root, parts[1]);
  GameObject& anchor1 = AircraftFittings::RequirePart(root, parts[2]);
  GameObject& anchor2 = AircraftFittings::RequirePart(root, parts[3]);
  helicopterData.mainRotor = &AircraftFittings::RequirePart(root, parts[4]);
  helicopterData.tailRotor = &AircraftFittings::RequirePart(root, parts[5]);
  // The flash's name comes from the settings, so these must be parsed before this.
  helicopterData.muzzleFlash1 = &AircraftFittings::AttachFlash(anchor1, helicopterData.muzzleFlash);
  helicopterData.muzzleFlash2 = &AircraftFittings::AttachFlash(anchor2, helicopterData.muzzleFlash);
  helicopterData.rotorSound = AircraftFittings::MakeLoop(RotorLoopOf(BodyName()), *vehicle);
}

void Helicopter::EnterVehicleSpecific() {
  // The identity rotation (w first) clears any tilt that flying left on the body.
  if (GameObject* body = helicopterData.body.get()) body->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void Helicopter::UpdateSpecific() {
  Rigidbody* body = helicopterData.rigidBody.get();
  if (!body) return;
  const float frameTime = Time::deltaTime();
  if (GameObject* rotor = helicopterData.mainRotor.get()) {
    rotor->transform().Rotate(glm::vec3(0.0f, helicopterData.rotorSpeed * frameTime, 0.0f));
  }
  if (GameObject* rotor = helicopterData.tailRotor.get()) {
    // The tail rotor turns twice as fast: at 1200 and a 0.02 second frame, 48 degrees to the main
    // rotor's 24.
    rotor->transform().Rotate(glm::vec3(2.0f * helicopterData.rotorSpeed * frameTime, 0.0f, 0.0f));
  }
  const glm::vec3 local =
      AircraftControls::Fly(*body, gameObject(), helicopterData.body.get(), kFlight, controller.get());
  const std::string type = ControllerType();
  // With a maxSpeed of 50, a speed of 10 gives 0.2 + 0.6 = 0.8. For "Empty" the pitch stays as it
  // last was.
  if (type != "Empty")
    AircraftFittings::SetLoopPitch(helicopterData.rotorSound, RotorSoundPitch(local, kFlight.maxSpeed));
  if (type == "User") helicopterData.rotorSpeed = kUserRotorSpeed;
}

void Helicopter::Aim(const glm::vec3& targetPosition) {
  for (GameObject* flash : {helicopterData.muzzleFlash1.get(), helicopterData.muzzleFlash2.get()}) {
    if (flash) flash->transform().LookAt(targetPosition);
  }
  GameObject* barrel = helicopterData.barrel.get();
  const GameObject* flash = helicopterData.muzzleFlash1.get();
  // Only the pitch is taken over, after the flashes have turned; the barrel's yaw and roll are set
  // to 0.
  if (barrel && flash) barrel->transform().SetLocalEulerAngles(glm::vec3(flash->transform().eulerAngles().x, 0, 0));
}

void Helicopter::Fire(GameObject& aMuzzleFlash) { Fire(aMuzzleFlash, nullptr); }

// The target is ignored: the shot leaves along the flash's forward direction and is given none.
void Helicopter::Fire(GameObject& aMuzzleFlash, GameObject*) {
  AircraftFittings::PlayShotSound(helicopterData.sound, helicopterData.barrel.get());
  const Transform& flash = aMuzzleFlash.transform();
  ProjectileManager::Get().AddProjectile(helicopterData.projectile, flash.position(), flash.forward(), HitData{});
  GameObjectExtensions::PlayInChildren(aMuzzleFlash);
}

void Helicopter::SetRotorSoundOn(bool on) { AircraftFittings::SetLoopOn(helicopterData.rotorSound, on); }

std::string Helicopter::StateName() const {
  // A destroyed helicopter, or one without an AI controller, reports the base class's state.
  if (vehicleData && !vehicleData->destroyed) {
    if (const auto* ai = dynamic_cast<const HelicopterAIController*>(controller.get())) return ai->StateName();
  }
  return Vehicle::StateName();
}

}  // namespace gorvak
