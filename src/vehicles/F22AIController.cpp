/*
 * Flies an AI jet by moving its transform directly: each frame pushes it along its nose, then a
 * state step turns that nose for the next frame. Initialize makes the body kinematic and creates
 * the marker, an object of its own that the patrol chases. Update fills targetData, deltaTime and
 * groundPosition first, as the later steps read them. LIFTOFF ends in PATROL; from there Attack
 * starts a run by storing where jet and target are and switching to FIRE, and Bomb measures
 * against those stored points and returns to PATROL.
 */
#include "vehicles/F22AIController.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "data/Data.h"
#include "missions/MissionManager.h"
#include "missions/TargetManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/F22.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr const char* kMarkerName = "F22PatrolObject";
// The marker circles backwards at 70 m a second, turning 70 / 1.5 degrees a
// second (a circle of about 86 m).
constexpr float kMarkerSpeed = 70.0f;
constexpr float kMarkerTurn = 1.5f;
// The crash probe: a metre ahead of the nose.
constexpr float kNose = 7.75f;
constexpr float kNoseHeight = 0.85f;
constexpr float kProbeLength = 1.0f;
constexpr float kLevelBand = 1.0f;
constexpr float kSightAngle = 15.0f;
constexpr float kBankNearMarker = 30.0f;
constexpr float kMarkerNear = 30.0f;
constexpr float kDropRange = 40.0f;
constexpr float kPassBeyond = 150.0f;
constexpr float kRotateInterval = 3.0f;
constexpr float kFrame = 0.0167f;
constexpr float kBank = 30.0f;
constexpr int kJetSwarmMission = 25;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// A vector of no length gives 0 degrees, which the sight tests take as dead ahead. The clamp keeps
// rounding from pushing the cosine past 1, where acos returns NaN.
float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-6f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

bool SwarmMission() {
  const MissionManager& missions = MissionManager::Get();
  return missions.missionData && missions.missionData->mission == kJetSwarmMission;
}

}  // namespace

void F22AIController::Initialize() {
  jet_ = gameObject().GetComponent<F22>();
  F22* jet = jet_.get();
  if (!jet) return;
  F22Data& data = jet->f22Data;
  // Kinematic first: only a body that nothing pushes may keep its hull's
  // own triangles.
  if (Rigidbody* body = data.rigidBody.get()) {
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->SetDrag(0.0f);
    body->SetAngularDrag(0.0f);
  }
  if (MeshCollider* hull = data.collider.get()) hull->SetConvex(false);
  GameObject* marker = World::Current().CreateObject(kMarkerName);
  marker->transform().SetPosition(data.liftOffTarget);
  marker_ = marker;
  data.patrolObject = marker;
  jet->ActivateRearThrust();
  jet->SetEngineSoundOn(true);
  if (SwarmMission()) {
    // The jets of that mission fly through everything.
    if (MeshCollider* hull = data.collider.get()) {
      hull->SetConvex(true);
      hull->SetIsTrigger(true);
    }
  }
}

void F22AIController::PlaceMarker(const glm::vec3& aPosition) {
  if (GameObject* marker = marker_.get()) marker->transform().SetPosition(aPosition);
}

std::string F22AIController::StateName() const { return std::string(EnumName(state)); }

void F22AIController::Update() {
  F22* jet = jet_.get();
  if (!jet || Data::Get().pause) return;
  targetData = TargetManager::GetTargetData(gameObject());
  // Without a target the frame ends before any movement, so jet and marker both hold still.
  if (!targetData.target) return;
  deltaTime = Time::deltaTime();
  Transform& root = transform();
  root.SetPosition(root.position() + root.forward() * (thrustSpeed * deltaTime));
  const glm::vec3 own = root.position();
  // Taking the target's height makes the ranges level ones: a jet at 200 right above a target at 0
  // is 0 away, not 200.
  groundPosition = glm::vec3(own.x, targetData.position.y, own.z);
  MoveMarker();
  if (!SwarmMission() && Crashed(*jet)) return;
  switch (state) {
    case State::LIFTOFF: LiftOff(*jet); break;
    case State::FIRE: Bomb(*jet); break;
    case State::PATROL: Patrol(*jet); break;
    // The jet still flies straight on here, as the movement above does not depend on the state.
    case State::INACTIVE: break;
  }
}

void F22AIController::MoveMarker() {
  GameObject* marker = marker_.get();
  if (!marker) return;
  Transform& at = marker->transform();
  at.SetPosition(at.position() + at.forward() * (-kMarkerSpeed * deltaTime));
  at.Rotate(glm::vec3(0.0f, -kMarkerSpeed * deltaTime / kMarkerTurn, 0.0f), true);
}

bool F22AIController::Crashed(F22& aJet) {
  const Transform& root = transform();
  const glm::vec3 probe = root.position() + root.forward() * kNose + root.up() * kNoseHeight;
  if (!Character::Raycast(gameObject(), probe, root.forward(), rayHit, kProbeLength, layerMask)) return false;
  F22Data& data = aJet.f22Data;
  if (MeshCollider* hull = data.collider.get()) hull->SetConvex(true);
  if (Rigidbody* body = data.rigidBody.get()) body->SetUseGravity(true);
  aJet.DeactivateRearThrust();
  // The marker is a separate object in the world, so it has to be removed on its own.
  if (GameObject* marker = marker_.get()) World::Current().Destroy(marker);
  aJet.Kill();
  return true;
}

void F22AIController::LiftOff(F22& aJet) {
  F22Data& data = aJet.f22Data;
  const GameObject* body = data.turret.get();
  const float height = body ? body->transform().position().y : transform().position().y;
  // A slow frame can carry it right across the band: crossing the height
  // since the last frame ends the climb too.
  const bool crossed = heightSeen_ && (lastHeight_ - data.baseHeight) * (height - data.baseHeight) < 0.0f;
  // Stored only after the test above, which needs the previous height: 198 then 203 around 200
  // gives -2 * 3, below zero, so crossed. heightSeen_ keeps the first frame from comparing with
  // the initial 0.
  lastHeight_ = height;
  heightSeen_ = true;
  Transform& root = transform();
  if (std::abs(height - data.baseHeight) > kLevelBand && !crossed) {
    root.LookAt(data.liftOffTarget);
    return;
  }
  const glm::vec3 own = root.position();
  const glm::vec3 forward = root.forward();
  data.liftOffTarget = own;
  // Aiming at a point of its own height takes out the climb's pitch, so the patrol begins level.
  root.LookAt(glm::vec3(own.x + forward.x, own.y, own.z + forward.z));
  state = State::PATROL;
}

void F22AIController::Bomb(F22& aJet) {
  F22Data& data = aJet.f22Data;
  if (fired < kBombsPerRun) {
    data.currentRof -= deltaTime;
    // The 40 either side of the stored point make 80 units of track, 1.6 seconds at 50 a second:
    // with a rof of 0.5, bombs at 0, 0.5, 1 and 1.5 seconds fit.
    if (data.currentRof <= 0.0f && glm::distance(groundPosition, targetPosition) <= kDropRange) {
      data.currentRof = data.rof;
      ++fired;
      Fire(aJet, targetData.gameObject.get());
    }
  }
  // However many bombs fell, the run ends once the jet is well past.
  if (glm::distance(transform().position(), attackPosition) > returnToPatrolDistance) {
    fired = 0;
    targetInRange = false;
    state = State::PATROL;
  }
}

// Until the target has been in range the jet follows the marker, or circles when that is out of
// its sights. After that it leaves the marker alone and circles until its nose meets the target.
void F22AIController::Patrol(F22& aJet) {
  GameObject* marker = marker_.get();
  (void)aJet;
  if (!targetInRange) {
    const glm::vec3 own = transform().position();
    const glm::vec3 toMarker = marker ? marker->transform().position() - own : transform().forward();
    if (marker && AngleDegrees(toMarker, transform().forward()) < kSightAngle) {
      ResetAngle();
      transform().LookAt(marker->transform().position());
      if (glm::length(toMarker) < kMarkerNear) transform().Rotate(glm::vec3(0.0f, 0.0f, kBankNearMarker));
    } else {
      if (TargetInSight() && TargetNear(aJet.f22Data.idleToAimRange)) {
        Attack();
        return;
      }
      // Level first: the turn adds its 30 degrees of bank each frame, which would pile up without
      // this.
      ResetAngle();
      RotatePlaneInCircle();
    }
    if (TargetNear(aJet.f22Data.idleToAimRange)) {
      // Stays set until a bombing run ends, even if the target moves out of range again.
      targetInRange = true;
      CalculateTargetSideOfForward(own, targetData.position);
      if (TargetInSight()) {
        Attack();
        return;
      }
    }
    return;
  }
  rotateTimer -= deltaTime;
  if (TargetInSight()) {
    Attack();
    return;
  }
  // At about 60 degrees a second and a speed of 50 the circle's radius is about 48, so a target
  // within 40 can sit inside it and stay off the nose. Turning the other way, at most every 3
  // seconds, can break that.
  if (TargetNear(kDropRange) && rotateTimer <= 0.0f) {
    rotateTimer = kRotateInterval;
    rotateDirection = -rotateDirection;
  }
  ResetAngle();
  RotatePlaneInCircle();
}

bool F22AIController::TargetInSight() const {
  return AngleDegrees(targetData.position - groundPosition, transform().forward()) < kSightAngle;
}

bool F22AIController::TargetNear(float aRange) const {
  return glm::distance(targetData.position, groundPosition) < aRange;
}

void F22AIController::Attack() {
  // A target 200 away gives 350: the run ends 150 past where the target stood.
  returnToPatrolDistance = glm::distance(groundPosition, targetData.position) + kPassBeyond;
  ResetAngle();
  const glm::vec3 own = transform().position();
  transform().LookAt(glm::vec3(targetData.position.x, own.y, targetData.position.z));
  attackPosition = own;
  targetPosition = targetData.position;
  state = State::FIRE;
}

void F22AIController::ResetAngle() { transform().SetEulerAngles(glm::vec3(0.0f, transform().eulerAngles().y, 0.0f)); }

void F22AIController::RotatePlaneInCircle() {
  // One degree of yaw per 0.0167 second frame; a frame twice as long turns 2. The clamp holds the
  // step between 0.2 and 10 degrees.
  const float f = std::clamp(deltaTime / kFrame, 0.2f, 10.0f);
  transform().Rotate(glm::vec3(0.0f, rotateDirection * f, rotateDirection * -kBank));
}

void F22AIController::CalculateTargetSideOfForward(const glm::vec3& aPosition, const glm::vec3& aTargetPosition) {
  // Both are world positions, used as they are.
  const glm::vec3 side = glm::cross(kUp, aPosition);
  const float dot = glm::dot(aTargetPosition, side);
  // Zero also picks a side, so the direction set here is never 0 and the circle keeps turning.
  rotateDirection = dot >= 0.0f ? -1.0f : 1.0f;
}

void F22AIController::Fire(F22& aJet, GameObject* aTarget) {
  F22Data& data = aJet.f22Data;
  AircraftFittings::PlayShotSound(data.sound, data.barrel.get());
  const GameObject* body = data.turret.get();
  const Transform& from = body ? body->transform() : transform();
  ProjectileManager::Get().AddProjectile(data.projectile2, from.position() - glm::vec3(0.0f, 1.0f, 0.0f),
                                         from.forward(), HitData{}, aTarget, &gameObject());
}

}  // namespace gorvak
