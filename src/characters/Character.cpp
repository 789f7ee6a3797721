/*
 * Builds the body that walking characters share and carries controller input to it. Initialize
 * prepares the capsule, motor, animator and position before it calls InitializeSpecific, where a
 * subclass can rely on them and set its controller. FixedUpdate then steers the motor, while
 * FollowPauseAndInput and AimFrom are steps a subclass calls from its own frame. The playerDead
 * flag in the record stops the steering, and RemoveLivingParts takes the body's working parts
 * away.
 */
#include "characters/Character.h"

#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "characters/CharacterAnimationEventCatcher.h"
#include "data/Data.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// Hits of up to this much damage are small, up to the next medium.
constexpr float kSmallHit = 1.0f;
constexpr float kMediumHit = 5.0f;

}  // namespace

Character::Character() : layerMask(ProjectileManager::Get().projectileLayerMask) {}

void Character::Initialize(std::string_view aType, CharacterManager::CONTROLLER,
                           std::shared_ptr<CharacterData> aCharacterData, const SpawnData& aSpawnData) {
  type = std::string(aType);
  // A null record becomes a fresh default one, because AddMotor and IsDead read it without a
  // check.
  characterData = aCharacterData ? std::move(aCharacterData) : std::make_shared<CharacterData>();
  hitData = HitData{};
  AddCapsule();
  AddMotor();
  animator = gameObject().GetComponent<Animator>();
  spawnData = aSpawnData;
  gameObject().transform().SetPositionAndRotation(spawnData.position, spawnData.rotation);
  InitializeSpecific();
}

// Reuses a capsule the object already has, so there are never two, but overwrites its measurements
// either way.
void Character::AddCapsule() {
  CharacterController* capsule = gameObject().GetComponent<CharacterController>();
  if (!capsule) capsule = gameObject().AddComponent<CharacterController>();
  capsule->SetCenter(kCapsuleCenter);
  capsule->SetSlopeLimit(kCapsuleSlopeLimit);
  capsule->SetRadius(kCapsuleRadius);
  capsule->SetHeight(kCapsuleHeight);
  characterController = capsule;
}

void Character::AddMotor() {
  CharacterMotor* motor = gameObject().GetComponent<CharacterMotor>();
  if (!motor) motor = gameObject().AddComponent<CharacterMotor>();
  CharacterMotor::Movement& movement = motor->movement;
  // At 1000000 units per second squared, a step of 0.01 s allows a change of 10000 units per
  // second, so the motor reaches its speed limit practically at once.
  movement.maxGroundAcceleration = kImmediateAcceleration;
  movement.maxAirAcceleration = kImmediateAcceleration;
  movement.maxForwardSpeed = characterData->speed;
  movement.maxSidewaysSpeed = characterData->speed;
  movement.maxBackwardsSpeed = characterData->speed;
  movement.gravity = kGravity;
  movement.maxFallSpeed = kMaxFallSpeed;
  motor->jumping.baseHeight = characterData->jumpHeight;
  motor->jumping.extraHeight = 0.0f;
  motor->sliding.enabled = false;
  // The motor steps with the frame; this behaviour feeds it per physics step.
  motor->useFixedUpdate = false;
  characterMotor = motor;
}

// Taking only the yaw keeps a tilted body from steering into the ground or the air. Facing +x, the
// yaw is 90 degrees, and full forward input (0, 1, 1) becomes (1, 1, 0). Without a controller the
// result is zero.
glm::vec3 Character::MoveDirection() const {
  const CharacterInputController* input = controller.get();
  if (!input) return glm::vec3(0.0f);
  const glm::vec3 forward = gameObject().transform().forward();
  const float yaw = std::atan2(forward.x, forward.z);
  const glm::quat heading = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
  return heading * glm::vec3(input->horAxis, 1.0f, input->verAxis);
}

bool Character::Raycast(const GameObject& aCaster, const glm::vec3& anOrigin, const glm::vec3& aDirection,
                        RaycastHit& aHit, float aMaxDistance, std::uint32_t aLayerMask) {
  return Physics::RaycastSkipping(anOrigin, aDirection, aHit, aMaxDistance, aLayerMask, aCaster);
}

void Character::FixedUpdate() {
  // Returning here leaves the last direction in the motor, so AllowInput has to clear it itself
  // and a pause has to disable the motor.
  if (Data::Get().pause || !allowInput || IsDead()) return;
  if (CharacterMotor* motor = characterMotor.get()) motor->inputMoveDirection = MoveDirection();
}

void Character::AllowInput(bool aState) {
  allowInput = aState;
  if (CharacterMotor* motor = characterMotor.get()) motor->inputMoveDirection = glm::vec3(0.0f);
  if (CharacterInputController* input = controller.get()) {
    input->Reset();
    input->SetEnabled(aState);
  }
}

// Death is tested first, so a killing hit gives "EnemyDie" whatever its damage. The limits belong
// to the smaller class: 1 is small, 1.5 and 5 are medium, 6 is large.
std::string Character::GetImpactType(float aDamage) const {
  if (IsDead()) return "EnemyDie";
  if (aDamage <= kSmallHit) return "EnemyHitSmall";
  if (aDamage <= kMediumHit) return "EnemyHitMedium";
  return "EnemyHitLarge";
}

bool Character::Damage(const ProjectileData&, const HitData&) { return false; }

void Character::SetAnimation(std::string_view anAnimation) {
  if (Animator* a = animator.get()) a->SetBool(anAnimation, true);
}

// On a dead character this only adds a log line; the bool is still cleared.
void Character::ResetAnimation(std::string_view anAnimation) {
  if (IsDead()) Log::Info("[Character] I am already dead!");
  if (Animator* a = animator.get()) a->SetBool(anAnimation, false);
}

void Character::PlaySFX(std::string_view) {}

void Character::DefineOperations(Operations& ops) {
  ops.Define("SetAnimation", [this](std::string_view argument) { SetAnimation(argument); });
  ops.Define("ResetAnimation", [this](std::string_view argument) { ResetAnimation(argument); });
  ops.Define("PlaySFX", [this](std::string_view argument) { PlaySFX(argument); });
  // Only the exact text "true" turns input on; anything else, such as "True" or an empty argument,
  // turns it off.
  ops.Define("AllowInput", [this](std::string_view argument) { AllowInput(argument == "true"); });
}

// The result tells about the pause alone: with input disallowed it is still true, and the caller's
// frame goes on with a disabled controller. The motor keeps running then, so gravity still acts.
bool Character::FollowPauseAndInput() {
  const bool paused = Data::Get().pause;
  CharacterInputController* input = controller.get();
  if (CharacterMotor* motor = characterMotor.get()) motor->SetEnabled(!paused);
  if (input != nullptr) input->SetEnabled(!paused && allowInput);
  return !paused;
}

// The controller must be set, as it is used without a check. The ray starts at origin, but the
// distance counts from distanceFrom: with origin (0, 0, 0), distanceFrom (0, 0, 2) and a hit at
// (0, 0, 10) it is 8.
void Character::AimFrom(const glm::vec3& origin, const glm::vec3& distanceFrom, float reach) {
  CharacterInputController& input = *controller;
  const glm::vec3 direction = input.GetBulletDirection(origin);
  ray = {origin, direction};
  hitData.result = Raycast(gameObject(), origin, direction, rayCastHit, reach, layerMask);
  // The record is reused from shot to shot, so the previous target has to be cleared before a miss
  // can be told from a hit.
  hitData.position = glm::vec3(0.0f);
  hitData.distance = 0.0f;
  hitData.gameObject = nullptr;
  if (hitData.result) {
    hitData.position = rayCastHit.point;
    // On a hit this is the normal of the surface, not the direction of the shot, which stays in
    // ray.
    hitData.direction = rayCastHit.normal;
    hitData.distance = glm::length(rayCastHit.point - distanceFrom);
    hitData.gameObject = rayCastHit.gameObject();
  }
  input.hitData = hitData;
}

void Character::RemoveLivingParts() {
  World& world = World::Current();
  if (CharacterMotor* motor = characterMotor.get()) world.Destroy(motor);
  if (CharacterController* capsule = characterController.get()) world.Destroy(capsule);
  if (CharacterInputController* input = controller.get()) world.Destroy(input);
  world.Destroy(this);
  gameObject().AddComponent<CharacterAnimationEventCatcher>();
}

}  // namespace gorvak
