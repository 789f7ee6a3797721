/*
 * Finds the point the hero aims at and turns a tank's barrel to it. CameraAimPoint casts a ray
 * from the camera, and PointBarrel takes the resulting point and limits the barrel's pitch.
 */
#include "vehicles/TankAim.h"

#include <cmath>

#include "platform/physics/Physics.h"
#include "vehicles/ArmourGuns.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleParts.h"
#include "weapons/ProjectileManager.h"

namespace gorvak::TankAim {

namespace {

constexpr float kRayLength = 1000.0f;
// A barrel pitched up between these (Euler x, degrees) stops at the upper.
constexpr float kSteepest = 200.0f;
constexpr float kHighest = 340.0f;

// Height is not tested. With extents of 2 in x and 3 in z, a point 1.5 and 2.5 from the root is on
// the footprint; without bounds no point is.
bool OnFootprint(const Vehicle& aTank, const glm::vec3& aPoint) {
  const GameObject* body = aTank.vehicle.get();
  const auto bounds = body ? RendererBounds(*body) : std::nullopt;
  if (!bounds) return false;
  const glm::vec3 root = aTank.transform().position();
  return std::abs(aPoint.x - root.x) < bounds->extents.x && std::abs(aPoint.z - root.z) < bounds->extents.z;
}

}  // namespace

glm::vec3 CameraAimPoint(const Vehicle& aTank, GameObject* aHidden) {
  const auto view = ArmourGuns::CameraView();
  if (!view) return aTank.transform().position() + aTank.transform().forward() * kRayLength;
  const int layer = aHidden ? aHidden->layer() : 0;
  if (aHidden) aHidden->SetLayer(Physics::kIgnoreRaycastLayer);
  const auto hit = ArmourGuns::RayPastOwn(view->position, view->forward, kRayLength,
                                          ProjectileManager::Get().projectileLayerMask, aTank.gameObject());
  // Put back at once, or the object would stay hidden from later raycasts.
  if (aHidden) aHidden->SetLayer(layer);
  glm::vec3 point(0.0f);
  if (hit && !OnFootprint(aTank, hit->point)) point = hit->point;
  // A point at the world's origin is no aim either.
  if (point == glm::vec3(0.0f)) point = view->position + view->forward * kRayLength;
  return point;
}

void PointBarrel(Transform& aBarrel, const glm::vec3& aPoint) {
  aBarrel.LookAt(aPoint);
  const glm::vec3 euler = aBarrel.eulerAngles();
  // fmod keeps the sign, so -30 becomes 330 and is then held at 340, while 350 (10 degrees up) and
  // 30 (downwards) pass unchanged.
  float pitch = std::fmod(euler.x, 360.0f);
  if (pitch < 0.0f) pitch += 360.0f;
  if (pitch > kSteepest && pitch < kHighest) aBarrel.SetEulerAngles(glm::vec3(kHighest, euler.y, euler.z));
}

}  // namespace gorvak::TankAim
