#include "characters/Enemy.h"

#include <stdexcept>
#include <string>

#include "characters/CharacterEnemyInput.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ImpactManager.h"

namespace gorvak {

namespace {

constexpr int kReactions = 4;
constexpr std::size_t kBodyChild = 1;

std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

CharacterEnemyInput* Enemy::enemyInput() const { return dynamic_cast<CharacterEnemyInput*>(controller.get()); }

void Enemy::InitializeSpecific() {
  allowInput = true;
  characterData->AI = true;
  SetUpCapsuleAndMotor();
  GameObjectExtensions::SetLayerRecursively(gameObject(), GameLayers::kEnemies);

  if (const GameObject* spawner = spawnData.gameObject.get()) {
    gameObject().transform().SetPosition(spawner->transform().position());
  }
  targetLocation = spawnData.position;

  GameObject* bone = GenericFunctionsScript::FindChild(&gameObject(), type + " Spine1");
  if (bone == nullptr) throw std::runtime_error("the template has no bone \"" + type + " Spine1\"");
  spine = bone;

  auto* input = gameObject().AddComponent<CharacterEnemyInput>();
  controller = input;
  input->Initialize();
  input->SetEnabled(false);

  currentWeapon = characterData->weapon;
  previousWeapon = currentWeapon;
}

void Enemy::SetUpCapsuleAndMotor() {
  if (CharacterController* capsule = characterController.get()) {
    capsule->SetCenter(kEnemyCapsuleCenter);
    capsule->SetSlopeLimit(kEnemyCapsuleSlopeLimit);
    capsule->SetRadius(kEnemyCapsuleRadius);
    capsule->SetHeight(kEnemyCapsuleHeight);
  }
  if (CharacterMotor* motor = characterMotor.get()) motor->jumping.enabled = false;
}

void Enemy::Update() {
  if (IsDead()) return;
  const bool paused = Data::Get().pause;
  CharacterInputController* input = controller.get();
  if (CharacterMotor* motor = characterMotor.get()) motor->SetEnabled(!paused);
  if (input != nullptr) input->SetEnabled(!paused);
  if (paused) return;
  if (input != nullptr) input->SetEnabled(allowInput);

  if (currentWeapon != previousWeapon) previousWeapon = currentWeapon;

  if (Animator* body = animator.get(); body != nullptr && input != nullptr) {
    body->SetFloat("Horizontal", input->horAxis);
    body->SetFloat("Vertical", input->verAxis);
  }
  if (input != nullptr && input->primaryFire) Aim();
}

void Enemy::Aim() {
  CharacterInputController& input = *controller;
  const glm::vec3 origin = spine ? spine->transform().position() : gameObject().transform().position();
  const glm::vec3 direction = input.GetBulletDirection(origin);
  ray = {origin, direction};
  hitData.result = Raycast(gameObject(), origin, direction, rayCastHit, kAimDistance, layerMask);
  hitData.position = glm::vec3(0.0f);
  hitData.distance = 0.0f;
  hitData.gameObject = nullptr;
  if (hitData.result) {
    hitData.position = rayCastHit.point;
    hitData.direction = rayCastHit.normal;
    hitData.distance = glm::length(rayCastHit.point - origin);
    hitData.gameObject = rayCastHit.gameObject();
  }
  input.hitData = hitData;
}

bool Enemy::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (IsDead()) return false;
  if (!characterData->godMode) characterData->health -= aProjectileData.damage;
  if (characterData->health <= 0.0f) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  PlayHitReaction();
  return false;
}

void Enemy::PlayHitReaction() {
  Animator* body = animator.get();
  if (body == nullptr || !body->enabled() || !body->gameObject().activeInHierarchy()) return;
  for (int n = 1; n <= kReactions; ++n) body->SetBool(Numbered("Hit", n), false);
  body->SetBool(Numbered("Hit", Random::Range(1, kReactions + 1)), true);
}

void Enemy::Kill(const ProjectileData& aProjectileData, const HitData&) {
  if (IsDead()) return;
  characterData->playerDead = true;
  RemoveLivingParts();
  if (aProjectileData.strength * aProjectileData.lifePercentage < kStrongKill) {
    PlayDeath();
  } else {
    ThrowBody(aProjectileData);
  }
  const glm::vec3 position = gameObject().transform().position();
  SpawnerManager::Get().AddSpawners(position, characterData->spawners);
  PickUpManager::Get().AddPickUps(position, characterData->pickUps);
  World::Current().Destroy(&gameObject(), kRemoveAfterDeath);
  MissionManager::Get().ProcessTarget(type, characterData->score);
}

void Enemy::PlayDeath() {
  Animator* body = animator.get();
  if (body == nullptr) return;
  const std::string death = Numbered("Death", Random::Range(1, kReactions + 1));
  body->SetBool(death, true);
  body->Play(death);
}

void Enemy::ThrowBody(const ProjectileData& aProjectileData) {
  if (Animator* body = animator.get()) World::Current().Destroy(body);
  Transform& transform = gameObject().transform();
  const glm::vec3 own = transform.position();
  const glm::vec3 facing(aProjectileData.position.x, own.y, aProjectileData.position.z);
  const glm::vec3 offset = facing - own;
  if (glm::dot(offset, offset) > 1e-8f) transform.LookAt(facing);

  GameObject* bodyObject = gameObject().child(kBodyChild);
  if (bodyObject == nullptr) return;
  // The box stands on the hips, so the body lands instead of falling through.
  auto* box = bodyObject->AddComponent<BoxCollider>();
  box->SetSize(kBodyBoxSize);
  box->SetCenter(glm::vec3(0.0f, kBodyBoxAboveHips, 0.0f));
  auto* rigidbody = bodyObject->AddComponent<Rigidbody>();
  rigidbody->SetDrag(kBodyDrag);
  rigidbody->SetAngularDrag(kBodyAngularDrag);
  ImpactManager::Get().ImpactForce(*rigidbody, aProjectileData.direction, aProjectileData.strength);
}

}  // namespace gorvak
