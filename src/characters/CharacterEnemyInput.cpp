/*
 * Steers an enemy with a small state machine. Update refreshes targetData before it runs the step
 * for the present state, so the step methods decide on fresh distances. InitializeSpecific has to
 * come first, since it reads the radii and works out the walk that StepSpawn follows. The steps
 * turn the enemy, set verAxis and primaryFire and pick the next state, which acts from the next
 * Update on. CheckFutureVerticalOffset links them: it reports a ledge and also changes the attack
 * radius that StepHome and StepAttack compare against.
 */
#include "characters/CharacterEnemyInput.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/Enemy.h"
#include "missions/TargetManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

namespace {

constexpr glm::vec3 kEnemyUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
// Measured from the lifted probe start, so ground is found down to 9 units below the given point.
constexpr float kGroundProbeLength = 10.0f;
// The probe starts one unit up, so a drop of more than half a unit ahead counts as a ledge.
constexpr float kLedgeProbeLength = 1.5f;
constexpr float kObstacleMargin = 0.5f;
// How far towards its goal the enemy looks (it faces the goal either way).
constexpr float kLookShare = 0.9f;

}  // namespace

void CharacterEnemyInput::InitializeSpecific() {
  enemy = gameObject().GetComponent<Enemy>();
  const Enemy* owner = enemy.get();
  AIData = CharacterEnemyData::Read(owner ? owner->characterData->AIData : "None");
  targetData = TargetManager::GetTargetData(gameObject());
  const glm::vec3 position = gameObject().transform().position();
  const CharacterController* capsule = owner ? owner->characterController.get() : nullptr;
  sourceLocation_ = capsule && capsule->isGrounded() ? position : CheckSourceLocation(position);
  targetLocation_ = CheckTargetLocation(owner ? owner->targetLocation : position);
  speed_ = owner ? owner->characterData->speed : 0.0f;
  // Written as a negation so that NaN lands here too; it also keeps a zero speed out of the
  // division below.
  if (!(speed_ > 0.0f)) {
    // An enemy that cannot walk has no walk to take: it waits where it stands.
    targetLocationTimer_ = 0.0f;
    state = States::IDLE;
    return;
  }
  // A time limit for the walk: 6 units at speed 3 allow 2 seconds, after which StepSpawn ends it
  // even if something holds the enemy back.
  targetLocationTimer_ = glm::distance(position, targetLocation_) / speed_;
}

glm::vec3 CharacterEnemyInput::GetBulletDirection(const glm::vec3& aPosition) {
  if (targetData.target) {
    const glm::vec3 toTarget = targetData.position + kEnemyUp - aPosition;
    // A shot starting exactly at the aim point has no direction, and normalising a zero vector
    // would give NaN.
    if (glm::dot(toTarget, toTarget) > 0.0f) return glm::normalize(toTarget);
  }
  return gameObject().transform().forward();
}

void CharacterEnemyInput::Reset() {
  horAxis = 0.0f;
  verAxis = 0.0f;
  primaryFire = false;
  dive = false;
  jump = false;
  state = States::IDLE;
}

// Writes point and distance only on a hit, so callers may read them only after true. A zero,
// negative or NaN length counts as no hit.
bool CharacterEnemyInput::Probe(const glm::vec3& origin, const glm::vec3& direction, float length, glm::vec3& point,
                                float& distance) const {
  RaycastHit hit;
  if (!(length > 0.0f) || !Character::Raycast(gameObject(), origin, direction, hit, length, kProjectileLayerMask)) {
    return false;
  }
  point = hit.point;
  distance = hit.distance;
  return true;
}

glm::vec3 CharacterEnemyInput::CheckSourceLocation(const glm::vec3& aSourceLocation) const {
  glm::vec3 point;
  float distance = 0.0f;
  if (Probe(aSourceLocation + kEnemyUp * kProbeLift, kDown, kGroundProbeLength, point, distance)) return point;
  return aSourceLocation;
}

glm::vec3 CharacterEnemyInput::CheckTargetLocation(const glm::vec3& aTargetLocation) const {
  const Transform& transform = gameObject().transform();
  const glm::vec3 position = transform.position();
  const glm::vec3 way = aTargetLocation + kEnemyUp - position;
  const float length = glm::length(way);
  if (!(length > 0.0f)) return aTargetLocation;
  glm::vec3 point;
  float distance = 0.0f;
  if (Probe(position + kEnemyUp * kProbeLift, way / length, length, point, distance)) {
    return position + transform.forward() * (distance - kObstacleMargin);
  }
  return aTargetLocation;
}

bool CharacterEnemyInput::CheckFutureVerticalOffset(const glm::vec3& aSourceLocation) {
  // Back to the data's value first, so repeated calls at a ledge do not multiply: 10 becomes 30
  // and stays 30.
  AIData.attackRadius = AIData.sourceAttackRadius;
  // The step ahead follows the present heading, which is why StepSpawn and StepHome turn the enemy
  // before they call this.
  const glm::vec3 ahead = aSourceLocation + kEnemyUp * kProbeLift + gameObject().transform().forward();
  glm::vec3 point;
  float distance = 0.0f;
  const bool ground = Probe(ahead, kDown, kLedgeProbeLength, point, distance);
  if (!ground) AIData.attackRadius = kLedgeAttackFactor * AIData.sourceAttackRadius;
  return ground;
}

void CharacterEnemyInput::RotateToPosition(const glm::vec3& aPosition) {
  Transform& transform = gameObject().transform();
  const glm::vec3 position = transform.position();
  const glm::vec3 look = position + (aPosition - position) * kLookShare;
  // Keeping the enemy's own height makes it turn about the vertical only, without tilting towards
  // a higher or lower goal.
  const glm::vec3 level(look.x, position.y, look.z);
  const glm::vec3 offset = level - position;
  // Standing on the goal there is no way to face; keep the heading.
  if (glm::dot(offset, offset) < 1e-8f) return;
  transform.LookAt(level);
}

void CharacterEnemyInput::Update() {
  targetData = TargetManager::GetTargetData(gameObject());
  verticallyInRange = std::abs(targetData.verticalOffset) <= kVerticalReach;
  switch (state) {
    case States::SPAWN: StepSpawn(); break;
    case States::IDLE: StepIdle(); break;
    case States::HOME: StepHome(); break;
    case States::ATTACK: StepAttack(); break;
    case States::SPAWNHOME: break;
  }
}

void CharacterEnemyInput::StepSpawn() {
  RotateToPosition(targetLocation_);
  targetLocationTimer_ -= Time::deltaTime();
  const bool arrived = glm::distance(gameObject().transform().position(), targetLocation_) <= kArrivalDistance;
  if (arrived || targetLocationTimer_ <= 0.0f || !CheckFutureVerticalOffset(sourceLocation_)) state = States::IDLE;
  // Tested after the end of the walk, so a hero within range wins over IDLE.
  if (targetData.distance <= AIData.homeRadius) state = States::HOME;
  verAxis = 1.0f;
}

void CharacterEnemyInput::StepIdle() {
  if (targetData.distance <= AIData.homeRadius) state = States::HOME;
  verAxis = 0.0f;
  primaryFire = false;
}

void CharacterEnemyInput::StepHome() {
  RotateToPosition(targetData.position);
  if (targetData.distanceLeveled <= AIData.attackRadius) {
    state = States::ATTACK;
  } else if (targetData.distance > AIData.homeRadius) {
    state = States::IDLE;
  } else if (CheckFutureVerticalOffset(gameObject().transform().position())) {
    verAxis = 1.0f;
    primaryFire = false;
  } else {
    // The probe has just tripled the attack radius. With radii 50 and 10 and the hero 25 away on
    // the level, the next Update goes from IDLE to HOME, and the one after finds 25 within 30 and
    // attacks.
    state = States::IDLE;
    verAxis = 0.0f;
  }
}

// The branches that leave change only the state; primaryFire is cleared later, by StepIdle or by
// the walking branch of StepHome.
void CharacterEnemyInput::StepAttack() {
  if (targetData.distance > AIData.homeRadius) {
    state = States::IDLE;
  } else if (targetData.distanceLeveled > AIData.attackRadius) {
    state = States::HOME;
  } else {
    RotateToPosition(targetData.position);
    verAxis = 0.0f;
    primaryFire = true;
  }
}

}  // namespace gorvak
