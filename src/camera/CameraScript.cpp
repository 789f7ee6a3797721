/*
 * Moves one camera by a rig of three scene objects: a pivot at the target, and below it a look-at
 * point and a camera position. LateUpdate takes the frame times and then, in state Follow, turns
 * input into look angles, places and turns the pivot, stops the wanted position at walls, smooths
 * it and aims at the shaken look-at point. These steps share the rig, so their order matters.
 * Initialize must come first; InitializeSettings runs again at each switch of set.
 */
#include "camera/CameraScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "camera/CameraSets.h"
#include "camera/SkyboxCameraScript.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace gorvak {
namespace {

// How far in front of a wall the camera stops, and the near plane without one.
constexpr float kWallGap = 0.25f;
constexpr float kOpenNearClip = 0.5f;
// Shake falls by this many degrees per second.
constexpr float kShakeDecay = 13.33f;
// A touch stick approaches its angle by 30 % per frame.
constexpr float kTouchLookKeep = 0.7f;
// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

// The constructor takes w first, so this is no rotation.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Finds the rig object by name, also a switched-off one, before making it, so setting the rig up
// again reuses the same three objects per camera id.
GameObject& RigObject(int anId, const char* aWord) {
  const std::string name = "Camera" + std::to_string(anId) + aWord;
  World& world = World::Current();
  if (GameObject* existing = world.FindIncludingInactive(name)) return *existing;
  return *world.CreateObject(name);
}

// Changes the parent only when it differs, but writes the position every time, which undoes any
// move made since. A null parent puts the child at the top of the scene.
void HangBelow(GameObject& aChild, GameObject* aParent, const glm::vec3& aLocalPosition) {
  if (aChild.parent() != aParent) aChild.SetParent(aParent, false);
  aChild.transform().SetLocalPosition(aLocalPosition);
}

}  // namespace

void CameraScript::Initialize(std::shared_ptr<CameraData> aCameraData) {
  cameraObject = gameObject().GetComponentInChildren<Camera>(true);
  cameraData = std::move(aCameraData);
  InitializeSettings();
  if (const AudioManager* audio = ServiceSlot<AudioManager>::Find()) audioObject = audio->audioGameObject;
}

void CameraScript::InitializeSettings() {
  if (cameraData->state != CameraStates::Follow) return;
  // A switch between sets (into bullet time and back) keeps the way the
  // player looks; only a new rig starts square with the world.
  const GameObject* oldPivot = follow ? follow->cameraTarget.get() : nullptr;
  // Copied as a value, because InitializeFollow sets the pivot's rotation back to none.
  const std::optional<glm::quat> heading =
      oldPivot ? std::optional<glm::quat>(oldPivot->transform().rotation()) : std::nullopt;
  // Starts from a fresh record, so a follow field the new set does not name gets its default and
  // not the previous set's value.
  follow = std::make_shared<CameraSettingsFollow>();
  InitializeFollow(true);
  if (heading && !follow->parentToTarget) follow->cameraTarget->transform().SetRotation(*heading);
}

// Finds or makes the rig, hangs it together and loads the mouse settings. Without reParse the
// follow record keeps its values, the target among them, which is what Reset and the repair of a
// lost rig need.
void CameraScript::InitializeFollow(bool reParse) {
  if (!follow) follow = std::make_shared<CameraSettingsFollow>();
  if (reParse) GenericFunctionsScript::ParseDictionaryToClass(CameraSets::Camera(cameraData->settings), *follow);
  GameObject& pivot = RigObject(cameraData->id, "Target");
  GameObject& lookAt = RigObject(cameraData->id, "LookAt");
  GameObject& position = RigObject(cameraData->id, "Position");
  follow->cameraTarget = &pivot;
  follow->cameraLookAt = &lookAt;
  follow->cameraPosition = &position;

  HangBelow(lookAt, &pivot, follow->lookAtOffset);
  lookAt.transform().SetLocalRotation(kIdentity);
  // The parent that PlaceRigPoints hangs the look-at point below each frame; the position point
  // gets the same one further down.
  follow->lookAt = &pivot;
  HangBelow(position, &pivot, follow->positionOffset);
  position.transform().SetLocalRotation(kIdentity);
  follow->position = &pivot;
  HangBelow(pivot, follow->target.get(), follow->targetOffset);
  pivot.transform().SetLocalRotation(kIdentity);

  mouseSettings = std::make_shared<CameraMouseSettings>();
  GenericFunctionsScript::ParseDictionaryToClass(CameraSets::MouseSettings(follow->mouseSettings), *mouseSettings);
  // Written after the parse, so the player's choice wins over the set.
  mouseSettings->invertMouse = GameData::Get().invertMouse;
  if (cameraObject) cameraObject->fieldOfView = follow->fov;
}

void CameraScript::LateUpdate() {
  if (!cameraData) return;  // added without Initialize: nothing to run yet
  cameraData->deltaTime = cameraData->useUnscaledDeltaTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  cameraData->currentframe = static_cast<float>(Time::realtimeSinceStartup());
  // While lastframe is still 0, this is the whole time since start-up; Smooth limits the step that
  // comes of it.
  cameraData->myDelta = cameraData->currentframe - cameraData->lastframe;
  cameraData->lastframe = cameraData->currentframe;
  UpdateSmoothDeltaTime();
  if (cameraData->state == CameraStates::Follow) UpdateFollow();
  // Runs after the camera has moved, so the sky cameras see this frame's view, and only for the
  // active camera, so that others do not steer them.
  if (gameObject().activeInHierarchy() && CameraManager::Get().activeCameraScript == this) {
    SkyboxCameraScript::FollowAll();
  }
  if (audioObject) audioObject->transform().SetPosition(transform().position());
}

void CameraScript::UpdateSmoothDeltaTime() {
  const float now = Time::deltaTime();
  // Zero means no frame was taken yet, and the first one is used as it is. After that a fifth of
  // the difference is added: from 0.020 s, a frame of 0.030 s gives 0.022 s.
  smoothDeltaTime_ = smoothDeltaTime_ == 0.0f ? now : smoothDeltaTime_ + (now - smoothDeltaTime_) * kSmoothing;
}

bool CameraScript::RigIsWhole() const {
  return follow && follow->cameraTarget && follow->cameraLookAt && follow->cameraPosition && mouseSettings;
}

void CameraScript::UpdateFollow() {
  // A rig that hung below a target goes with it when the target is destroyed.
  if (!RigIsWhole()) InitializeFollow(!follow);
  mouseSettings->invertMouse = GameData::Get().invertMouse;
  if (cameraData->allowInput && (mouseSettings->mouseLookX || mouseSettings->mouseLookY)) UpdateMouseInput();
  if (GameObject* target = follow->target.get()) PlacePivot(*target);
  PlaceRigPoints();
  ApplyLook();

  glm::vec3 wanted = follow->cameraPosition->transform().position();
  if (follow->rayCasting) wanted = AvoidWalls(wanted);
  if (follow->lerp) wanted = Smooth(wanted);
  if (cameraObject) cameraObject->fieldOfView = follow->fov;
  const glm::vec3 aim = ShakenAimPoint();
  // The position is set before the turn, since the direction to the aim point depends on where the
  // camera stands.
  transform().SetPosition(wanted);
  transform().LookAt(aim, UpVector());
}

void CameraScript::PlacePivot(GameObject& target) {
  GameObject& pivot = *follow->cameraTarget;
  if (follow->parentToTarget) {
    // Once below the target the pivot stays there, keeping the yaw the look
    // input gave it.
    if (pivot.parent() != &target) {
      pivot.SetParent(&target, false);
      pivot.transform().SetLocalPosition(follow->targetOffset);
      pivot.transform().SetLocalRotation(kIdentity);
    }
    return;
  }
  // Keeps its place and rotation in the world while it is let go, so the heading survives.
  if (pivot.parent()) pivot.SetParent(nullptr, true);
  Transform& t = pivot.transform();
  const glm::vec3& offset = follow->targetOffset;
  // The offset runs along the pivot's own axes, so it swings around the target with the look.
  t.SetPosition(target.transform().position() + t.right() * offset.x + t.up() * offset.y + t.forward() * offset.z);
}

// Puts both points back on their offsets, which also takes back the shift AvoidWalls gave the
// look-at point in the frame before.
void CameraScript::PlaceRigPoints() {
  HangBelow(*follow->cameraLookAt, follow->lookAt.get(), follow->lookAtOffset);
  HangBelow(*follow->cameraPosition, follow->position.get(), follow->positionOffset);
}

// x is a turn added to the yaw, y a whole angle that replaces the pitch: y = 20 gives a pitch of
// -20. The pitch comes second, because it keeps the yaw just reached and sets the roll to 0.
void CameraScript::ApplyLook() {
  Transform& pivot = follow->cameraTarget->transform();
  if (mouseSettings->mouseLookX) pivot.Rotate(glm::vec3(0.0f, mouseSettings->x, 0.0f));
  if (mouseSettings->mouseLookY) {
    pivot.SetLocalEulerAngles(glm::vec3(-mouseSettings->y, pivot.localEulerAngles().y, 0.0f));
  }
}

glm::vec3 CameraScript::AvoidWalls(glm::vec3 wanted) {
  Transform& lookAt = follow->cameraLookAt->transform();
  const glm::vec3 from = lookAt.position();
  const glm::vec3 offset = wanted - from;
  const float dist = glm::length(offset);
  // With both points in one place there is no direction; zero avoids the division, and the ray is
  // skipped below.
  const glm::vec3 dir = dist > 0.0f ? offset / dist : glm::vec3(0.0f);
  follow->ray = ViewRay{from, dir};
  follow->rayCastHit = RaycastHit{};
  float nearClip = kOpenNearClip;
  if (dist > 0.0f && Physics::Raycast(from, dir, follow->rayCastHit, dist, follow->rayCastLayers)) {
    const float hitDistance = follow->rayCastHit.distance;
    // With the camera wanted at 4 m and a wall at 3 m, it stops at 2.75 m from the look-at point,
    // which itself moves back by 1 m.
    wanted = follow->rayCastHit.point - dir * kWallGap;
    // The look-at point moves back by as much as the camera was pulled in,
    // so the view does not tip down onto the target.
    lookAt.SetPosition(from - dir * (dist - hitDistance));
    // Gets smaller only for walls very near the look-at point: a hit at 0.5 m of 4 m gives 0.125.
    nearClip = std::min(kWallGap, hitDistance / dist);
  }
  if (cameraObject) cameraObject->nearClipPlane = nearClip;
  return wanted;
}

glm::vec3 CameraScript::Smooth(const glm::vec3& wanted) const {
  // The mean of three frame times evens out a single uneven frame. At 0.02 s each and a multiplier
  // of 5, an axis closes a tenth of its gap per frame; the clamp keeps a long frame from
  // overshooting.
  const float t = (cameraData->deltaTime + smoothDeltaTime_ + cameraData->myDelta) * 0.33333f;
  const glm::vec3 current = transform().position();
  glm::vec3 result;
  for (int i = 0; i < 3; ++i) {
    result[i] = current[i] + (wanted[i] - current[i]) * std::clamp(t * follow->lerpMultiplier[i], 0.0f, 1.0f);
  }
  return result;
}

// Shake tilts this frame's aim only: the pivot turns for the look at the
// aim point and turns back, so shakes never add up in the rig.
glm::vec3 CameraScript::ShakenAimPoint() {
  Transform& pivot = follow->cameraTarget->transform();
  if (!cameraData->shake) return follow->cameraLookAt->transform().position();
  // A random direction with the intensity as its length, used as degrees about the three axes. The
  // aim moves only if the look-at point lies away from the pivot.
  const glm::vec3 v = Random::OnUnitSphere() * cameraData->shakeIntensity;
  // An intensity of 4 is gone after about 0.3 s. It does not fall while shake is off, as that
  // returns earlier.
  cameraData->shakeIntensity = std::max(0.0f, cameraData->shakeIntensity - cameraData->deltaTime * kShakeDecay);
  const glm::quat rest = pivot.localRotation();
  pivot.SetLocalRotation(rest * EulerDegreesToQuat(v));
  const glm::vec3 aim = follow->cameraLookAt->transform().position();
  pivot.SetLocalRotation(rest);
  return aim;
}

glm::vec3 CameraScript::UpVector() {
  const glm::vec3 pivotUp = follow->cameraTarget->transform().up();
  if (!follow->useTargetUp) return glm::vec3(0.0f, 1.0f, 0.0f);
  if (!follow->lerp) return pivotUp;
  // Moves a share of the way per call, so it must run once a frame.
  follow->previousUp = glm::mix(follow->previousUp, pivotUp, follow->targetUpLerp);
  return follow->previousUp;
}

void CameraScript::UpdateMouseInput() {
  CameraMouseSettings& m = *mouseSettings;
  const float sensitivity = GameData::Get().mouseSensitivity;
  m.x = Input::GetAxis("Mouse X") * m.mouseSensitivity.x * sensitivity;
  const float v = Input::GetAxis("Mouse Y");
  // While the input rests, the resting angle follows y; once a stick is pushed it stays fixed as
  // the base for the goal.
  if (v == 0.0f) m.storedY = m.y;
  const float low = m.mouseLookYLimit.x;
  const float high = m.mouseLookYLimit.y;
  // Mouse movement adds to the angle. A resting touch stick comes here too, with a step of 0, so y
  // holds still.
  if (v == 0.0f || !GameData::Get().mobile) {
    const float step = v * m.mouseSensitivity.y * sensitivity;
    m.y = std::min(std::max(m.y + (m.invertMouse ? -step : step), low), high);
    return;
  }
  // A touch stick sets the angle against where it rested.
  const float goal = std::min(std::max(m.storedY + v * std::abs(low), low), high);
  // With limits -40 and 60, a rest at 10 and the stick at 0.5, the goal is 10 + 0.5 * 40 = 30, and
  // y goes from 10 to 16 in the first frame.
  m.y = goal + (m.y - goal) * kTouchLookKeep;
}

void CameraScript::Reset() {
  if (cameraData->state != CameraStates::Follow) return;
  ResetFollow();
  // Sets the pivot square again but keeps the follow record, so the camera stays on its target.
  InitializeFollow(false);
}

void CameraScript::ResetFollow() {
  if (!mouseSettings) return;
  mouseSettings->x = 0.0f;
  mouseSettings->y = 0.0f;
}

}  // namespace gorvak
