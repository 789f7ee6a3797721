/*
 * Runs the Apache's AI as a state machine, one state a frame. After lift-off it goes from IDLE to
 * AIM when the target is in range, then between AIM and FIRE for a burst and on to COOLDOWN. After
 * two bursts AIM leads to FIRE2 instead, and the second pair of rockets leads to MOVING, which
 * flies to another point and starts the round again. Each state's step tells Update whether the
 * hover wobble may also move the aircraft in that frame.
 */
#include "vehicles/ApacheAIController.h"

#include <algorithm>

#include "data/Data.h"
#include "missions/TargetManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/AircraftAI.h"
#include "vehicles/AircraftFittings.h"
#include "vehicles/Apache.h"

namespace gorvak {

namespace {

// The rotor spins up by 0.1 a frame to 20 (degrees a frame).
constexpr AircraftAI::RotorSpinUp kSpinUp{0.1f, 20.0f};
// Shots in a burst: cooldown counts them down from 5, and the fifth brings it to 0 and ends the
// burst.
constexpr int kBurst = 5;
constexpr int kBurstsBeforeRockets = 2;
constexpr float kApacheRest = 1.0f;
// The gun aims a little above the target, the rockets below it.
const glm::vec3 kGunAimOffset(0.0f, 0.5f, 0.0f);
const glm::vec3 kRocketAimOffset(0.0f, -1.0f, 0.0f);
// The hover wobble: a quarter second each way, a quarter metre off the height.
constexpr float kWobbleRate = 4.0f;
constexpr float kWobbleLeg = 0.25f;

}  // namespace

void ApacheAIController::Initialize() {
  apache_ = gameObject().GetComponent<Apache>();
  Apache* apache = apache_.get();
  // Without an Apache on the object the handle stays empty and Update returns at once.
  if (!apache) return;
  AircraftAI::HoldForHover(apache->apacheData.rigidBody.get());
  apache->SetRotorSoundOn(true);
}

std::string ApacheAIController::StateName() const { return std::string(EnumName(state)); }

glm::vec3 ApacheAIController::OwnPosition() const { return transform().position(); }

void ApacheAIController::Update() {
  Apache* apache = apache_.get();
  if (!apache || Data::Get().pause) return;
  targetData = TargetManager::GetTargetData(gameObject());
  // Without a target nothing below runs: lift-off, timers and wobble all stand still until there
  // is one.
  if (!targetData.target) return;
  deltaTime = Time::deltaTime();
  ApacheData& data = apache->apacheData;
  data.currentRof -= deltaTime;
  data.currentRof2 -= deltaTime;
  bool wobble = true;
  switch (state) {
    case State::LIFTOFF: wobble = LiftOff(*apache); break;
    case State::IDLE:
      if (targetData.distance <= data.idleToAimRange) state = State::AIM;
      break;
    case State::AIM:
      Aim(*apache);
      // Checked after Aim, so a target out of range sends the state back to IDLE even if Aim has
      // just chosen to fire.
      if (targetData.distance > data.idleToAimRange) state = State::IDLE;
      break;
    case State::FIRE: wobble = FireGun(*apache); break;
    case State::FIRE2: wobble = FireRockets(*apache); break;
    case State::COOLDOWN: wobble = Cooldown(); break;
    case State::MOVING: wobble = Move(*apache); break;
    case State::INACTIVE: break;
  }
  if (wobble) Wobble(*apache);
}

bool ApacheAIController::LiftOff(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  if (!AircraftAI::LiftOff(gameObject(), data.rigidBody.get(), data.rotorSpeed, data.baseHeight, kSpinUp, deltaTime)) {
    // No wobble during lift-off: baseHeight lies up to 25 m above the aircraft, and Wobble would
    // pull it there ahead of the climb.
    return false;
  }
  // Taken once, at hover height, so the later moves circle this place and do not drift with the
  // aircraft.
  SetPositions();
  state = State::IDLE;
  return false;
}

bool ApacheAIController::FireGun(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  // Points the gun straight at the target for this shot, past the elevation limits that
  // TurnTowards keeps.
  if (GameObject* gun = data.gun.get()) gun->transform().LookAt(targetData.position + kGunAimOffset);
  anApache.Fire1();
  --cooldown;
  data.currentRof = data.rof;
  if (cooldown < 1) {
    ++fired;
    state = State::COOLDOWN;
    return false;
  }
  state = State::AIM;
  return true;
}

bool ApacheAIController::FireRockets(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  if (GameObject* gun = data.gun.get()) gun->transform().LookAt(targetData.position + kRocketAimOffset);
  // The next Update takes the frame time off and makes this negative, so the following salvo waits
  // only for the aim.
  data.currentRof2 = 0.0f;
  // Flips between 1 and -1. At 1 the first two flashes fire and the state returns to AIM; at -1
  // the other two fire and the aircraft moves off.
  currentLauncher = -currentLauncher;
  const auto fire = [&](const Handle<GameObject>& flash) {
    if (GameObject* launcher = flash.get()) anApache.Fire2(*launcher, true);
  };
  if (currentLauncher == 1) {
    fire(data.muzzleFlash1);
    fire(data.muzzleFlash2);
    state = State::AIM;
    return true;
  }
  fire(data.muzzleFlash3);
  fire(data.muzzleFlash4);
  ++fired;
  // Makes Move pick a new point first. The start is stored here because FlyLeg needs it unchanged
  // for the whole leg.
  clearPath = false;
  startPosition = OwnPosition();
  state = State::MOVING;
  return false;
}

bool ApacheAIController::Cooldown() {
  cooldownTimer -= deltaTime;
  if (cooldownTimer <= 0.0f) {
    // The burst is refilled but fired is kept, so the second burst still leads on to the rockets.
    cooldown = kBurst;
    cooldownTimer = kApacheRest;
    state = State::IDLE;
  }
  return true;
}

bool ApacheAIController::Move(Apache& anApache) {
  // One point is tried a frame; while none is clear the aircraft hovers on. Once a leg has begun
  // the way is not checked again.
  if (!clearPath) CalculateNewPosition();
  if (!clearPath) return true;
  const bool arrived =
      AircraftAI::FlyLeg(gameObject(), anApache.apacheData.rigidBody.get(), startPosition,
                         movingPositions[static_cast<std::size_t>(currentPosition)], movementTimer, deltaTime);
  // Keeps the hull and gun on the target in flight; Aim changes the state only from AIM, so it
  // cannot break off the leg.
  Aim(anApache);
  if (arrived) {
    movementTimer = 0.0f;
    cooldownTimer = kApacheRest;
    // Clearing the count of bursts puts the gun before the rockets again in the next round.
    fired = 0;
    cooldown = kBurst;
    state = State::IDLE;
  }
  return true;
}

void ApacheAIController::Wobble(Apache& anApache) {
  upAndDownTimer += deltaTime * kWobbleRate;
  const glm::vec3 own = OwnPosition();
  // Only the height is pulled, to the lift-off height plus or minus the offset; x and z stay where
  // the leg has put them.
  const glm::vec3 level(own.x, anApache.apacheData.baseHeight + upAndDownMovement, own.z);
  AircraftFittings::PlaceAt(gameObject(), anApache.apacheData.rigidBody.get(), Lerp(own, level, upAndDownTimer));
  // The timer is also the blend factor above, so the pull grows until the flip. At 60 frames a
  // second it gains about 0.067 a frame and passes 0.25 on the fourth.
  if (upAndDownTimer >= kWobbleLeg) {
    upAndDownTimer = 0.0f;
    upAndDownMovement = -upAndDownMovement;
  }
}

void ApacheAIController::Aim(Apache& anApache) {
  ApacheData& data = anApache.apacheData;
  GameObject* body = data.body.get();
  GameObject* gun = data.gun.get();
  if (!body || !gun) return;
  Transform& hull = body->transform();
  const AircraftAI::AimGoals goals =
      AircraftAI::TurnTowards(hull, gun->transform(), targetData.position, data.aimSpeed * deltaTime);

  // The attack helicopter turns its whole body onto the target.
  if (AircraftAI::AngleBetween(goals.hull, hull.rotation()) >= data.aimToFireAngle || state != State::AIM) return;
  // Aimed frames count the gun's reload down twice.
  data.currentRof -= deltaTime;
  // With Update's own subtraction, a reload of 1 second is over after about half a second of
  // steady aim. Fewer than two bursts choose the gun, otherwise the rockets.
  if (fired < kBurstsBeforeRockets) {
    if (data.currentRof < 0.0f) state = State::FIRE;
  } else if (data.currentRof2 < 0.0f) {
    state = State::FIRE2;
  }
}

void ApacheAIController::SetPositions() { movingPositions = AircraftAI::MovingPositions(OwnPosition()); }

void ApacheAIController::CalculateNewPosition() {
  // Wraps round the five points, so 4 is followed by 0, the hover centre. A blocked point is
  // passed over and comes up again on the next round.
  currentPosition = (currentPosition + 1) % static_cast<int>(movingPositions.size());
  clearPath =
      AircraftAI::PathIsClear(gameObject(), OwnPosition(), movingPositions[static_cast<std::size_t>(currentPosition)]);
}

}  // namespace gorvak
