/*
 * Fits out a jet with its settings, exhausts, body, hull collider, muzzle flashes and engine
 * sound, and finds what its missiles and bombs would aim at. InitializeSpecific fills f22Data,
 * which the other methods read, so it has to run before them. PlacedSpecific then lifts a jet
 * flown by the AI off the ground and gives it a first point to fly to.
 */
#include "vehicles/F22.h"

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "resources/Loader.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/AircraftParts.h"
#include "vehicles/F22AIController.h"
#include "vehicles/VehicleParts.h"

namespace gorvak {

namespace {

constexpr const char* kPlaneSettings = "PlaneSettings";
constexpr const char* kTrail = "Effects/F22Trail_Prefab";
constexpr const char* kEngineLoop = "Vehicles/F22Loop";
// The exhausts sit either side of the tail.
const glm::vec3 kTrailPositions[] = {{0.5f, 1.0f, -6.0f}, {-0.5f, 1.0f, -6.0f}};
// In the mission of jets, they patrol between these heights.
constexpr int kSwarmMission = 25;
constexpr float kSwarmLowest = 80.0f;
constexpr int kSwarmSpread = 40;
constexpr float kTargetRayLength = 1000.0f;

}  // namespace

void F22::InitializeSpecific() {
  // Starts from a fresh struct, so that values of an earlier set-up do not linger in fields the
  // entry leaves out.
  f22Data = F22Data{};
  GenericFunctionsScript::ParseDictionaryToClass(Data::Get().SharedEntry(kPlaneSettings, vehicleData->typeSetting).d(),
                                                 f22Data);
  f22Data.currentRof = f22Data.rof;

  Handle<GameObject>* trails[] = {&f22Data.F22Trail1, &f22Data.F22Trail2};
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* trail = Loader::LoadGameObject(kTrail);
    if (!trail) {
      WarnOnce(std::string("[Vehicle] no template Prefabs/") + kTrail + "; the jet flies without exhausts");
      continue;
    }
    trail->SetParent(vehicle.get(), false);
    trail->transform().SetLocalPosition(kTrailPositions[i]);
    // glm takes w first, so this is the identity: it clears the template's own rotation before the
    // quarter turn.
    trail->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The exhaust emits along its +x: a quarter turn points it backwards.
    trail->transform().Rotate(glm::vec3(0.0f, 90.0f, 0.0f));
    *trails[i] = trail;
  }
  // The jet starts with its exhausts off. This has to follow the loop, which fills the handles
  // that SetThrust goes through.
  DeactivateRearThrust();

  GameObject& root = gameObject();
  const std::vector<AircraftPart> parts = F22Parts();
  // The order of F22Parts matters here: 0 is the turret, 1 the barrel and 2 to 5 the four rails,
  // which take the four flashes in the same order.
  f22Data.turret = &AircraftFittings::RequirePart(root, parts[0]);
  f22Data.barrel = &AircraftFittings::RequirePart(root, parts[1]);
  GameObject* rails[4];
  for (std::size_t rail = 0; rail < 4; ++rail) rails[rail] = &AircraftFittings::RequirePart(root, parts[2 + rail]);

  Rigidbody& body = AircraftFittings::MakeBody(root, static_cast<float>(vehicleData->mass));
  // Without drag the physics takes no speed or spin off the jet by itself.
  body.SetDrag(0.0f);
  body.SetAngularDrag(0.0f);
  f22Data.rigidBody = &body;
  f22Data.collider = AircraftFittings::MakeHullConvex(*vehicle);

  f22Data.muzzleFlash1 = &AircraftFittings::AttachFlash(*rails[0], f22Data.muzzleFlash);
  f22Data.muzzleFlash2 = &AircraftFittings::AttachFlash(*rails[1], f22Data.muzzleFlash);
  f22Data.muzzleFlash3 = &AircraftFittings::AttachFlash(*rails[2], f22Data.muzzleFlash);
  f22Data.muzzleFlash4 = &AircraftFittings::AttachFlash(*rails[3], f22Data.muzzleFlash);
  f22Data.flyingSound = AircraftFittings::MakeLoop(kEngineLoop, root);
}

void F22::PlacedSpecific() {
  // Null both for another kind of controller and for none.
  F22AIController* ai = dynamic_cast<F22AIController*>(controller.get());
  // A parked jet stays on its wheels; the rest would fall onto them.
  if (!ai) return;
  const MissionManager& missions = MissionManager::Get();
  if (missions.missionData && missions.missionData->mission == kSwarmMission) {
    // A draw of 15 gives a height of 95. It must be set before LiftOffTargetFrom reads it below.
    f22Data.baseHeight = kSwarmLowest + static_cast<float>(Random::Range(0, kSwarmSpread + 1));
  }
  // Raised first, so that the target is reckoned from the height the jet really starts at.
  transform().SetPosition(transform().position() + glm::vec3(0.0f, kLift, 0.0f));
  f22Data.liftOffTarget = LiftOffTargetFrom(transform().position(), transform().forward());
  ai->PlaceMarker(f22Data.liftOffTarget);
}

glm::vec3 F22::LiftOffTargetFrom(const glm::vec3& aPosition, const glm::vec3& aForward) const {
  glm::vec3 target = aPosition + aForward * kLiftOffReach + glm::vec3(0.0f, f22Data.baseHeight, 0.0f);
  // For a level jet and a baseHeight of 100, a start at 20 gives a target at 120, while a start at
  // 130 is above the base height and gives 100.
  if (aPosition.y > f22Data.baseHeight) target.y = f22Data.baseHeight;
  return target;
}

GameObject* F22::MissileTarget(const glm::vec3& anOrigin, const glm::vec3& aDirection) const {
  RaycastHit hit;
  // Nothing struck within the ray's length means no target.
  if (!AircraftFittings::AimRay(gameObject(), anOrigin, aDirection, kTargetRayLength, hit)) return nullptr;
  GameObject* struck = hit.gameObject();
  if (!struck) return nullptr;
  // Whatever part of the jet the view passes through, a missile never homes
  // on the jet that fired it.
  const GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(struck, struck->layer());
  // Compares the topmost parent and not the struck object, which may be a wing or a rail.
  return top == &gameObject() ? nullptr : struck;
}

GameObject* F22::BombTarget() const {
  RaycastHit hit;
  // Straight down in the world, however the jet is banked.
  if (!AircraftFittings::AimRay(gameObject(), transform().position(), glm::vec3(0, -1, 0), kTargetRayLength, hit)) {
    return nullptr;
  }
  return hit.gameObject();
}

void F22::SetThrust(bool on) {
  for (const Handle<GameObject>& handle : {f22Data.F22Trail1, f22Data.F22Trail2}) {
    GameObject* trail = handle.get();
    if (!trail) continue;
    for (const char* part : {"MuzzleFlashRear", "Trail"}) {
      // Switches the emission and leaves the objects active; a trail or child that is not there is
      // passed over.
      if (GameObject* child = trail->Find(part)) GameObjectExtensions::SetEmissionInChildren(*child, on);
    }
  }
}

void F22::ActivateRearThrust() { SetThrust(true); }
void F22::DeactivateRearThrust() { SetThrust(false); }

void F22::SetEngineSoundOn(bool on) { AircraftFittings::SetLoopOn(f22Data.flyingSound, on); }

std::string F22::StateName() const {
  // A destroyed jet, or one without the AI controller, falls back to the name the base class
  // gives.
  if (vehicleData && !vehicleData->destroyed) {
    if (const auto* ai = dynamic_cast<const F22AIController*>(controller.get())) return ai->StateName();
  }
  return Vehicle::StateName();
}

}  // namespace gorvak
