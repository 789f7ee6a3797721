/*
 * Sets up an enemy, steps it frame by frame and carries it from the first hit to its removal.
 * InitializeSpecific makes the controller and the weapon. Update then copies the controller's axes
 * to the animator, aims from the spine while the trigger is held and steps the weapon with the aim
 * kept in hitData. Damage either plays a reaction or passes the shot to Kill, which weighs the
 * shot to choose between an animated death and a thrown body.
 */
#include "characters/Enemy.h"

#include <stdexcept>
#include <string>

#include "characters/CharacterDeath.h"
#include "characters/CharacterEnemyInput.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponFactory.h"

namespace gorvak {

namespace {

// The "Hit" and "Death" animator names are both numbered 1 to this, so raising it needs new
// animations of both sorts.
constexpr int kReactions = 4;

std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

Enemy::Enemy() = default;

Enemy::~Enemy() = default;

// Null both without a controller and with one of another class.
CharacterEnemyInput* Enemy::enemyInput() const { return dynamic_cast<CharacterEnemyInput*>(controller.get()); }

void Enemy::InitializeSpecific() {
  allowInput = true;
  characterData->AI = true;
  SetUpCapsuleAndMotor();
  GameObjectExtensions::SetLayerRecursively(gameObject(), GameLayers::kEnemies);

  if (const GameObject* spawner = spawnData.gameObject.get()) {
    // It appears at the spawner object but keeps spawnData.position as its goal, so it walks from
    // one to the other.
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
  TakeWeapon();
  // Equal from the start, so the first Update does not make the weapon a second time.
  previousWeapon = currentWeapon;
}

void Enemy::TakeWeapon() {
  // The entry name must be in characterData before Initialize gets that data; the weapon class
  // stays the same for whatever entry is named.
  characterData->weapon = currentWeapon;
  std::unique_ptr<Weapon> held = WeaponFactory::Create("EnemyWeapon");
  if (!held) throw std::runtime_error("no weapon class EnemyWeapon");
  held->Initialize(characterData, &gameObject(), animator.get());
  weapon = std::move(held);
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
  if (IsDead() || !FollowPauseAndInput()) return;
  CharacterInputController* input = controller.get();

  // Writing a new name to currentWeapon is enough to rearm the enemy: the next step that gets past
  // the pause and input test swaps the weapon here.
  if (currentWeapon != previousWeapon) {
    if (weapon) weapon->Destroy();
    weapon.reset();
    previousWeapon = currentWeapon;
    TakeWeapon();
  }

  if (Animator* body = animator.get(); body != nullptr && input != nullptr) {
    body->SetFloat("Horizontal", input->horAxis);
    body->SetFloat("Vertical", input->verAxis);
  }
  if (input != nullptr && input->primaryFire) Aim();
  // Every frame, fire or not: the weapon keeps its cadence and bursts, and
  // while the trigger is released it keeps the last aim.
  if (weapon && input != nullptr) weapon->Update(input->primaryFire, &hitData);
}

void Enemy::Aim() {
  const glm::vec3 origin = spine ? spine->transform().position() : gameObject().transform().position();
  AimFrom(origin, weapon ? weapon->bulletOrigin() : origin, kAimDistance);
}

bool Enemy::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (IsDead()) return false;
  // With godMode the health stays as it is, but the hit reaction below still plays.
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
  // Clears the four flags first, so that one reaction at a time is set.
  for (int n = 1; n <= kReactions; ++n) body->SetBool(Numbered("Hit", n), false);
  body->SetBool(Numbered("Hit", Random::Range(1, kReactions + 1)), true);
}

void Enemy::Kill(const ProjectileData& aProjectileData, const HitData&) {
  if (IsDead()) return;
  characterData->playerDead = true;
  RemoveLivingParts();
  // A strength of 2 with 0.4 of its life left gives 0.8 and an animated death; with 0.5 left it
  // gives 1.0 and the body is thrown.
  if (aProjectileData.strength * aProjectileData.lifePercentage < kStrongKill) {
    PlayDeath();
  } else {
    ThrowBody(*this, aProjectileData);
  }
  LeaveBehind(*this, kRemoveAfterDeath);
}

void Enemy::PlayDeath() {
  Animator* body = animator.get();
  if (body == nullptr) return;
  // Drawn once, because the flag and the state played must carry the same number.
  const std::string death = Numbered("Death", Random::Range(1, kReactions + 1));
  body->SetBool(death, true);
  body->Play(death);
}

}  // namespace gorvak
