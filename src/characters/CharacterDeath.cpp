/*
 * Carries out the parts of a kill that enemies and bosses share: pushing the body away with
 * physics, and starting the spawners, pickups, delayed removal and scoring. Both functions work on
 * the Character they are given and keep no state of their own.
 */
#include "characters/CharacterDeath.h"

#include "characters/Character.h"
#include "characters/Enemy.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/ImpactManager.h"

namespace gorvak {

namespace {

// Counted from 0, so this is the second child; the body must keep that place under the character.
constexpr std::size_t kBodyChild = 1;

}  // namespace

void ThrowBody(Character& character, const ProjectileData& aProjectileData) {
  if (Animator* body = character.animator.get()) World::Current().Destroy(body);
  Transform& transform = character.transform();
  const glm::vec3 own = transform.position();
  const glm::vec3 facing(aProjectileData.position.x, own.y, aProjectileData.position.z);
  const glm::vec3 offset = facing - own;
  // A shot from straight above or below gives no level direction, so the character keeps its
  // facing.
  if (glm::dot(offset, offset) > 1e-8f) transform.LookAt(facing);

  GameObject* bodyObject = character.gameObject().child(kBodyChild);
  if (bodyObject == nullptr) return;
  // The box stands on the hips, so the body lands instead of falling through.
  auto* box = bodyObject->AddComponent<BoxCollider>();
  box->SetSize(Enemy::kBodyBoxSize);
  box->SetCenter(glm::vec3(0.0f, Enemy::kBodyBoxAboveHips, 0.0f));
  auto* rigidbody = bodyObject->AddComponent<Rigidbody>();
  rigidbody->SetDrag(Enemy::kBodyDrag);
  rigidbody->SetAngularDrag(Enemy::kBodyAngularDrag);
  // Comes last, so that the push acts on a body that already has its box and drag.
  ImpactManager::Get().ImpactForce(*rigidbody, aProjectileData.direction, aProjectileData.strength);
}

void LeaveBehind(Character& character, float removeAfter) {
  const glm::vec3 position = character.transform().position();
  SpawnerManager::Get().AddSpawners(position, character.characterData->spawners);
  PickUpManager::Get().AddPickUps(position, character.characterData->pickUps);
  World::Current().Destroy(&character.gameObject(), removeAfter);
  MissionManager::Get().ProcessTarget(character.type, character.characterData->score);
}

}  // namespace gorvak
