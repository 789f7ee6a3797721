/*
 * Runs a scripted boss from set-up to death. InitializeSpecific needs the record, capsule and
 * animator that Character::Initialize has already set, and builds on them the script data, a
 * controller and the first weapon. Each frame Update passes the controller's jump, axes and fire
 * button on to the motor, animator and weapon. Damage stays without effect until bossData->active
 * is set from outside, then leads to PlayHitReaction or Kill. Kill sets playerDead first, and that
 * flag closes Update, Damage and a second Kill.
 */
#include "characters/Boss.h"

#include <stdexcept>
#include <string>

#include "audio/AudioManager.h"
#include "characters/CharacterBossInput.h"
#include "characters/CharacterDeath.h"
#include "characters/Enemy.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "data/SceneExtensions.h"
#include "data/ServiceSlot.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponFactory.h"

namespace gorvak {

namespace {

std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

// Zelka reacts in four ways; the other bosses in one.
constexpr int kUpperBodyLayer = 1;

bool HasFourReactions(const std::string& aPrefab) { return aPrefab == "EnemyZelka"; }

}  // namespace

Boss::Boss() = default;

Boss::~Boss() = default;

CharacterBossInput* Boss::bossInput() const { return dynamic_cast<CharacterBossInput*>(controller.get()); }

void Boss::InitializeSpecific() {
  allowInput = true;
  characterData->AI = true;
  bossData = std::make_shared<CharacterBossData>();
  bossData->prefab = characterData->prefab;
  if (CharacterController* capsule = characterController.get()) {
    capsule->SetCenter(Enemy::kEnemyCapsuleCenter);
    capsule->SetSlopeLimit(Enemy::kEnemyCapsuleSlopeLimit);
    capsule->SetRadius(Enemy::kEnemyCapsuleRadius);
    capsule->SetHeight(Enemy::kEnemyCapsuleHeight);
  }
  // The motor's jumping stays on: a boss jumps onto its stage.
  GameObjectExtensions::SetLayerRecursively(gameObject(), GameLayers::kEnemies);
  targetLocation = spawnData.position;
  AddTauntSound();

  auto* input = gameObject().AddComponent<CharacterBossInput>();
  controller = input;
  // Throws when the level has no script for the boss: the manager removes it.
  input->Initialize();
  // Off only until the first unpaused frame: allowInput is already true, so FollowPauseAndInput
  // switches it on there.
  input->SetEnabled(false);

  currentWeapon = characterData->weapon;
  TakeWeapon();
  // Equal names tell Update that the right weapon is in hand; otherwise the first frame would
  // build it a second time.
  previousWeapon = currentWeapon;
  // Set last, so a throw from the script or the weapon above never leaves a half-built boss here
  // for CurrentBoss to find.
  CharacterManager::Get().liveBoss = this;
}

// For "EnemyZelka" the clip is "Audio/SFX/Characters/Enemies/EnemyZelkaTaunt_SFX". A boss without
// a clip keeps tauntSound empty, so users of it must check, as Kill does.
void Boss::AddTauntSound() {
  const AudioClipPtr clip = AudioClips::Load("Audio/SFX/Characters/Enemies/" + characterData->prefab + "Taunt_SFX");
  if (!clip) return;
  auto* source = gameObject().AddComponent<AudioSource>();
  source->clip = clip;
  source->playOnAwake = false;
  source->loop = false;
  source->spatialBlend = 1.0f;
  source->rolloffMode = AudioRolloffMode::Linear;
  source->minDistance = 5.0f;
  source->maxDistance = 50.0f;
  source->SetEnabled(false);
  bossData->tauntSound = source;
}

// The class is EnemyWeapon for every weapon name; the name itself travels in the record, so the
// record must be written before Initialize gets it. The member is filled only once Initialize has
// returned.
void Boss::TakeWeapon() {
  characterData->weapon = currentWeapon;
  std::unique_ptr<Weapon> held = WeaponFactory::Create("EnemyWeapon");
  if (!held) throw std::runtime_error("no weapon class EnemyWeapon");
  held->Initialize(characterData, &gameObject(), animator.get());
  weapon = std::move(held);
}

void Boss::Update() {
  if (IsDead() || !FollowPauseAndInput()) return;
  CharacterInputController* input = controller.get();

  // Changing currentWeapon is all it takes to swap weapons: the next unpaused frame destroys the
  // old one, then builds the new one.
  if (currentWeapon != previousWeapon) {
    if (weapon) weapon->Destroy();
    weapon.reset();
    previousWeapon = currentWeapon;
    TakeWeapon();
  }
  if (input == nullptr) return;
  if (CharacterMotor* motor = characterMotor.get()) motor->inputJump = input->jump;
  if (Animator* body = animator.get()) {
    body->SetFloat("Horizontal", input->horAxis);
    body->SetFloat("Vertical", input->verAxis);
  }
  // Aim has to come before the weapon's update, because it fills the hitData passed there.
  if (input->primaryFire) Aim();
  // Without a fresh aim the weapon stops at once: a burst ends with the attack.
  if (weapon) weapon->Update(input->primaryFire, input->primaryFire ? &hitData : nullptr);
}

// The ray and the measured distance both start at the muzzle, or at the boss's own position when
// it holds no weapon. AimFrom needs a controller, which Update has checked by now.
void Boss::Aim() {
  const glm::vec3 origin = weapon ? weapon->bulletOrigin() : gameObject().transform().position();
  AimFrom(origin, origin, Enemy::kAimDistance);
}

bool Boss::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (IsDead() || !bossData || !bossData->active) return false;
  // Counted for each hit on a waking, living boss, even when godMode keeps the health unchanged.
  ++bossData->amountOfHitsTaken;
  if (!characterData->godMode) characterData->health -= aProjectileData.damage;
  // Exactly zero is death: health 5 minus damage 5 kills, while damage 4 leaves 1 and only brings
  // a reaction.
  if (characterData->health <= 0.0f) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  PlayHitReaction();
  return false;
}

// Sound and animation share one number so that they match: 3 gives "EnemyHit3" and "Hit3". The
// upper end of the draw is exclusive, hence the + 1 that lets reaction 4 come up.
void Boss::PlayHitReaction() {
  const int n = HasFourReactions(characterData->prefab) ? Random::Range(1, kReactions + 1) : 1;
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
    audio->PlaySFX3D(Numbered("Characters/Enemies/EnemyHit", n), &gameObject());
  }
  // The other hit bools are left as they are: the clips clear their own.
  if (Animator* body = animator.get()) body->SetBool(Numbered("Hit", n), true);
}

void Boss::Kill(const ProjectileData& aProjectileData, const HitData&) {
  if (IsDead()) return;
  characterData->playerDead = true;
  if (bossData && bossData->tauntSound) bossData->tauntSound->Stop();
  // This adds the event catcher before the death clip starts. The parts go only at the end of the
  // frame, so this object can still be used below.
  RemoveLivingParts();
  // Strength is scaled by lifePercentage first: strength 10 at 0.5 counts as 5. A product equal to
  // kStrongKill already throws the body.
  if (aProjectileData.strength * aProjectileData.lifePercentage < Enemy::kStrongKill) {
    PlayDeath();
  } else {
    ThrowBody(*this, aProjectileData);
  }
  LeaveBehind(*this, kRemoveAfterDeath);
}

void Boss::PlayDeath() {
  Animator* body = animator.get();
  if (body == nullptr) return;
  // Played by name, with no bool: a death is final. The arms let the weapon
  // go, so the body falls whole.
  body->Play(Numbered("Death", Random::Range(1, kReactions + 1)));
  body->Play("Empty", kUpperBodyLayer);
}

}  // namespace gorvak
