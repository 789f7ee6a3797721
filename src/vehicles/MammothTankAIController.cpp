/*
 * Fights as a stationary heavy tank: it aims, fires its cannon, then its grenade tubes, then
 * rests. Aim picks the weapon from the pairs left in cooldown, the firing states each loose one
 * shot and return to AIM, and the last grenade leads to COOLDOWN, which refills the count. Both
 * weapons share currentWeaponSide, so the turn carries over from one to the other.
 */
#include "vehicles/MammothTankAIController.h"

#include <stdexcept>

#include "data/Data.h"
#include "missions/TargetManager.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

// Indexed by the value of State, so the order must match the enum.
constexpr std::string_view kStateNames[] = {"INACTIVE", "IDLE", "AIM", "FIRE1", "FIRE2", "COOLDOWN"};
constexpr int kSalvo = 6;
constexpr int kLauncherFrom = 3;  // pairs left when the tubes take over
constexpr float kMammothRest = 5.0f;
constexpr float kTubeLift = 60.0f;  // degrees the tubes point above the guns
constexpr int kMammothFlashParticles = 20;

}  // namespace

void MammothTankAIController::Initialize() {
  tank_ = gameObject().GetComponent<MammothTank>();
  if (!tank_ || !tank_->mammothTankData) throw std::runtime_error("no heavy tank to drive");
}

std::string MammothTankAIController::StateName() const {
  return std::string(kStateNames[static_cast<std::size_t>(state)]);
}

void MammothTankAIController::Update() {
  if (!tank_ || !BeginFrame()) return;
  data().currentRof -= deltaTime;
  data().currentRof2 -= deltaTime;
  switch (state) {
    case State::INACTIVE: break;
    case State::IDLE:
      if (targetData.distance <= data().idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      // A target nearer than 15 is not aimed at: IDLE may send the tank back to AIM, but it drops
      // out here again before turning.
      if (targetData.distance < kTooClose) {
        state = State::IDLE;
        break;
      }
      Aim();
      // Tested after Aim, so a target out of range cancels a shot chosen in the same frame.
      if (targetData.distance > data().idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE1: FireCannon(); break;
    case State::FIRE2: FireLauncher(); break;
    case State::COOLDOWN: CoolDown(); break;
  }
}

void MammothTankAIController::Aim() {
  const float share = data().aimSpeed * deltaTime;
  Transform& turret = data().turret->transform();
  const glm::quat goal = ArmourGuns::AimHead(turret, targetData.position, share);
  ArmourGuns::TiltGun(data().barrel->transform(), turret, targetData.position, share);
  ArmourGuns::TiltGun(data().launcher->transform(), turret, targetData.position, share, kTubeLift);
  if (!ArmourGuns::OnTarget(goal, turret, data().aimToFireAngle, data().aimingSound)) return;
  // Counts of 6, 5 and 4 go to the cannon, and 3, 2 and 1 to the tubes. Each weapon waits for its
  // own reload.
  if (cooldown > kLauncherFrom) {
    if (data().currentRof < 0.0f) state = State::FIRE1;
  } else if (cooldown >= 1 && data().currentRof2 < 0.0f) {
    state = State::FIRE2;
  }
}

// The side turns before each shot; the second gun's shot counts the pair.
void MammothTankAIController::FireCannon() {
  // The side starts at -1, so the very first shot turns it to 1, leaves the second gun and takes
  // cooldown from 6 to 5. The first salvo thus has five cannon shots; later ones start with the
  // first gun and have six.
  currentWeaponSide = -currentWeaponSide;
  data().currentRof = data().rof;
  if (currentWeaponSide == -1) {
    Fire1(*data().muzzlePoints[0], data().muzzleFlash1.get());
  } else {
    Fire1(*data().muzzlePoints[1], data().muzzleFlash2.get());
    --cooldown;
  }
  state = State::AIM;
}

void MammothTankAIController::FireLauncher() {
  currentWeaponSide = -currentWeaponSide;
  data().currentRof2 = data().rof2;
  GameObject* target = targetData.gameObject.get();
  if (currentWeaponSide == -1) {
    Fire2(*data().muzzlePoints[2], data().muzzleFlash3.get(), target);
    state = State::AIM;
    return;
  }
  Fire2(*data().muzzlePoints[3], data().muzzleFlash4.get(), target);
  // Only the second tube's shot gets here, so the salvo ends on a full pair.
  if (--cooldown > 0) {
    state = State::AIM;
  } else {
    ArmourGuns::SetLoop(data().aimingSound, true);
    state = State::COOLDOWN;
  }
}

void MammothTankAIController::CoolDown() {
  cooldownTimer -= deltaTime;
  // The turret swings for as long as the rest lasts; the timer alone ends it, wherever the turret
  // has got to.
  ArmourGuns::SwingHome(data().turret->transform(), data().aimSpeed * deltaTime, data().aimingSound);
  if (cooldownTimer <= 0.0f) {
    cooldownTimer = kMammothRest;
    cooldown = kSalvo;
    state = State::IDLE;
  }
}

void MammothTankAIController::Fire1(GameObject& anAnchor, GameObject* aFlash) {
  ArmourGuns::ShotSound(data().sound, data().barrel.get(), tank_->key);
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, nullptr);
  ArmourGuns::EmitFlash(aFlash, kMammothFlashParticles);
}

// The grenade is a shell lobbed at the target, as the player's launcher
// lobs at its mark.
void MammothTankAIController::Fire2(GameObject& anAnchor, GameObject* aFlash, GameObject* aTarget) {
  ArmourGuns::ShotSound(data().sound2, data().launcher.get(), tank_->key);
  // The grenade starts at the tube's anchor but takes the cannon's direction, not that of the
  // raised tubes; unlike the cannon's shot it is also given a target and this object.
  ProjectileManager::Get().AddProjectile(kGrenade, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, aTarget, &gameObject());
  ArmourGuns::EmitFlash(aFlash, kMammothFlashParticles);
}

}  // namespace gorvak
