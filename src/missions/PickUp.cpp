/*
 * Places a pickup above the ground and then, frame by frame, turns it to the camera, tests it for
 * collection and counts down its life. Initialize must run first, because Update does nothing
 * until pickUpActive is set. Update takes fresh target data before Collect, which measures and
 * pulls by it, and Age runs only when nothing was collected. Both ways out end in DestroyPickup,
 * which also takes the object out of the manager's list.
 */
#include "missions/PickUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "missions/PickUpManager.h"
#include "missions/TargetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshFilter.h"

namespace gorvak {

namespace {

// The ground and the walls: the default layer, buildings and destructibles.
constexpr float kRayLift = 0.5f;
constexpr float kRayLength = 200.0f;
constexpr float kFloatMargin = 0.02f;
constexpr float kSmallestSize = 0.5f;
constexpr float kReachFactor = 2.5f;
// The magnet pulls what lies closer than this.
constexpr float kMagnetRange = 50.0f;

}  // namespace

float PickUp::SizeOf(const GameObject& object) {
  bool any = false;
  glm::vec3 low(std::numeric_limits<float>::max());
  for (const MeshFilter* filter : object.GetComponentsInChildren<MeshFilter>(true)) {
    if (!filter->sharedMesh()) continue;
    const Bounds world = filter->sharedMesh()->bounds().Transformed(filter->transform().localToWorldMatrix());
    low = glm::min(low, world.min());
    any = true;
  }
  const float squared = any ? glm::dot(low, low) : 0.0f;
  return std::max(kSmallestSize, squared);
}

void PickUp::Initialize(const PickUpData& aPickUpData, const glm::vec3& aPosition) {
  pickUpData = aPickUpData;
  // Drops the six letters of "PickUp": PickUpMagnet gives Magnet, and a name of six letters or
  // fewer gives an empty reward name.
  pickUp = pickUpData.prefab.size() > 6 ? pickUpData.prefab.substr(6) : std::string();
  pickUpActive = true;
  const float size = SizeOf(gameObject());
  gameObject().SetLayer(GameLayers::kPickUps);
  const float height = std::sqrt(size) + kFloatMargin;
  RaycastHit hit;
  // The ray starts 0.5 above aPosition so that ground level with it is still below the start. If
  // nothing is hit, aPosition itself serves as the ground.
  const bool ground = Physics::Raycast(aPosition + glm::vec3(0.0f, kRayLift, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit,
                                       kRayLength, GenericFunctionsScript::kGroundAndWallMask);
  transform().SetPosition((ground ? hit.point : aPosition) + glm::vec3(0.0f, height, 0.0f));
  // At the smallest size of 0.5 the pickup floats about 0.73 up and is collected from within 1.25.
  radius = size * kReachFactor;
}

void PickUp::Update() {
  if (Data::Get().pause || !pickUpActive) return;
  deltaTime = Time::deltaTime();
  if (const GameObject* camera = CameraManager::Get().activeCamera.get()) {
    transform().LookAt(camera->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f));
  }
  targetData = TargetManager::GetTargetData(gameObject());
  if (Collect()) return;
  Age();
}

bool PickUp::Collect() {
  bool collected = targetData.distance <= radius;
  if (!collected && PickUpManager::Get().pickUpMagnetActive && targetData.distance < kMagnetRange) {
    // The pull time grows only while the magnet is on and the target in range, and it is not reset
    // in between. At half a second t is 0.25, so that frame covers a quarter of the distance left;
    // at one second the pickup counts as collected.
    magnetProgression += deltaTime;
    const float t = std::clamp(magnetProgression * magnetProgression, 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().position(), targetData.position, t));
    collected = magnetProgression >= 1.0f;
  }
  if (!collected) return false;
  Log::Info("[PickUp] " + pickUp + " collected");
  PickUpManager::Get().PickUpReward(pickUp, pickUpData);
  DestroyPickup(true);
  return true;
}

void PickUp::Age() {
  // Tested before the subtraction, since a pickup meant to stay would otherwise vanish on its
  // first frame.
  if (pickUpData.lifeTime <= 0.0f) return;
  pickUpData.lifeTime -= deltaTime;
  if (pickUpData.lifeTime <= 0.0f) DestroyPickup(false);
}

void PickUp::DestroyPickup(bool anEffect) {
  if (destroyed_) return;
  destroyed_ = true;
  pickUpActive = false;
  PickUpManager& manager = PickUpManager::Get();
  if (anEffect) manager.ShowEffect(pickUpData.effect, transform().position());
  manager.Remove(gameObject());
  if (World::HasCurrent()) World::Current().Destroy(&gameObject());
}

}  // namespace gorvak
