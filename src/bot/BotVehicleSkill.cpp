/*
 * Runs a bot in a vehicle as a state machine that turns one scene into one frame of controls. Out
 * of a vehicle, Step lets Board pick a ride and walk to it; inside one, Ride chooses a target and
 * hands over to Fly or Drive, which both shoot through AimAndFire. Low health sends a gunship
 * through Landing and a ground vehicle straight to Leaving, and the first Step back on foot puts
 * that ride among the abandoned ones. Cooldowns, boarding and stuck limits are running seconds, so
 * Step needs each frame's true time.
 */
#include "bot/BotVehicleSkill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bot/BotDriving.h"
#include "bot/BotFlying.h"
#include "bot/BotHeavyTargets.h"
#include "bot/BotViewAim.h"

namespace gorvak {

namespace {

// A gunship crosses the city above most of its roofs and fights from above
// its prey, climbing over whatever stands in its way.
constexpr float kCruiseHeight = 65.0f;
constexpr float kFightLift = 22.0f;
constexpr float kFightDistance = 32.0f;
constexpr float kLookAhead = 28.0f;
constexpr float kClimbStep = 15.0f;
// Not seeing its prey this long, a gunship moves round it.
constexpr float kUnseenSeconds = 2.5f;
constexpr float kOrbitStep = 55.0f;
// Beyond this across the ground it travels instead of fighting.
constexpr float kTravelDistance = 110.0f;
// A tank stops once its prey is in sight this near and shoots: its shells
// carry further than any gun that could answer.
constexpr float kTankFightDistance = 150.0f;
constexpr float kGunReach = 250.0f;
// A way's corner this close is passed.
constexpr float kCornerReach = 8.0f;
// A goal that moved this far asks for a new way.
constexpr float kRouteRenew = 15.0f;
// Pushing this slowly for 2.5 seconds on end starts a 1.5 second reverse. The fifth such stop in
// one ride ends it, so giving up takes at least 5 * 2.5 + 4 * 1.5 = 18.5 seconds.
constexpr float kStuckSpeed = 0.5f;
constexpr float kStuckSeconds = 2.5f;
constexpr float kReverseSeconds = 1.5f;
constexpr int kUnsticksBeforeLeaving = 4;
// Seconds to get into a ride before giving it up.
constexpr float kBoardingSeconds = 30.0f;
constexpr float kUsePause = 1.0f;
// Turning the view from a moving, lagging vehicle camera: a gentle hand.
constexpr BotViewAim::LookTuning kVehicleLook{0.15f, 6.0f, 0.2f};
// The sweep tops out at 8 / 0.3, about 27 degrees of error, against 6 / 0.15 = 40 degrees in a
// vehicle.
constexpr BotViewAim::LookTuning kFootLook{0.3f, 8.0f, 0.2f};
constexpr float kWalkAngle = 30.0f;

// Height is left out: from (0, 65, 0) to (30, 0, 40) is 50.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b.x - a.x, b.z - a.z)); }

bool Flies(const RiddenVehicle& ride) { return BotHeavyTargets::Flies(ride.key); }

const SightedVehicle* Find(const VehicleScene& scene, const Handle<GameObject>& object) {
  // An empty handle must not match an entry whose own object is empty. The pointer returned points
  // into the scene's list and is good only as long as that list.
  if (!object) return nullptr;
  for (const SightedVehicle& seen : scene.vehicles) {
    if (seen.object == object) return &seen;
  }
  return nullptr;
}

}  // namespace

BotVehicleSkill::BotVehicleSkill(std::string target, RouteFinder routes)
    : target_(std::move(target)), routes_(std::move(routes)) {}

std::optional<BotControls> BotVehicleSkill::Step(const VehicleScene& scene, float deltaTime) {
  useCooldown_ = std::max(0.0f, useCooldown_ - deltaTime);
  if (!scene.heroAlive && !scene.inVehicle) {
    phase_ = Phase::OnFoot;
    return std::nullopt;
  }
  if (scene.inVehicle && scene.ride) {
    // The hero may sit in another vehicle than the one picked; it is taken over here, so Abandon
    // records the one he really left.
    if (ride_ != scene.ride->object) ride_ = scene.ride->object;
    if (phase_ == Phase::OnFoot || phase_ == Phase::Boarding) phase_ = Phase::Riding;
    return Ride(scene, deltaTime);
  }
  if (phase_ == Phase::Riding || phase_ == Phase::Landing || phase_ == Phase::Leaving) {
    // Out, by choice or because the ride went up: on foot from here.
    Abandon();
  }
  return Board(scene, deltaTime);
}

// The target is kept, so the next ride goes on after the same one while it is in the scene and not
// wrecked.
void BotVehicleSkill::Abandon() {
  if (ride_) abandoned_.push_back(ride_);
  ride_ = {};
  phase_ = Phase::OnFoot;
  boardingSeconds_ = 0.0f;
  unsticks_ = 0;
  stuckSeconds_ = 0.0f;
  route_.clear();
}

bool BotVehicleSkill::Wants(const VehicleScene& scene) const {
  if (scene.inVehicle && scene.ride) return true;
  // Still true on the first frame out of the vehicle, so that Step gets to run Abandon and note
  // the ride as left.
  if (phase_ == Phase::Riding || phase_ == Phase::Landing || phase_ == Phase::Leaving) return true;
  if (!scene.heroAlive) return false;
  const SightedVehicle* ride = Find(scene, ride_);
  // A ride already picked is held to without a new check of distance; kRideReach counts only when
  // choosing.
  if (ride && !ride->wrecked && !ride->manned && !ride->ridden) return true;
  return RideChoice(scene).has_value();
}

std::optional<std::size_t> BotVehicleSkill::RideChoice(const VehicleScene& scene) const {
  // A copy, so that rides left earlier can be marked without touching the scene. It keeps the
  // scene's order, which lets Board use the index on scene.vehicles.
  std::vector<SightedVehicle> candidates(scene.vehicles.begin(), scene.vehicles.end());
  for (SightedVehicle& seen : candidates) {
    // A ride once left is not taken again.
    if (std::find(abandoned_.begin(), abandoned_.end(), seen.object) != abandoned_.end()) seen.wrecked = true;
  }
  return BotHeavyTargets::ChooseRide(target_, candidates, scene.hero, kRideReach);
}

std::optional<BotControls> BotVehicleSkill::Board(const VehicleScene& scene, float deltaTime) {
  const SightedVehicle* ride = Find(scene, ride_);
  if (!ride || ride->wrecked || ride->manned || ride->ridden) {
    ride_ = {};
    const auto chosen = RideChoice(scene);
    if (!chosen) {
      phase_ = Phase::OnFoot;
      return std::nullopt;
    }
    ride_ = scene.vehicles[*chosen].object;
    ride = &scene.vehicles[*chosen];
    boardingSeconds_ = 0.0f;
  }
  phase_ = Phase::Boarding;
  boardingSeconds_ += deltaTime;
  // The clock also runs while the bot waits beside the ride or has no view to steer by. Abandon
  // bars this ride, so the next call looks for another.
  if (boardingSeconds_ > kBoardingSeconds) {
    Abandon();
    return std::nullopt;
  }
  BotControls controls;
  if (scene.canEnter && scene.enterable == ride_) {
    // A press lasts one frame, and the pause is shared with getting out, so both ways are held to
    // one press a second.
    if (useCooldown_ <= 0.0f) {
      controls.use = true;
      useCooldown_ = kUsePause;
    }
    return controls;
  }
  // Straight at it, looking at it: the rides are parked in the open beside
  // where the mission starts.
  if (scene.view) {
    const BotViewAim::AimError error = BotViewAim::Error(*scene.view, ride->position);
    controls.look = BotViewAim::LookAxes({error.yaw, 0.0f}, kFootLook);
    // Facing the ride within 30 degrees it walks at full tilt; otherwise it creeps while turning,
    // so it does not run far off the line.
    controls.vertical = std::abs(error.yaw) < kWalkAngle ? 1.0f : 0.2f;
  }
  return controls;
}

const SightedVehicle* BotVehicleSkill::ChooseTarget(const VehicleScene& scene) {
  // Kept until wrecked or gone, even when another comes nearer, so the bot does not swing between
  // two targets.
  if (const SightedVehicle* kept = Find(scene, targeted_); kept && !kept->wrecked) return kept;
  const auto nearest = BotHeavyTargets::NearestTarget(target_, scene.vehicles, scene.hero);
  targeted_ = nearest ? scene.vehicles[*nearest].object : Handle<GameObject>();
  return nearest ? &scene.vehicles[*nearest] : nullptr;
}

BotControls BotVehicleSkill::Ride(const VehicleScene& scene, float deltaTime) {
  const RiddenVehicle& ride = *scene.ride;
  // Checked in Riding only, so a landing under way is not begun again and a vehicle being left
  // stays so.
  if (phase_ == Phase::Riding && ride.health <= kLeaveHealth) phase_ = Flies(ride) ? Phase::Landing : Phase::Leaving;
  if (phase_ == Phase::Landing) return Land(ride);
  if (phase_ == Phase::Leaving) {
    BotControls controls;
    if (useCooldown_ <= 0.0f) {
      controls.use = true;
      useCooldown_ = kUsePause;
    }
    return controls;
  }
  const Handle<GameObject> before = targeted_;
  const SightedVehicle* target = ChooseTarget(scene);
  if (target && targeted_ != before) {
    // A new target's orbit starts from the side the gunship is already on, rather than from the
    // last target's bearing.
    orbitBearing_ = BotFlying::BearingFrom(target->position, ride.position);
    unseenSeconds_ = 0.0f;
  }
  return Flies(ride) ? Fly(scene, ride, target, deltaTime) : Drive(scene, ride, target, deltaTime);
}

bool BotVehicleSkill::AimAndFire(const VehicleScene& scene, const SightedVehicle& target, BotControls& controls) const {
  if (!scene.view) return false;
  const ViewPose& view = *scene.view;
  const BotViewAim::AimError error = BotViewAim::Error(view, target.position);
  controls.look = BotViewAim::LookAxes(error, kVehicleLook);
  const float distance = glm::distance(view.position, target.position);
  // A body of radius 3 at distance 100 fills about 1.72 degrees, which allows 1.38; at 240 it
  // would allow only 0.57, so the floor of 0.8 applies.
  const float tolerance = std::max(0.8f, 0.8f * BotViewAim::AngularRadius(target.radius, distance));
  const bool fire = distance < kGunReach && BotViewAim::OnTarget(error, tolerance) &&
                    BotVehicleSight::InSight(view.position, target, ride_.get());
  controls.fire1 = fire;
  controls.fire2 = fire;
  return fire;
}

glm::vec3 BotVehicleSkill::FightPoint(const VehicleScene& scene, const RiddenVehicle& ride,
                                      const SightedVehicle& target, float deltaTime) {
  // Travelling, it keeps any height it has above 65: at 80 the goal is at 80, at 20 it is at 65.
  // The unseen clock stands still meanwhile.
  if (FlatDistance(ride.position, target.position) > kTravelDistance) {
    return {target.position.x, std::max(kCruiseHeight, ride.position.y), target.position.z};
  }
  const bool seen = scene.view && BotVehicleSight::InSight(scene.view->position, target, ride_.get());
  unseenSeconds_ = seen ? 0.0f : unseenSeconds_ + deltaTime;
  if (unseenSeconds_ > kUnseenSeconds) {
    unseenSeconds_ = 0.0f;
    orbitBearing_ += kOrbitStep;
  }
  return BotFlying::OrbitPoint(target.position, orbitBearing_, kFightDistance, target.position.y + kFightLift);
}

BotControls BotVehicleSkill::Fly(const VehicleScene& scene, const RiddenVehicle& ride, const SightedVehicle* target,
                                 float deltaTime) {
  const AirPose pose{ride.position, ride.forward, ride.velocity, 0.0f};
  glm::vec3 point(ride.position.x, std::max(kCruiseHeight, ride.position.y), ride.position.z);
  if (target) point = FightPoint(scene, ride, *target, deltaTime);
  // Over, not into, what stands in the way: climb on the spot until the way
  // ahead is clear.
  const glm::vec3 across(point.x - ride.position.x, 0.0f, point.z - ride.position.z);
  const float ahead = std::min(kLookAhead, glm::length(across));
  const float speed = glm::length(ride.velocity);
  // This probe follows the actual motion, which can differ from the way to the goal: at speed 10
  // it is 10 * 1.5 + 5 = 20 long.
  const bool headingIntoIt =
      speed > 2.0f && BotVehicleSight::Blocked(ride.position, ride.velocity, speed * 1.5f + 5.0f);
  if (headingIntoIt || (ahead > 1.0f && BotVehicleSight::Blocked(ride.position, across, ahead))) {
    // Taken from the present height each frame, so the goal stays 15 above the gunship until both
    // probes are clear.
    point = {ride.position.x, ride.position.y + kClimbStep, ride.position.z};
  }
  const FlightAxes axes = BotFlying::Fly(pose, point, {});
  BotControls controls;
  controls.horizontal = axes.horizontal;
  controls.vertical = axes.vertical;
  controls.jump = axes.up;
  controls.crouch = axes.down;
  if (target) AimAndFire(scene, *target, controls);
  // Sinking, the rockets stay: "Fire2" with "Crouch" fires nothing anyway.
  if (controls.crouch) controls.fire2 = false;
  return controls;
}

BotControls BotVehicleSkill::Land(const RiddenVehicle& ride) {
  const AirPose pose{ride.position, ride.forward, ride.velocity, 0.0f};
  const FlightAxes axes = BotFlying::Fly(pose, glm::vec3(ride.position.x, 0.0f, ride.position.z), {});
  BotControls controls;
  controls.horizontal = axes.horizontal;
  controls.vertical = axes.vertical;
  controls.crouch = axes.down;
  // Both must hold, so a fast drop past height 3 does not count as landed. Ride presses "Use" from
  // the next frame on.
  if (ride.position.y < 3.0f && std::abs(ride.velocity.y) < 2.0f) phase_ = Phase::Leaving;
  return controls;
}

glm::vec3 BotVehicleSkill::NextCorner(const glm::vec3& from, const glm::vec3& to) {
  if (!routes_) return to;
  // The goal is compared with the one the way was made for, not with last frame's, so slow
  // movement adds up: at 4 a frame the fourth frame, 16 away, asks anew.
  if (route_.empty() || glm::distance(routeGoal_, to) > kRouteRenew) {
    route_ = routes_(from, to);
    routeGoal_ = to;
  }
  while (!route_.empty() && FlatDistance(from, route_.front()) < kCornerReach) route_.erase(route_.begin());
  return route_.empty() ? to : route_.front();
}

BotControls BotVehicleSkill::Drive(const VehicleScene& scene, const RiddenVehicle& ride, const SightedVehicle* target,
                                   float deltaTime) {
  BotControls controls;
  if (!target) return controls;
  const float forwardSpeed = glm::dot(ride.velocity, ride.forward);
  const GroundPose pose{ride.position, ride.forward, forwardSpeed};
  const bool tank = ride.family != "Car";
  const DriveTuning tuning = tank ? BotDriving::TankTuning() : BotDriving::CarTuning();
  // Near is not enough: without a view or a clear line the vehicle keeps driving.
  const bool close = FlatDistance(ride.position, target->position) < kTankFightDistance && scene.view &&
                     BotVehicleSight::InSight(scene.view->position, *target, ride_.get());
  if (reverseSeconds_ > 0.0f) {
    reverseSeconds_ -= deltaTime;
    controls.vertical = -1.0f;
    controls.horizontal = 0.5f;
  } else if (!close) {
    const DriveAxes axes = BotDriving::Steer(pose, NextCorner(ride.position, target->position), tuning);
    controls.horizontal = axes.horizontal;
    controls.vertical = axes.vertical;
    const bool pushing = std::abs(axes.vertical) > 0.5f;
    // One frame of light throttle or real movement sets the clock back to zero, so only an
    // unbroken spell counts as stuck.
    stuckSeconds_ = pushing && std::abs(forwardSpeed) < kStuckSpeed ? stuckSeconds_ + deltaTime : 0.0f;
    if (stuckSeconds_ > kStuckSeconds) {
      stuckSeconds_ = 0.0f;
      reverseSeconds_ = kReverseSeconds;
      route_.clear();
      if (++unsticks_ > kUnsticksBeforeLeaving) phase_ = Phase::Leaving;
    }
  } else {
    // Full reverse serves as the brake and is let go at 0.5, before it would drive the vehicle
    // backwards.
    controls.vertical = forwardSpeed > 0.5f ? -1.0f : 0.0f;
  }
  AimAndFire(scene, *target, controls);
  return controls;
}

}  // namespace gorvak
