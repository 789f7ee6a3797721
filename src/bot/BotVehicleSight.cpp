/*
 * Gathers a per-frame snapshot of the hero, the vehicles and the camera, and answers line-of-sight
 * questions with physics rays. Look copies live game state into plain values, so later decisions
 * work on one consistent picture. InSight then takes a sighted vehicle from that picture and
 * checks its aim point against what a projectile could hit, while Blocked asks only about solid
 * scenery.
 */
#include "bot/BotVehicleSight.h"

#include <cmath>
#include "camera/CameraManager.h"
#include "characters/Gorvak.h"

#include "data/GameLayers.h"
#include "platform/core/Interpolation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "startup/Scripts.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleManager.h"
#include "vehicles/VehicleParts.h"
#include "weapons/ProjectileData.h"

namespace gorvak::BotVehicleSight {

namespace {

// Sight reaches no further than the guns do.
constexpr float kSightRange = 400.0f;

// Colliders may sit on child objects, so a hit on a child counts as the whole. A null on either
// side is never a match.
bool PartOf(const GameObject* part, const GameObject* whole) {
  return part && whole && (part == whole || part->IsChildOf(*whole));
}

// The smallest extent is used so that a long hull is not taken for a wide mark seen end on. It is
// kept to at least 0.5, and 1.5 stands in when there are no bounds.
float HullRadius(const Vehicle& vehicle) {
  const GameObject* body = vehicle.vehicle.get();
  const auto bounds = body ? RendererBounds(*body) : std::nullopt;
  if (!bounds) return 1.5f;
  return std::max(0.5f, std::min({bounds->extents.x, bounds->extents.y, bounds->extents.z}));
}

// Speed and health stay zero when the vehicle has no rigid body or no data.
RiddenVehicle Ridden(Vehicle& vehicle) {
  RiddenVehicle ride;
  ride.key = vehicle.key;
  ride.family = vehicle.vehicleData ? VehicleManager::VehicleClassName(*vehicle.vehicleData, vehicle.key) : "Car";
  ride.position = vehicle.transform().position();
  ride.forward = vehicle.transform().forward();
  if (const Rigidbody* body = vehicle.rigidBody.get()) ride.velocity = body->velocity();
  if (vehicle.vehicleData) ride.health = vehicle.vehicleData->health;
  ride.object = &vehicle.gameObject();
  return ride;
}

}  // namespace

glm::vec3 AimPoint(const GameObject& vehicle) {
  const Vehicle* behaviour = VehicleManager::VehicleOf(&vehicle);
  const GameObject* body = behaviour ? behaviour->vehicle.get() : nullptr;
  const auto bounds = body ? RendererBounds(*body) : std::nullopt;
  if (bounds) return bounds->center;
  // Without bounds, a metre above the origin keeps the aim off the ground if the origin is at the
  // wheels.
  return vehicle.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
}

VehicleScene Look() {
  VehicleScene scene;
  const auto* hero = dynamic_cast<const Gorvak*>(Scripts::Get().gorvak.get());
  // Without a hero the scene keeps its defaults, yet vehicles and view are still filled in.
  if (hero) {
    scene.hero = hero->transform().position();
    scene.heroAlive = !hero->IsDead();
    scene.inVehicle = hero->vehicleData.isInVehicle;
    scene.canEnter = hero->vehicleData.canEnterVehicle;
    scene.enterable = hero->vehicleData.vehicle;
  }
  for (const Handle<GameObject>& handle : VehicleManager::Get().vehicles) {
    GameObject* object = handle.get();
    Vehicle* vehicle = VehicleManager::VehicleOf(object);
    // The data is dereferenced below, so a vehicle still being set up is left out for this frame.
    if (!vehicle || !vehicle->initialized() || !vehicle->vehicleData) continue;
    SightedVehicle seen;
    seen.key = vehicle->key;
    seen.position = AimPoint(*object);
    seen.manned = vehicle->ControllerType() == "AI";
    seen.wrecked = vehicle->vehicleData->destroyed;
    seen.ridden = vehicle->inUse();
    seen.radius = HullRadius(*vehicle);
    seen.object = object;
    if (seen.ridden) {
      scene.ride = Ridden(*vehicle);
      // In a vehicle the hero is where it is.
      scene.hero = scene.ride->position;
    }
    // The ridden vehicle is listed too, flagged by ridden; searches over this list have to skip it
    // themselves.
    scene.vehicles.push_back(std::move(seen));
  }
  // With no active camera the view stays empty, so readers must test it first.
  if (const GameObject* camera = CameraManager::Get().activeCamera.get()) {
    scene.view = ViewPose{camera->transform().position(), camera->transform().forward()};
  }
  return scene;
}

constexpr std::uint32_t kSolid =
    (1u << GameLayers::kDefault) | (1u << GameLayers::kBuildings) | (1u << GameLayers::kDestructibles);

bool Blocked(const glm::vec3& from, const glm::vec3& direction, float distance) {
  const glm::vec3 along = NormalizeOrZero(direction);
  // A zero direction has no line to test and counts as unblocked.
  if (along == glm::vec3(0.0f)) return false;
  return Physics::Raycast(from, along, distance, kSolid);
}

bool InSight(const glm::vec3& from, const SightedVehicle& vehicle, const GameObject* own) {
  const GameObject* target = vehicle.object.get();
  if (!target) return false;
  const glm::vec3 toTarget = vehicle.position - from;
  const float distance = glm::length(toTarget);
  // Too close there is no direction to divide out; too far counts as unseen even on a clear line.
  if (distance < 1e-3f || distance > kSightRange) return false;
  const GameObject* hero = Scripts::Get().gorvak ? &Scripts::Get().gorvak->gameObject() : nullptr;
  // The ray runs 2 m past the aim point, so a collider lying slightly behind the hull's middle is
  // still struck.
  for (const RaycastHit& hit : Physics::RaycastAll(from, toTarget / distance, distance + 2.0f, kProjectileLayerMask)) {
    const GameObject* struck = hit.gameObject();
    if (PartOf(struck, own) || PartOf(struck, hero)) continue;
    // The first hit that is neither the ride nor the hero decides, so this relies on hits coming
    // nearest first.
    return PartOf(struck, target);
  }
  return false;
}

}  // namespace gorvak::BotVehicleSight
