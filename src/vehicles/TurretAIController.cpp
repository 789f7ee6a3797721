/*
 * Runs a gun turret by itself as a small state machine, one state per frame. IDLE waits for range,
 * AIM turns the head and tilts the gun, FIRE lets off one shot and goes back to AIM, and after the
 * last pair COOLDOWN swings the head home before IDLE. The reload lives in the turret's record,
 * while the burst and the rest are counted here.
 */
#include "vehicles/TurretAIController.h"

#include <algorithm>
#include <stdexcept>

#include "data/Data.h"
#include "missions/TargetManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "vehicles/ArmourGuns.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr const char* kGunSound = "Weapons/M4Fire";
const glm::vec3 kChest(0.0f, 1.0f, 0.0f);

constexpr std::string_view kStateNames[] = {"INACTIVE", "IDLE", "AIM", "FIRE", "COOLDOWN"};

}  // namespace

// These values stand only until Initialize asks BurstPairs and RestSeconds, whose overrides in a
// derived class cannot be reached from a base constructor.
TurretAIController::TurretAIController() {
  cooldown = 3;
  cooldownTimer = 1.0f;
}

void TurretAIController::Initialize() {
  turret_ = gameObject().GetComponent<Turret>();
  if (!turret_ || !turret_->turretData) throw std::runtime_error("no turret to drive");
  cooldown = BurstPairs();
  cooldownTimer = RestSeconds();
}

// The state's number is the index, so kStateNames must keep the order of State.
std::string TurretAIController::StateName() const { return std::string(kStateNames[static_cast<std::size_t>(state)]); }

void TurretAIController::Update() {
  if (!turret_ || !BeginFrame()) return;
  // The reload runs down in each state, resting included, and goes on below zero until Fire sets
  // it again.
  data().currentRof -= deltaTime;
  switch (state) {
    case State::INACTIVE: break;
    case State::IDLE:
      if (targetData.distance <= data().idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      Aim();
      // Checked after Aim, so a target out of range cancels a FIRE chosen in this same frame. The
      // burst is not refilled: cooldown and currentBarrel carry on where they stopped.
      if (targetData.distance > data().idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE: Fire(); break;
    case State::COOLDOWN: Rest(); break;
  }
}

glm::vec3 TurretAIController::AimPoint() const { return targetData.position + kChest; }

void TurretAIController::Aim() {
  const float share = data().aimSpeed * deltaTime;
  Transform& head = data().turret->transform();
  const glm::quat goal = ArmourGuns::AimHead(head, targetData.position, share);
  ArmourGuns::TiltGun(data().barrel->transform(), head, AimPoint(), share);
  // Only the head's angle is judged, not the gun's tilt. The reload must be below zero, so at
  // exactly 0 the turret still waits.
  if (ArmourGuns::OnTarget(goal, head, data().aimToFireAngle, data().aimingSound) && data().currentRof < 0.0f) {
    state = State::FIRE;
  }
}

// A burst is pairs of shots: the first gun, then the second, which counts
// the pair.
void TurretAIController::Fire() {
  // Each shot starts a full reload, also between the two guns of a pair. With cooldown at 3, six
  // shots follow: currentBarrel goes -1, 1, -1 for each pair, the second shot takes cooldown to 2,
  // 1 and then 0, and 0 ends the burst.
  data().currentRof = data().rof;
  const bool first = currentBarrel == -1;
  currentBarrel = -currentBarrel;
  if (first) {
    Shoot(*data().muzzlePoint1, data().muzzleFlash1.get());
    state = State::AIM;
    return;
  }
  Shoot(*data().muzzlePoint2, data().muzzleFlash2.get());
  --cooldown;
  if (cooldown < 1) {
    ArmourGuns::SetLoop(data().aimingSound, true);
    state = State::COOLDOWN;
  } else {
    state = State::AIM;
  }
}

void TurretAIController::Rest() {
  cooldownTimer -= deltaTime;
  ArmourGuns::SwingHome(data().turret->transform(), data().aimSpeed * deltaTime, data().aimingSound);
  if (cooldownTimer <= 0.0f) {
    cooldown = BurstPairs();
    cooldownTimer = RestSeconds();
    state = State::IDLE;
  }
}

void TurretAIController::Shoot(GameObject& anAnchor, GameObject* aFlash) {
  ArmourGuns::ShotSound(kGunSound, data().barrel.get(), turret_->key);
  // The shot starts at the anchor but flies along the mount's forward, so both guns fire in
  // parallel.
  ProjectileManager::Get().AddProjectile(data().projectile, anAnchor.transform().position(),
                                         data().barrel->transform().forward(), HitData{}, nullptr, nullptr);
  ArmourGuns::PlayFlash(aFlash);
}

}  // namespace gorvak
