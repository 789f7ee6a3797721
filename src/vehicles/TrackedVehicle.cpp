/*
 * Sets up and animates the hull that tracked vehicles share. SetUpHull prepares the body, tracks,
 * wheels and drive limits once the vehicle's records are read. UpdateSpecific then measures the
 * forward speed each frame and passes it through carData to ScrollTracks, which moves the tread
 * textures.
 */
#include "vehicles/TrackedVehicle.h"

#include <stdexcept>

#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "resources/Loader.h"
#include "vehicles/ArmourAIController.h"
#include "vehicles/VehicleParts.h"

namespace gorvak {

namespace {

const PhysicMaterial kBodyMaterial{
    "TankBody", 0.5f, 0.1f, 0.05f, PhysicMaterial::Combine::Average, PhysicMaterial::Combine::Average};

}  // namespace

const HullRules TrackedVehicle::kTankRules{
    .sleeps = false,
    .pcBraking = false,
    .speedSteering = false,
    .drift = false,
    .coastOnlyAtRest = true,
};

// Throws rather than returning null, so callers can use the reference without a check.
GameObject& ArmourPart(const GameObject& aRoot, std::string_view aPath) {
  GameObject* part = aRoot.Find(aPath);
  if (!part) throw std::runtime_error("the template lacks " + std::string(aPath));
  return *part;
}

void TrackedVehicle::SetUpHull(const ArmourLayout& aLayout) {
  hullRules = kTankRules;
  layerMask = Layers::Bit(GameLayers::kDefault) | Layers::Bit(GameLayers::kBuildings);
  car = &gameObject();
  // The body keeps the host's drag, angular drag and interpolation.
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) body = gameObject().AddComponent<Rigidbody>();
  body->SetMass(static_cast<float>(vehicleData->mass));
  GameObject& hull = *vehicle;
  for (MeshCollider* collider : hull.GetComponentsInChildren<MeshCollider>(true)) collider->SetConvex(true);
  // Both tracks take the same steps, with each result written through a pointer to its own field.
  // A missing track or renderer throws; a missing material only warns and keeps the one in place.
  for (auto [name, track, renderer] : {std::tuple{aLayout.trackLeft, &tankTrackLeft, &trackLeft},
                                       std::tuple{aLayout.trackRight, &tankTrackRight, &trackRight}}) {
    GameObject* found = GenericFunctionsScript::FindChild(&hull, name);
    if (!found) throw std::runtime_error("the template lacks the track " + std::string(name));
    *track = found;
    SurfaceRenderer* surface = found->GetComponent<SurfaceRenderer>();
    if (!surface) throw std::runtime_error("the track " + std::string(name) + " has no renderer");
    if (const MaterialPtr material = Loader::LoadMaterial(aLayout.trackMaterial)) {
      surface->SetSharedMaterial(material);
    } else {
      WarnOnce("[" + std::string(ClassName()) + "] no material Materials/" + std::string(aLayout.trackMaterial));
    }
    surface->material();  // its own copy, so the treads of each track scroll alone
    *renderer = surface;
  }
  // The list's first radius is read just below, so the wheels have to be found by then.
  FindWheels(hull);
  com = glm::vec3(0.0f, wheelRadiusList.front(), centerCom.z);
  body->SetCenterOfMass(com);
  if (Collider* collider = hull.GetComponent<Collider>()) collider->SetMaterial(kBodyMaterial);
  // This adds to the record, so a second run on the same carData would count the radius twice. A
  // hoverOffset of 0.3 and a radius of 0.5 give 0.8.
  carData->hoverOffset += wheelRadiusList.front();
  // Half the top speed with the sign turned, not a reciprocal: 20 gives -10.
  carData->maxSpeedInverse = -0.5f * carData->maxSpeed;
  vehicleAdjGrip = carData->grip;
}

void TrackedVehicle::ResetTank() {
  Log::Info("[" + std::string(ClassName()) + "] Not working yet!");
  if (Rigidbody* body = rigidBody.get()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

std::string TrackedVehicle::StateName() const {
  // A destroyed vehicle, or one without an AI at the controls, reports the base state.
  if (const auto* ai = dynamic_cast<const ArmourAIController*>(controller.get()); ai && !vehicleData->destroyed) {
    return ai->StateName();
  }
  return Vehicle::StateName();
}

void TrackedVehicle::UpdateSpecific() {
  const Rigidbody* body = rigidBody.get();
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
  // Only motion along the hull counts: sideways sliding adds nothing and reversing is negative. A
  // velocity of (3, 0, 4) facing (0, 0, 1) gives 4.
  carData->currentSpeed = glm::dot(velocity, transform().forward());
  // A top speed of zero would otherwise divide by zero.
  carData->currentSpeedPerc = carData->maxSpeed > 0.0f ? carData->currentSpeed / carData->maxSpeed : 0.0f;
  ScrollTracks();
}

// Per frame, not per second: at a fixed speed a faster frame rate runs the
// treads faster.
void TrackedVehicle::ScrollTracks() {
  // At a speed of 10 and a multiplier of 0.03 the offset moves by -0.3 each frame.
  const glm::vec2 along(0.0f, -carData->currentSpeed * TrackSpeedMultiplier());
  glm::vec2 left = along;
  glm::vec2 right = along;
  const VehicleInputController* input = controller.get();
  // The turn counts only while the driver steers, so a hull spun by a knock keeps both treads in
  // step.
  if (input && input->horAxis != 0.0f) {
    const float turn = rigidBody ? rigidBody->angularVelocity().y : 0.0f;
    // The two sides get opposite signs: a yaw rate of 1 with a multiplier of 0.3 adds -0.3 on the
    // left and 0.3 on the right, so on the spot the treads run against each other.
    left += glm::vec2(0.0f, -turn * TrackSpeedMultiplier2());
    right += glm::vec2(0.0f, turn * TrackSpeedMultiplier2());
  }
  if (SurfaceRenderer* track = trackLeft.get()) track->material().mainTextureOffset += left;
  if (SurfaceRenderer* track = trackRight.get()) track->material().mainTextureOffset += right;
}

}  // namespace gorvak
