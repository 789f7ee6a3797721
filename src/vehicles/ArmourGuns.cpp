/*
 * Holds the stateless helpers that armoured vehicles call for gun effects, sounds and aiming.
 * Effects and loops are created once, may come back empty, and are then passed to play or switch
 * functions that accept an empty one. For aiming, AimHead turns the head and returns its goal,
 * OnTarget measures what is left to turn, and TiltGun raises the gun along the head's heading.
 */
#include "vehicles/ArmourGuns.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "data/GameData.h"
#include "data/SceneExtensions.h"
#include "data/ServiceSlot.h"
#include "platform/core/Interpolation.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "resources/Loader.h"
#include "vehicles/VehicleParts.h"

namespace gorvak::ArmourGuns {

namespace {

// A head that turns less than this in a frame of its swing home has settled.
constexpr float kSettledDegrees = 1.0f;
// A gun climbs no steeper than this, nor dips below this, towards its aim.
constexpr float kLowestClimb = -0.3f;
constexpr float kHighestClimb = 0.7f;
// The mouse's turn in degrees per unit of axis at sensitivity 1.
constexpr float kTurnPerAxis = 10.0f;

// Every name is warned about once: the same missing clip on twenty turrets
// is one line.
void Missing(const std::string& aVehicle, const std::string& aWhat) {
  // The whole message is the key for warning once, so another vehicle or another missing item
  // still gets its own line.
  WarnOnce("[" + aVehicle + "] goes without " + aWhat);
}

}  // namespace

GameObject* AttachFlash(GameObject& anAnchor, const std::string& aName, const std::string& aVehicle) {
  if (aName.empty()) return nullptr;
  const std::string path = "Effects/" + aName + "_Prefab";
  GameObject* flash = Loader::LoadGameObject(path);
  if (!flash) {
    Missing(aVehicle, "its flash: no template " + path);
    return nullptr;
  }
  TransformExtensions::ResetToParent(flash->transform(), &anAnchor);
  // Stopped at once, so that the effect does not play merely because it was created.
  for (ParticleSystem* system : flash->GetComponentsInChildren<ParticleSystem>(true)) system->Stop(true);
  return flash;
}

void PlayFlash(GameObject* aFlash) {
  if (!aFlash) return;
  for (ParticleSystem* system : aFlash->GetComponentsInChildren<ParticleSystem>(true)) system->Play();
}

void EmitFlash(GameObject* aFlash, int aCount) {
  if (!aFlash) return;
  for (ParticleSystem* system : aFlash->GetComponentsInChildren<ParticleSystem>(true)) system->Emit(aCount);
}

Handle<AudioSource> LoopSound(const std::string& aName, GameObject& anObject, const std::string& aVehicle) {
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  if (!audio) return {};
  Handle<AudioSource> loop = audio->PlaySFX3D(aName, &anObject, "Aiming");
  if (!loop) {
    Missing(aVehicle, "the sound " + aName);
    return {};
  }
  // The source is kept but disabled, so SetLoop only has to flip its enabled flag.
  loop->SetEnabled(false);
  return loop;
}

void SetLoop(const Handle<AudioSource>& aLoop, bool aOn) {
  // The state is compared first because OnTarget calls this on every check; a repeated request
  // changes nothing.
  if (AudioSource* loop = aLoop.get(); loop && loop->enabled() != aOn) loop->SetEnabled(aOn);
}

void ShotSound(const std::string& aName, GameObject* anObject, const std::string& aVehicle) {
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  // An empty name means no sound is wanted, so it gives no warning.
  if (!audio || !anObject || aName.empty()) return;
  if (!audio->PlaySFX3D(aName, anObject, "FireGun")) Missing(aVehicle, "the sound " + aName);
}

void Shake(float anIntensity) {
  if (const auto& camera = CameraManager::Get().activeCameraData) camera->shakeIntensity = anIntensity;
}

std::optional<RaycastHit> RayPastOwn(const glm::vec3& anOrigin, const glm::vec3& aDirection, float aLength,
                                     std::uint32_t aMask, const GameObject& own) {
  // Nothing is sorted here, so the promised nearest hit depends on the order in which RaycastAll
  // lists them.
  for (const RaycastHit& hit : Physics::RaycastAll(anOrigin, aDirection, aLength, aMask)) {
    const GameObject* struck = hit.gameObject();
    if (!struck || struck == &own || struck->IsChildOf(own)) continue;
    return hit;
  }
  return std::nullopt;
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from pushing acos out of its domain. A dot product of 0.966 gives about 15 degrees,
  // doubled to 30.
  const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(d));
}

void JoystickSet(const std::string& aSet) {
  if (!GameData::Get().mobile) return;
  if (GameObject* panel = World::Current().Find("GamePanel")) panel->SendMessage("UpdateJoystickSet", aSet);
}

glm::quat AimHead(Transform& aHead, const glm::vec3& aTarget, float aShare) {
  const glm::vec3 at = aHead.position();
  // Putting the target at the head's own height removes any pitch. A target straight above or
  // below leaves no direction, and the present rotation is passed as the fallback.
  const glm::vec3 flat = NormalizeOrZero(glm::vec3(aTarget.x, at.y, aTarget.z) - at);
  const glm::quat goal = LookRotationOr(flat, aHead.rotation());
  aHead.SetRotation(Slerp(aHead.rotation(), goal, aShare));
  return goal;
}

bool OnTarget(const glm::quat& goal, const Transform& head, float aimToFireAngle,
              const Handle<AudioSource>& aimingSound) {
  const bool on = Angle(goal, head.rotation()) < aimToFireAngle;
  SetLoop(aimingSound, !on);
  return on;
}

void SwingHome(Transform& head, float share, const Handle<AudioSource>& aimingSound) {
  const glm::quat before = head.rotation();
  head.SetRotation(Slerp(before, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), share));
  // This measures the turn made in this frame, not the angle left. With a share of 0.1 the sound
  // stops once less than 10 degrees remain.
  if (Angle(before, head.rotation()) < kSettledDegrees) SetLoop(aimingSound, false);
}

void TiltGun(Transform& aGun, const Transform& aHead, const glm::vec3& aPoint, float aShare, float aLift) {
  const glm::vec3 toPoint = NormalizeOrZero(aPoint - aGun.position());
  const float climb = std::clamp(toPoint.y, kLowestClimb, kHighestClimb);
  const glm::vec3 ahead = aHead.forward();
  // The climb is joined to the head's heading and not to the target's, so the gun never turns
  // sideways off its head. With a level head the limits come to about 35 degrees up and 17 down.
  glm::quat goal = LookRotationOr(glm::vec3(ahead.x, climb, ahead.z), aGun.rotation());
  if (aLift != 0.0f) {
    const glm::vec3 euler = QuatToEulerDegrees(goal);
    // A smaller x angle points the gun higher, so the lift is subtracted.
    goal = EulerDegreesToQuat(glm::vec3(euler.x - aLift, euler.y, euler.z));
  }
  aGun.SetRotation(Slerp(aGun.rotation(), goal, aShare));
}

void Swing(Transform& aPart, float aAxis, bool aContinuous, float& aStoredY, float aMaxAngle, float aLerpFactor) {
  if (aContinuous) {
    aPart.Rotate(glm::vec3(0.0f, aAxis * GameData::Get().mouseSensitivity * kTurnPerAxis, 0.0f));
    return;
  }
  const glm::vec3 euler = aPart.localEulerAngles();
  // The resting heading is the base of the next swing, which bounds it to aMaxAngle either side.
  // From 90 degrees, an axis of 0.5 and a maximum of 25 aim at 102.5; a factor of 0.7 reaches
  // 98.75 in the first frame.
  if (aAxis == 0.0f) {
    aStoredY = euler.y;
    return;
  }
  aPart.SetLocalEulerAngles(glm::vec3(euler.x, LerpAngle(euler.y, aStoredY + aAxis * aMaxAngle, aLerpFactor), euler.z));
}

std::optional<View> CameraView() {
  const GameObject* camera = CameraManager::Get().activeCamera.get();
  if (!camera) return std::nullopt;
  return View{camera->transform().position(), camera->transform().forward()};
}

}  // namespace gorvak::ArmourGuns
