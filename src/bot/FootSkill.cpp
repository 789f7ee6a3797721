#include "bot/FootSkill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bot/BotAim.h"
#include "bot/TargetChoice.h"
#include "bot/WeaponChoice.h"
#include "characters/Character.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/ProjectileManager.h"
#include "bot/BotGeometry.h"

namespace gorvak {

namespace {

using botgeometry::Across;
using botgeometry::Unit;

// Stepping clear: how often the way is thought over, how many ways are
// tried and how far each step looks; standing still (a sure mark) costs as
// much as a figure three and a half metres too near, and keeping the last
// way is worth a metre.
constexpr float kStandoffInterval = 0.25f;
constexpr int kStandoffDirections = 12;
constexpr float kStandoffStep = 5.0f;
constexpr float kStandingCost = 12.0f;
constexpr float kKeepDirectionBonus = 1.0f;
constexpr float kBeyondRangeWeight = 0.3f;
constexpr float kPropRoom = 4.0f;
constexpr float kPropCost = 3.0f;
// What stands in the way of a step: the ground's own walls, buildings,
// props and vehicles, met at knee height (a kerb is stepped up).
constexpr std::uint32_t kObstacleLayers = (1u << GameLayers::kDefault) | (1u << GameLayers::kBuildings) |
                                          (1u << GameLayers::kDestructibles) | (1u << GameLayers::kVehicles);
constexpr float kKneeHeight = 0.6f;
// A step is watched this long for headway, and a barred way left alone
// this long.
constexpr float kStepWindow = 0.5f;
constexpr float kLeastStepHeadway = 1.0f;
constexpr float kBarredSeconds = 3.0f;
// A figure whose kind has no reach is kept this far off; and a little more
// than the reach, so a step towards him does not bring him to shoot.
constexpr float kUnknownReach = 20.0f;
constexpr float kReachMargin = 3.0f;
// A sleeping boss is walked up to this near.
constexpr float kWakeDistance = 5.0f;
// Targets are fought from within this distance.
constexpr float kFightRange = 30.0f;
// A click of the trigger every so many real seconds.
constexpr float kClickInterval = 0.14f;
// Bullet time starts on a gauge this full (a second of slow motion and
// more) and is let go of when it is spent.
constexpr float kBulletTimeFull = 0.3f;
constexpr float kBulletTimeLeast = 0.02f;
// A figure's chest, where shots are aimed.
constexpr float kChestHeight = 1.2f;
// The hero's hands, where his shots start.
constexpr float kHandHeight = 1.4f;
// How often the choice of target and the way there are thought over, in
// real seconds: a player thinks as fast in bullet time as out of it.
constexpr float kChoiceInterval = 0.25f;
constexpr float kPathInterval = 1.0f;
constexpr float kSightInterval = 0.1f;
// Between two weapon switches and two grenades.
constexpr float kSwitchInterval = 0.4f;
constexpr float kThrowInterval = 2.5f;
// Grenades fly this far, and are worth it against this many figures
// together (a boss is worth one alone).
constexpr float kThrowNearest = 8.0f;
constexpr float kThrowFurthest = 28.0f;
constexpr int kThrowBunch = 3;
// The way up a grenade needs clear.
constexpr float kThrowClearance = 6.0f;
constexpr float kBunchRange = 6.0f;
// A figure no way leads to is left alone this long.
constexpr float kUnreachableSeconds = 15.0f;
// Looking: the share of the remaining angle turned a frame, and the most
// units an axis takes.
constexpr float kLookGain = 0.5f;
constexpr float kLookMost = 25.0f;
// A shot is fired when the view is this near the aim point: the larger of
// the angle and what a half-metre figure spans at its distance.
constexpr float kLeastAimError = 1.5f;
constexpr float kFigureHalfWidth = 0.35f;
// The hero backs off from a crowd for this long, this far.
constexpr float kRetreatSeconds = 2.0f;
constexpr float kRetreatDistance = 12.0f;
// While looking around the city the hero gives up on a point after this long.
constexpr float kExploreSeconds = 25.0f;
// A goal that moved this far since the last path needs a new one.
constexpr float kGoalMoved = 3.0f;
// How far from a point the mesh is searched for the nearest walkable one.
constexpr float kSnapReach = 8.0f;

const char* ErrandName(int errand) {
  static constexpr const char* kNames[] = {"fight", "health", "ammunition", "back off", "look around"};
  return kNames[errand];
}

std::string Where(const glm::vec3& at) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f)", at.x, at.y, at.z);
  return text;
}

bool IsBelow(const GameObject* object, const GameObject* root) {
  for (; object; object = object->parent()) {
    if (object == root) return true;
  }
  return false;
}

}  // namespace

bool FootSkill::Takes(const BotView& view) const {
  return view.missionRunning && view.hero.present && !view.hero.inVehicle && view.camera.present;
}

void FootSkill::Leave(BotContext& context) {
  context.input.ReleaseAll();
  target_ = nullptr;
  path_.Clear();
  pathGoal_.reset();
  errand_.reset();
}

void FootSkill::Play(const BotView& view, BotContext& context) {
  clock_ += view.deltaTime;
  realClock_ += view.realDeltaTime;
  if (!home_) home_ = view.hero.position;
  if (realClock_ >= nextChoice_) {
    nextChoice_ = realClock_ + kChoiceInterval;
    ChooseTarget(view, context);
  }
  TrackTarget(view);
  ChooseWeapon(view, context);

  glm::vec3 goal{0.0f};
  const Errand errand = ChooseErrand(view, context, goal);
  Announce(context, errand, goal);
  const SeenCharacter* target = Target(view);
  const bool holdGround = errand == Errand::Fight && target && inSight_ &&
                          glm::distance(view.hero.position, target->position) <= HoldDistance(*target);
  glm::vec3 walking{0.0f};
  if (const std::optional<glm::vec3> away = Standoff(view, context, errand)) {
    walking = *away;
    WatchSteps(view, context, walking);
  } else {
    walking = Walk(view, context, goal, holdGround);
  }
  if (holdGround && !standoff_) {
    // Side steps while shooting, so the enemies' bursts miss more often.
    if (clock_ >= nextStrafe_) {
      nextStrafe_ = clock_ + context.chance.Range(0.6f, 1.6f);
      strafe_ = context.chance.Value() < 0.5f ? -1.0f : 1.0f;
    }
    const glm::vec3 toTarget = Unit(Across(target->position - view.hero.position));
    walking = glm::vec3(toTarget.z, 0.0f, -toTarget.x) * strafe_;
  }
  const float lookX = Aim(view, context, walking);
  Move(view, context, walking, lookX);
  Shoot(view, context);
}

float FootSkill::SafeDistance(const SeenCharacter& figure) {
  if (figure.asleep) return 0.0f;
  return (figure.reach > 0.0f ? figure.reach : kUnknownReach) + kReachMargin;
}

// Where the hero stops walking up to a figure in sight: just beyond its
// reach, within a shot; right up to a boss that sleeps, whom only the hero's
// coming wakes.
float FootSkill::HoldDistance(const SeenCharacter& figure) {
  if (figure.asleep) return kWakeDistance;
  return std::clamp(SafeDistance(figure) + 1.0f, kCloseIn, kFightRange);
}

// Stepping clear of the figures that could shoot: when one stands within
// its reach (and a little more), the hero steps the way that leaves the
// fewest of them in reach and keeps his target within a shot, along ground
// he can walk. None when nobody is that near.
std::optional<glm::vec3> FootSkill::Standoff(const BotView& view, BotContext& context, Errand errand) {
  if (realClock_ < nextStandoff_) return standoff_;
  nextStandoff_ = realClock_ + kStandoffInterval;
  std::erase_if(barred_, [this](const BarredWay& way) { return way.until <= clock_; });
  // On the way to health only a figure right beside him turns the hero aside.
  const float share = errand == Errand::Heal ? 0.5f : 1.0f;
  const glm::vec3 hero = view.hero.position;
  const bool pressed = std::any_of(view.characters.begin(), view.characters.end(), [&](const SeenCharacter& figure) {
    return glm::distance(hero, figure.position) < SafeDistance(figure) * share;
  });
  if (!pressed) {
    standoff_.reset();
    return standoff_;
  }
  const SeenCharacter* target = Target(view);
  const std::optional<glm::vec3> start = context.navigation.NearestPoint(hero, kSnapReach);
  glm::vec3 best{0.0f};
  float bestCost = StandoffCost(view, target, hero) + kStandingCost;
  for (int i = 0; i < kStandoffDirections; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / kStandoffDirections);
    const glm::vec3 direction(std::sin(angle), 0.0f, std::cos(angle));
    if (Barred(direction) ||
        Physics::Raycast(hero + glm::vec3(0.0f, kKneeHeight, 0.0f), direction, kStandoffStep, kObstacleLayers)) {
      continue;
    }
    const glm::vec3 step = hero + direction * kStandoffStep;
    float cost = StandoffCost(view, target, step);
    if (standoff_ && glm::dot(*standoff_, direction) > 0.9f) cost -= kKeepDirectionBonus;
    if (cost >= bestCost) continue;
    if (start) {
      const std::optional<glm::vec3> end = context.navigation.NearestPoint(step, kStandoffStep * 0.5f);
      if (!end || !context.navigation.Walkable(*start, *end)) continue;
    }
    best = direction;
    bestCost = cost;
  }
  standoff_ = best;
  return standoff_;
}

// A step the mesh allows may still be barred (a kerb, a low wall, a parked
// car): a way that makes no headway is tried once more with a jump, then
// left alone for a while.
void FootSkill::WatchSteps(const BotView& view, BotContext& context, const glm::vec3& walking) {
  if (walking == glm::vec3(0.0f) || glm::dot(walking, stepWay_) < 0.9f) {
    stepWay_ = walking;
    stepFrom_ = view.hero.position;
    stepUntil_ = clock_ + kStepWindow;
    return;
  }
  if (clock_ < stepUntil_) return;
  const bool headway = glm::length(Across(view.hero.position - stepFrom_)) >= kLeastStepHeadway;
  if (!headway) {
    barred_.push_back({walking, clock_ + kBarredSeconds});
    context.input.Tap(BotInput::kJump);
    nextStandoff_ = 0.0f;
  }
  stepFrom_ = view.hero.position;
  stepUntil_ = clock_ + kStepWindow;
}

bool FootSkill::Barred(const glm::vec3& direction) const {
  return std::any_of(barred_.begin(), barred_.end(), [&](const BarredWay& way) {
    return way.until > clock_ && glm::dot(way.direction, direction) > 0.85f;
  });
}

// Besides the figures in reach and the target out of a shot, a step beside
// a prop costs a little.
float FootSkill::StandoffCost(const BotView& view, const SeenCharacter* target, const glm::vec3& at) {
  float cost = 0.0f;
  // Lamp posts, lights and bins go off when a stray shot breaks them.
  const std::size_t props =
      Physics::OverlapSphere(at + glm::vec3(0.0f, kKneeHeight, 0.0f), kPropRoom, 1u << GameLayers::kDestructibles)
          .size();
  cost += static_cast<float>(std::min<std::size_t>(props, 3)) * kPropCost;
  for (const SeenCharacter& figure : view.characters) {
    const float inside = SafeDistance(figure) - glm::distance(at, figure.position);
    if (inside > 0.0f) cost += inside * inside;
  }
  if (target) {
    const float beyond = glm::distance(at, target->position) - kFightRange;
    if (beyond > 0.0f) cost += beyond * beyond * kBeyondRangeWeight;
  }
  return cost;
}

void FootSkill::ChooseTarget(const BotView& view, BotContext& context) {
  std::erase_if(ignored_, [this](const IgnoredFigure& one) { return !one.figure || one.until <= clock_; });
  std::vector<SeenCharacter> candidates;
  candidates.reserve(view.characters.size());
  for (const SeenCharacter& figure : view.characters) {
    if (!Ignored(figure.object.get())) candidates.push_back(figure);
  }
  const glm::vec3 looking(view.camera.forward.x, 0.0f, view.camera.forward.z);
  const std::optional<std::size_t> chosen =
      TargetChoice::Choose(view.hero.position, candidates, target_.get(), looking);
  GameObject* next = chosen ? candidates[*chosen].object.get() : nullptr;
  if (next == target_.get()) return;
  target_ = next;
  inSight_ = false;
  nextSightCheck_ = 0.0f;
  targetVelocity_ = glm::vec3(0.0f);
  if (!next) return;
  targetLast_ = candidates[*chosen].position;
  const float distance = glm::distance(view.hero.position, targetLast_);
  context.LogTarget(candidates[*chosen].type + " " + std::to_string(static_cast<int>(distance)) + " m away at " +
                    Where(targetLast_));
}

const SeenCharacter* FootSkill::Target(const BotView& view) const {
  if (!target_) return nullptr;
  for (const SeenCharacter& figure : view.characters) {
    if (figure.object == target_) return &figure;
  }
  return nullptr;
}

void FootSkill::TrackTarget(const BotView& view) {
  const SeenCharacter* target = Target(view);
  if (!target) {
    target_ = nullptr;
    return;
  }
  if (view.deltaTime > 0.0f) {
    const glm::vec3 measured = (target->position - targetLast_) / view.deltaTime;
    targetVelocity_ = glm::mix(targetVelocity_, measured, 0.3f);
  }
  targetLast_ = target->position;
}

std::optional<glm::vec3> FootSkill::NearestPickUp(const BotView& view, bool health) const {
  std::optional<glm::vec3> nearest;
  float best = kPickUpReach;
  for (const SeenPickUp& pickUp : view.pickUps) {
    const bool heals = pickUp.kind.rfind("Health", 0) == 0;
    const bool arms = pickUp.kind == "Weapon" || pickUp.kind == "Explosive";
    if (health ? !heals : !arms) continue;
    const float distance = glm::distance(view.hero.position, pickUp.position);
    if (distance < best) {
      best = distance;
      nearest = pickUp.position;
    }
  }
  return nearest;
}

FootSkill::Errand FootSkill::ChooseErrand(const BotView& view, BotContext& context, glm::vec3& goal) {
  const glm::vec3 hero = view.hero.position;
  if (clock_ < retreatUntil_) {
    goal = retreatGoal_;
    return Errand::Retreat;
  }
  int near = 0;
  glm::vec3 crowd{0.0f};
  for (const SeenCharacter& figure : view.characters) {
    if (glm::distance(hero, figure.position) > kCrowdRange) continue;
    ++near;
    crowd += figure.position;
  }
  if (near >= kCrowd) {
    retreatUntil_ = clock_ + kRetreatSeconds;
    retreatGoal_ = RetreatGoal(view, context, crowd / static_cast<float>(near));
    goal = retreatGoal_;
    return Errand::Retreat;
  }
  if (view.hero.health < kLowHealth) {
    if (const std::optional<glm::vec3> health = NearestPickUp(view, true)) {
      goal = *health;
      return Errand::Heal;
    }
  }
  bool armed = view.hero.grenades > 0;
  for (const SeenWeapon& weapon : view.hero.weapons) armed = armed || (weapon.usable() && !weapon.unlimited);
  const SeenCharacter* target = Target(view);
  const bool targetNear = target && glm::distance(hero, target->position) < kCloseIn;
  if (!armed && !targetNear) {
    if (const std::optional<glm::vec3> arms = NearestPickUp(view, false)) {
      goal = *arms;
      return Errand::Restock;
    }
  }
  if (target) {
    goal = target->position;
    return Errand::Fight;
  }
  goal = ExploreGoal(view, context);
  return Errand::Explore;
}

glm::vec3 FootSkill::RetreatGoal(const BotView& view, BotContext& context, const glm::vec3& from) const {
  glm::vec3 away = Unit(Across(view.hero.position - from));
  if (away == glm::vec3(0.0f)) away = -Unit(Across(view.hero.forward));
  const glm::vec3 wanted = view.hero.position + away * kRetreatDistance;
  return context.navigation.NearestPoint(wanted, kSnapReach).value_or(wanted);
}

glm::vec3 FootSkill::ExploreGoal(const BotView& view, BotContext& context) {
  const bool reached = explore_ && glm::length(Across(*explore_ - view.hero.position)) < PathFollower::kReach * 2.0f;
  if (explore_ && !reached && clock_ < exploreUntil_) return *explore_;
  explore_.reset();
  for (int attempt = 0; attempt < 8 && !explore_; ++attempt) {
    const float angle = context.chance.Range(0.0f, 360.0f);
    const float distance = context.chance.Range(kExploreRadius * 0.3f, kExploreRadius);
    const glm::vec3 wanted =
        *home_ + glm::vec3(std::sin(glm::radians(angle)), 0.0f, std::cos(glm::radians(angle))) * distance;
    const std::optional<glm::vec3> onMesh = context.navigation.NearestPoint(wanted, kSnapReach);
    if (onMesh && !context.navigation.FindPath(view.hero.position, *onMesh).empty()) explore_ = onMesh;
  }
  if (!explore_) explore_ = *home_;
  exploreUntil_ = clock_ + kExploreSeconds;
  return *explore_;
}

glm::vec3 FootSkill::Walk(const BotView& view, BotContext& context, const glm::vec3& goal, bool standInReach) {
  if (standInReach) {
    path_.Clear();
    pathGoal_.reset();
    return glm::vec3(0.0f);
  }
  const bool goalMoved = !pathGoal_ || glm::distance(*pathGoal_, goal) > kGoalMoved;
  if (goalMoved || realClock_ >= nextPath_ || !path_.active()) {
    nextPath_ = realClock_ + kPathInterval;
    pathGoal_ = goal;
    const glm::vec3 end = context.navigation.NearestPoint(goal, kSnapReach).value_or(goal);
    std::vector<glm::vec3> corners = context.navigation.FindPath(view.hero.position, end);
    if (corners.empty()) {
      // No way there (a roof, a closed yard): a figure there is left alone
      // for a while, unless it can be shot from here.
      if (target_ && !inSight_) {
        Ignore(target_.get(), kUnreachableSeconds);
        target_ = nullptr;
      }
      corners = {view.hero.position, goal};
    }
    path_.Follow(std::move(corners));
  }
  const PathFollower::Step step = path_.Advance(view.hero.position, view.deltaTime);
  if (step.jump) context.input.Tap(BotInput::kJump);
  if (step.giveUp) {
    // No headway however he jumps: leave this figure for a while, or find
    // another point to look at.
    if (target_) Ignore(target_.get(), kUnreachableSeconds);
    target_ = nullptr;
    explore_.reset();
    path_.Clear();
  }
  return step.direction;
}

void FootSkill::Move(const BotView& view, BotContext& context, const glm::vec3& direction, float lookX) {
  // The move axes count along the hero's heading as it will be when they are
  // read: after this frame's look input has turned him.
  const float turn = lookX * view.hero.yawPerUnit;
  const float heading = glm::radians(BotAim::HeadingOf(view.hero.forward) + turn);
  const glm::vec3 forward(std::sin(heading), 0.0f, std::cos(heading));
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  context.input.SetAxis(BotInput::kHorizontal, std::clamp(glm::dot(direction, right), -1.0f, 1.0f));
  context.input.SetAxis(BotInput::kVertical, std::clamp(glm::dot(direction, forward), -1.0f, 1.0f));
}

float FootSkill::Aim(const BotView& view, BotContext& context, const glm::vec3& walking) {
  const SeenCharacter* target = Target(view);
  glm::vec3 wanted;
  if (target) {
    const SeenWeapon* weapon = InHand(view);
    const float speed = weapon ? weapon->projectileSpeed : 0.0f;
    const glm::vec3 chest = target->position + glm::vec3(0.0f, kChestHeight, 0.0f);
    wanted = BotAim::LeadPoint(view.camera.position, chest, targetVelocity_, speed) - view.camera.position;
  } else {
    // Nobody to aim at: look where he walks, level.
    wanted = walking == glm::vec3(0.0f) ? Across(view.camera.forward) : walking;
  }
  const BotAim::LookAxes look = BotAim::LookToward(view.camera.forward, wanted, view.camera.yawPerUnit,
                                                   view.camera.pitchPerUnit, kLookGain, kLookMost);
  context.input.SetAxis(BotInput::kLookX, look.x);
  context.input.SetAxis(BotInput::kLookY, look.y);
  return look.x;
}

void FootSkill::Shoot(const BotView& view, BotContext& context) {
  const SeenCharacter* target = Target(view);
  const bool sight = target && InSight(view, *target);
  bool fire = false;
  if (sight) {
    const glm::vec3 chest = target->position + glm::vec3(0.0f, kChestHeight, 0.0f);
    const float distance = glm::distance(view.camera.position, chest);
    const float tolerance = std::max(kLeastAimError, glm::degrees(std::atan(kFigureHalfWidth / distance)));
    const SeenWeapon* weapon = InHand(view);
    const glm::vec3 aim =
        BotAim::LeadPoint(view.camera.position, chest, targetVelocity_, weapon ? weapon->projectileSpeed : 0.0f);
    fire = BotAim::AngleBetween(view.camera.forward, aim - view.camera.position) <= tolerance;

    int bunch = 0;
    for (const SeenCharacter& figure : view.characters) {
      if (glm::distance(figure.position, target->position) <= kBunchRange) ++bunch;
    }
    const float heroDistance = glm::distance(view.hero.position, target->position);
    const bool worthIt = (target->boss && !target->asleep) || bunch >= kThrowBunch;
    if (fire && worthIt && view.hero.grenades > 0 && clock_ >= nextThrow_ && heroDistance >= kThrowNearest &&
        heroDistance <= kThrowFurthest && OpenToThrow(view, *target)) {
      nextThrow_ = clock_ + kThrowInterval;
      context.input.Tap(BotInput::kThrow);
    }
  }
  Pull(view, context, fire);
  SlowTime(view, context, sight);
}

// A weapon that fires as long as the trigger is held is held; the others
// fire once a press, at once after a release, so they are clicked, as fast
// as a quick finger does it.
void FootSkill::Pull(const BotView& view, BotContext& context, bool fire) {
  const SeenWeapon* weapon = InHand(view);
  const bool automatic = weapon && WeaponChoice::Automatic(weapon->kind);
  if (!fire || automatic) {
    context.input.Hold(BotInput::kFire, fire);
    return;
  }
  context.input.Hold(BotInput::kFire, false);
  if (realClock_ < nextClick_) return;
  nextClick_ = realClock_ + kClickInterval;
  context.input.Tap(BotInput::kFire);
}

// Bullet time when it counts: a gauge with a second of it left, and an awake boss in sight, a
// crowd in reach, or little health left with a figure in reach. The button
// is held until the gauge runs out (the game ends it there).
void FootSkill::SlowTime(const BotView& view, BotContext& context, bool sight) {
  if (view.hero.inBulletTime) {
    context.input.Hold(BotInput::kBulletTime, view.hero.bulletTimeCharge > kBulletTimeLeast);
    return;
  }
  int inReach = 0;
  for (const SeenCharacter& figure : view.characters) {
    if (glm::distance(view.hero.position, figure.position) < SafeDistance(figure)) ++inReach;
  }
  const SeenCharacter* target = Target(view);
  const bool boss = target && target->boss && !target->asleep && sight;
  const bool worth = boss || inReach >= kCrowd || (view.hero.health < kLowHealth + 0.1f && inReach > 0);
  context.input.Hold(BotInput::kBulletTime, worth && view.hero.bulletTimeCharge >= kBulletTimeFull);
}

const SeenWeapon* FootSkill::InHand(const BotView& view) {
  const int slot = view.hero.weaponSlot;
  return slot >= 0 && slot < static_cast<int>(view.hero.weapons.size()) ? &view.hero.weapons[slot] : nullptr;
}

// A grenade leaves the hand upwards towards the target: anything close on
// that way (an awning, a lamp, a wall) stops it, and it goes off at the
// hero's feet.
bool FootSkill::OpenToThrow(const BotView& view, const SeenCharacter& figure) {
  const glm::vec3 hand = view.hero.position + glm::vec3(0.0f, kHandHeight, 0.0f);
  const glm::vec3 across = Unit(Across(figure.position - view.hero.position));
  const glm::vec3 lob = glm::normalize(across + glm::vec3(0.0f, 1.0f, 0.0f));
  RaycastHit hit;
  const GameObject* hero = view.hero.object.get();
  return hero &&
         !Character::Raycast(*hero, hand, lob, hit, kThrowClearance, ProjectileManager::Get().projectileLayerMask);
}

void FootSkill::ChooseWeapon(const BotView& view, BotContext& context) {
  if (clock_ < nextSwitch_ || view.hero.weapons.empty()) return;
  const SeenCharacter* target = Target(view);
  WeaponChoice::Need need;
  need.distance = target ? glm::distance(view.hero.position, target->position) : kCloseIn;
  need.heavy = target && (target->boss || target->type == "EnemyArmored");
  const int wanted = WeaponChoice::Best(view.hero.weapons, view.hero.weaponSlot, need);
  const std::string_view button = WeaponChoice::SwitchToward(view.hero.weaponSlot, wanted);
  if (button.empty()) return;
  nextSwitch_ = clock_ + kSwitchInterval;
  context.input.Tap(button);
}

// Whether a shot would reach the figure's chest: the first thing met, both
// on the line from the camera (where the aim ray runs) and on the line from
// the hero's hands (where the shot flies), is part of the figure or of
// another enemy, who takes the shot as well. A shot
// that would clip a lamp post beside the hero instead sets it off, and the
// blast of a prop hurts whoever stands next to it.
bool FootSkill::InSight(const BotView& view, const SeenCharacter& figure) {
  if (sightOf_ != figure.object) {
    sightOf_ = figure.object;
    nextSightCheck_ = 0.0f;
  }
  if (realClock_ < nextSightCheck_) return inSight_;
  nextSightCheck_ = realClock_ + kSightInterval;
  const GameObject* hero = view.hero.object.get();
  const glm::vec3 chest = figure.position + glm::vec3(0.0f, kChestHeight, 0.0f);
  const auto reaches = [&](const glm::vec3& from) {
    const glm::vec3 line = chest - from;
    RaycastHit hit;
    if (!Character::Raycast(*hero, from, line, hit, glm::length(line) + 1.0f,
                            ProjectileManager::Get().projectileLayerMask)) {
      return false;
    }
    // Another enemy in the way takes the shot as well.
    const GameObject* struck = hit.gameObject();
    return IsBelow(struck, figure.object.get()) || (struck && struck->layer() == GameLayers::kEnemies);
  };
  inSight_ = hero && reaches(view.camera.position) && reaches(view.hero.position + glm::vec3(0.0f, kHandHeight, 0.0f));
  return inSight_;
}

void FootSkill::Ignore(GameObject* figure, float seconds) {
  if (!figure) return;
  ignored_.push_back({figure, clock_ + seconds});
}

bool FootSkill::Ignored(const GameObject* figure) const {
  return std::any_of(ignored_.begin(), ignored_.end(),
                     [&](const IgnoredFigure& one) { return one.figure.get() == figure && one.until > clock_; });
}

void FootSkill::Announce(BotContext& context, Errand errand, const glm::vec3& goal) {
  const bool sameGoal = announcedGoal_ && glm::distance(*announcedGoal_, goal) < kGoalMoved;
  const bool again = errand_ == errand || (errand == Errand::Explore && sameGoal);
  errand_ = errand;
  // Fights are announced with their target; a walk to the same point once.
  if (again || errand == Errand::Fight) return;
  announcedGoal_ = goal;
  context.LogTarget(std::string(ErrandName(static_cast<int>(errand))) + " at " + Where(goal));
}

}  // namespace gorvak
