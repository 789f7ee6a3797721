#include "bot/HeavyFootSkill.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bot/BotAim.h"
#include "bot/BotHeavyTargets.h"
#include "bot/BotView.h"
#include "bot/WeaponChoice.h"
#include "data/GameData.h"
#include "bot/BotGeometry.h"

namespace gorvak {

namespace {

using botgeometry::Across;
using botgeometry::Unit;

constexpr float kHeavyChoiceInterval = 0.5f;
constexpr float kHeavyPathInterval = 1.0f;
constexpr float kHeavySightInterval = 0.1f;
constexpr float kHeavySwitchInterval = 0.4f;
// Another vehicle must be this much nearer (a share) to take the chosen one's place.
constexpr float kKeepShare = 0.6f;
// Looking: the share of the remaining angle turned a frame, the most units an axis takes.
constexpr float kHeavyLookGain = 0.5f;
constexpr float kHeavyLookMost = 25.0f;
// Within this share of the stand-off distance the hero starts turning to the target.
constexpr float kLookAheadShare = 1.6f;
// A shot goes when the view is this near the hull's middle, or within the
// part of the hull it spans at its distance.
constexpr float kHeavyLeastAimError = 0.6f;
constexpr float kHullShare = 0.6f;
// Grenades go at cars this far off, this often.
constexpr float kHeavyThrowNearest = 9.0f;
constexpr float kHeavyThrowFurthest = 24.0f;
constexpr float kHeavyThrowInterval = 2.0f;
// A goal that moved this far needs a new path.
constexpr float kHeavyGoalMoved = 4.0f;
constexpr float kHeavySnapReach = 10.0f;
// Firing spots: so many bearings round the target at the stand-off distance,
// taken where the mesh lies no nearer than this short of it nor further
// than this beyond it, thought over this often; the eyes at this height.
constexpr int kSpotBearings = 16;
constexpr float kSpotInside = 8.0f;
constexpr float kSpotOutside = 15.0f;
// An armed target is shot from this far beyond its stand-off at most.
constexpr float kShootBeyond = 20.0f;
constexpr float kSpotInterval = 1.5f;
constexpr float kEyeHeight = 1.6f;
// Another armed one's reach counts this much short of its stand-off.
constexpr float kHeavyReachMargin = 8.0f;
// What an armed one covers counts as this much further off.
constexpr float kCoveredPenalty = 1000.0f;

bool Armed(const SightedVehicle& vehicle) { return vehicle.manned; }

}  // namespace

// Nearer is better, but what an armed one's guns cover waits until the guns
// are gone: the defences first, as a player clears a yard.
float HeavyFootSkill::Weight(const glm::vec3& hero, const SightedVehicle& vehicle) const {
  float weight = glm::distance(hero, vehicle.position);
  if (Armed(vehicle)) return weight;
  for (const SightedVehicle& other : scene_.vehicles) {
    if (!Armed(other) || other.wrecked || other.object == vehicle.object) continue;
    if (glm::distance(Across(other.position), Across(vehicle.position)) <
        BotHeavyTargets::StandOff(other.key) - kHeavyReachMargin) {
      weight += kCoveredPenalty;
    }
  }
  return weight;
}

namespace {}  // namespace

bool HeavyFootSkill::Takes(const BotView& view) const {
  if (!view.missionRunning || !view.hero.present || view.hero.inVehicle || !view.camera.present) return false;
  if (!BotHeavyTargets::TargetIsVehicle(view.missionTarget)) return false;
  seenClock_ += view.deltaTime;
  scene_ = BotVehicleSight::Look();
  wayOut_.reset();
  bool yielding = seenClock_ < yieldUntil_;
  for (const SeenCharacter& figure : view.characters) {
    const float distance = glm::distance(view.hero.position, figure.position);
    if (distance < kThreatRange || (yielding && distance < kClearRange)) {
      yieldUntil_ = std::max(yieldUntil_, seenClock_ + (distance < kThreatRange ? kYieldSeconds : 0.0f));
      yielding = true;
      break;
    }
  }
  // Only guns that see him count: a building between them shelters him.
  std::vector<SightedVehicle> seeing;
  const glm::vec3 eyes = view.hero.position + glm::vec3(0.0f, kEyeHeight, 0.0f);
  for (const SightedVehicle& seen : scene_.vehicles) {
    const bool near = glm::distance(Across(seen.position), Across(view.hero.position)) <
                      BotHeavyTargets::StandOff(seen.key) - kGunsMargin;
    if (Armed(seen) && !seen.wrecked && near && BotVehicleSight::InSight(eyes, seen, view.hero.object.get())) {
      seeing.push_back(seen);
    }
  }
  wayOut_ = BotHeavyTargets::WayOutOfGuns(seeing, view.hero.position, kGunsMargin, kRetreatBeyond);
  if (wayOut_) return true;
  if (yielding) return false;
  if (view.hero.health < kLowHealth) {
    for (const SeenPickUp& pickUp : view.pickUps) {
      const bool heals = pickUp.kind.rfind("Health", 0) == 0;
      if (heals && glm::distance(view.hero.position, pickUp.position) < kPickUpReach) return false;
    }
  }
  return BotHeavyTargets::NearestTarget(view.missionTarget, scene_.vehicles, view.hero.position).has_value();
}

void HeavyFootSkill::Leave(BotContext& context) {
  context.input.ReleaseAll();
  target_ = nullptr;
  path_.Clear();
  hasPath_ = false;
}

const SightedVehicle* HeavyFootSkill::Target() const {
  if (!target_) return nullptr;
  for (const SightedVehicle& seen : scene_.vehicles) {
    if (seen.object == target_ && !seen.wrecked) return &seen;
  }
  return nullptr;
}

bool HeavyFootSkill::Ignored(const GameObject* vehicle) const {
  return std::any_of(ignored_.begin(), ignored_.end(),
                     [&](const IgnoredVehicle& one) { return one.vehicle.get() == vehicle && one.until > clock_; });
}

const SightedVehicle* HeavyFootSkill::ChooseTarget(const BotView& view, BotContext& context) {
  const SightedVehicle* current = Target();
  if (current && clock_ < nextChoice_) return current;
  nextChoice_ = clock_ + kHeavyChoiceInterval;
  std::erase_if(ignored_, [this](const IgnoredVehicle& one) { return !one.vehicle || one.until <= clock_; });
  const SightedVehicle* chosen = nullptr;
  float chosenWeight = 0.0f;
  for (const SightedVehicle& seen : scene_.vehicles) {
    if (seen.wrecked || seen.ridden || Ignored(seen.object.get())) continue;
    if (!BotHeavyTargets::Counts(view.missionTarget, seen.key)) continue;
    const float weight = Weight(view.hero.position, seen);
    if (!chosen || weight < chosenWeight) {
      chosen = &seen;
      chosenWeight = weight;
    }
  }
  if (!chosen) return current;
  const SightedVehicle& best = *chosen;
  if (current && best.object != current->object && chosenWeight > kKeepShare * Weight(view.hero.position, *current)) {
    return current;
  }
  if (best.object == target_) return current;
  target_ = best.object;
  spot_.reset();
  nextSpot_ = 0.0f;
  inSight_ = false;
  nextSight_ = 0.0f;
  hasPath_ = false;
  context.LogTarget(best.key + " " +
                    std::to_string(static_cast<int>(glm::distance(view.hero.position, best.position))) + " m away");
  return Target();
}

void HeavyFootSkill::Play(const BotView& view, BotContext& context) {
  clock_ += view.deltaTime;
  if (wayOut_) {
    Retreat(view, context);
    return;
  }
  retreating_ = false;
  const SightedVehicle* target = ChooseTarget(view, context);
  if (!target) {
    context.input.ReleaseAll();
    return;
  }
  const float distance = glm::distance(view.hero.position, target->position);
  const float standOff = BotHeavyTargets::StandOff(target->key);
  if (clock_ >= nextSight_) {
    nextSight_ = clock_ + kHeavySightInterval;
    inSight_ = BotVehicleSight::InSight(view.camera.position, *target, nullptr);
  }
  ChooseWeapon(view, context, distance);
  // An armed one is shot from its firing spot, a little beyond the stand-off,
  // never from within the reach of its guns.
  const bool inRange = Armed(*target) ? distance <= standOff + kShootBeyond && distance >= standOff - kGunsMargin
                                      : distance <= standOff;
  if (Armed(*target) && clock_ >= nextSpot_) {
    nextSpot_ = clock_ + kSpotInterval;
    spot_ = FiringSpot(view, context, *target, true);
    if (!spot_) spot_ = FiringSpot(view, context, *target, false);
    if (!spot_ && !(inSight_ && distance <= standOff + kShootBeyond)) {
      // Nowhere to shoot it from outside its reach: another one first.
      ignored_.push_back({target_, clock_ + kUnreachableSeconds});
      target_ = nullptr;
      context.input.ReleaseAll();
      return;
    }
  }
  if (!Armed(*target)) spot_.reset();
  glm::vec3 walking(0.0f);
  if (inRange && inSight_) {
    path_.Clear();
    hasPath_ = false;
    // Side steps while shooting an armed one, so its shots miss more often.
    if (Armed(*target)) {
      if (clock_ >= nextStrafe_) {
        nextStrafe_ = clock_ + context.chance.Range(0.8f, 2.0f);
        strafe_ = context.chance.Range(-1.0f, 1.0f);
      }
      const glm::vec3 toTarget = Unit(Across(target->position - view.hero.position));
      walking = glm::vec3(toTarget.z, 0.0f, -toTarget.x) * strafe_;
    }
  } else {
    walking = Walk(view, context, spot_.value_or(target->position));
  }
  const bool close = distance <= standOff * kLookAheadShare;
  const float lookX = Aim(view, context, target, walking, close);
  Move(view, context, walking, lookX);
  Shoot(view, context, *target, inSight_ && inRange);
}

void HeavyFootSkill::Retreat(const BotView& view, BotContext& context) {
  if (!retreating_) {
    context.LogTarget("out of the guns' reach");
    // The way to the one chosen led under the guns: another one first.
    if (target_) ignored_.push_back({target_, clock_ + kUnreachableSeconds});
    target_ = nullptr;
  }
  retreating_ = true;
  const glm::vec3 walking = Walk(view, context, *wayOut_);
  const float lookX = Aim(view, context, nullptr, walking, false);
  Move(view, context, walking, lookX);
  context.input.Hold(BotInput::kFire, false);
}

std::optional<glm::vec3> HeavyFootSkill::FiringSpot(const BotView& view, BotContext& context,
                                                    const SightedVehicle& target, bool clearOfOthers) const {
  const float standOff = BotHeavyTargets::StandOff(target.key);
  std::optional<glm::vec3> best;
  float bestDistance = 0.0f;
  for (int i = 0; i < kSpotBearings; ++i) {
    const float bearing = glm::radians(360.0f * static_cast<float>(i) / kSpotBearings);
    const glm::vec3 wanted = target.position + glm::vec3(std::sin(bearing), 0.0f, std::cos(bearing)) * standOff;
    const std::optional<glm::vec3> spot = context.navigation.NearestPoint(wanted, kHeavySnapReach);
    if (!spot) continue;
    const float fromTarget = glm::distance(Across(*spot), Across(target.position));
    if (fromTarget < standOff - kSpotInside || fromTarget > standOff + kSpotOutside) continue;
    const float distance = glm::distance(view.hero.position, *spot);
    if (best && distance >= bestDistance) continue;
    // A spot beyond the target is reached only through its guns' reach.
    if (distance > glm::distance(view.hero.position, target.position)) continue;
    const bool exposed = std::any_of(scene_.vehicles.begin(), scene_.vehicles.end(), [&](const SightedVehicle& other) {
      return Armed(other) && !other.wrecked && other.object != target.object &&
             glm::distance(Across(other.position), Across(*spot)) < BotHeavyTargets::StandOff(other.key) - kHeavyReachMargin;
    });
    if (exposed && clearOfOthers) continue;
    if (!BotVehicleSight::InSight(*spot + glm::vec3(0.0f, kEyeHeight, 0.0f), target, nullptr)) continue;
    best = spot;
    bestDistance = distance;
  }
  return best;
}

glm::vec3 HeavyFootSkill::Walk(const BotView& view, BotContext& context, const glm::vec3& goal) {
  const bool goalMoved = !hasPath_ || glm::distance(pathGoal_, goal) > kHeavyGoalMoved;
  if (goalMoved || clock_ >= nextPath_ || !path_.active()) {
    nextPath_ = clock_ + kHeavyPathInterval;
    pathGoal_ = goal;
    hasPath_ = true;
    const glm::vec3 end = context.navigation.NearestPoint(goal, kHeavySnapReach).value_or(goal);
    std::vector<glm::vec3> corners = context.navigation.FindPath(view.hero.position, end);
    if (corners.empty()) corners = {view.hero.position, goal};
    path_.Follow(std::move(corners));
  }
  const PathFollower::Step step = path_.Advance(view.hero.position, view.deltaTime);
  if (step.jump) context.input.Tap(BotInput::kJump);
  if (step.giveUp) {
    if (target_) ignored_.push_back({target_, clock_ + kUnreachableSeconds});
    target_ = nullptr;
    path_.Clear();
    hasPath_ = false;
  }
  return step.direction;
}

void HeavyFootSkill::Move(const BotView& view, BotContext& context, const glm::vec3& direction, float lookX) {
  // The axes count along the hero's heading as this frame's look turns it.
  const float turn = lookX * 10.0f * GameData::Get().mouseSensitivity;
  const float heading = glm::radians(BotAim::HeadingOf(view.hero.forward) + turn);
  const glm::vec3 forward(std::sin(heading), 0.0f, std::cos(heading));
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  context.input.SetAxis(BotInput::kHorizontal, std::clamp(glm::dot(direction, right), -1.0f, 1.0f));
  context.input.SetAxis(BotInput::kVertical, std::clamp(glm::dot(direction, forward), -1.0f, 1.0f));
}

float HeavyFootSkill::Aim(const BotView& view, BotContext& context, const SightedVehicle* target,
                          const glm::vec3& walking, bool close) {
  glm::vec3 wanted = walking == glm::vec3(0.0f) ? Across(view.camera.forward) : walking;
  if (target && (close || walking == glm::vec3(0.0f))) wanted = target->position - view.camera.position;
  const BotAim::LookAxes look = BotAim::LookToward(view.camera.forward, wanted, view.camera.yawPerUnit,
                                                   view.camera.pitchPerUnit, kHeavyLookGain, kHeavyLookMost);
  context.input.SetAxis(BotInput::kLookX, look.x);
  context.input.SetAxis(BotInput::kLookY, look.y);
  return look.x;
}

void HeavyFootSkill::Shoot(const BotView& view, BotContext& context, const SightedVehicle& target, bool inSight) {
  bool fire = false;
  if (inSight) {
    const glm::vec3 line = target.position - view.camera.position;
    const float distance = glm::length(line);
    const float tolerance =
        std::max(kHeavyLeastAimError, glm::degrees(std::atan(target.radius * kHullShare / std::max(distance, 1.0f))));
    fire = BotAim::AngleBetween(view.camera.forward, line) <= tolerance;
    const float heroDistance = glm::distance(view.hero.position, target.position);
    if (fire && !Armed(target) && view.hero.grenades > 0 && clock_ >= nextThrow_ && heroDistance >= kHeavyThrowNearest &&
        heroDistance <= kHeavyThrowFurthest) {
      nextThrow_ = clock_ + kHeavyThrowInterval;
      context.input.Tap(BotInput::kThrow);
    }
  }
  context.input.Hold(BotInput::kFire, fire);
}

void HeavyFootSkill::ChooseWeapon(const BotView& view, BotContext& context, float distance) {
  if (clock_ < nextSwitch_ || view.hero.weapons.empty()) return;
  WeaponChoice::Need need;
  need.distance = distance;
  need.heavy = true;
  const int wanted = WeaponChoice::Best(view.hero.weapons, view.hero.weaponSlot, need);
  const std::string_view button = WeaponChoice::SwitchToward(view.hero.weaponSlot, wanted);
  if (button.empty()) return;
  nextSwitch_ = clock_ + kHeavySwitchInterval;
  context.input.Tap(button);
}

}  // namespace gorvak
