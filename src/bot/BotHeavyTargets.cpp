/*
 * Answers what a mission target counts, how far off to fight it, and which vehicle to take or
 * flee. A table keyed by vehicle kind supplies stand-off distances and whether the kind flies,
 * while short preference lists supply the rides. The searches over sighted vehicles filter by
 * state first, then rank what is left, and return indices that hold only for the span passed in.
 */
#include "bot/BotHeavyTargets.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "missions/TargetGroups.h"

namespace gorvak::BotHeavyTargets {

namespace {

struct Reach {
  std::string_view key;
  float standOff;
  bool flies;
};

// Each armed kind's guns reach a little less than this; a parked car is shot
// from where its blast does not reach.
constexpr std::array kReaches = {
    Reach{"Turret", 72.0f, false},     Reach{"MissileTurret", 102.0f, false},
    Reach{"Tank", 82.0f, false},       Reach{"MammothTank", 92.0f, false},
    Reach{"Helicopter", 100.0f, true}, Reach{"Hind", 110.0f, true},
    Reach{"Apache", 120.0f, true},     Reach{"F22", 60.0f, true},
};
// Also the answer for a kind missing from the table, which therefore counts as unarmed and on the
// ground.
constexpr float kCarStandOff = 22.0f;

// Order matters here: ChooseRide uses the index in these lists as its first ranking key.
constexpr std::array<std::string_view, 2> kHelicopterRides = {"Apache", "Helicopter"};
constexpr std::array<std::string_view, 2> kTankRides = {"MammothTank", "Tank"};

// Height is ignored, so a vehicle on a slope or a roof is as far as it looks on the map.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(b.x - a.x, b.z - a.z)); }

}  // namespace

// A name that TargetGroups knows as a group is matched through its members alone; the group's own
// name counts only if it is listed among them.
bool Counts(std::string_view target, std::string_view key) {
  if (const std::vector<std::string>* members = TargetGroups::Members(target)) {
    return std::find(members->begin(), members->end(), key) != members->end();
  }
  return key == target;
}

bool TargetIsVehicle(std::string_view target) {
  return target == "Traffic" || target == "Unit" || target == "Tank" || target == "Helicopter" || target == "Turret" ||
         target == "Plane";
}

float StandOff(std::string_view key) {
  for (const Reach& reach : kReaches) {
    if (reach.key == key) return reach.standOff;
  }
  return kCarStandOff;
}

bool Flies(std::string_view key) {
  for (const Reach& reach : kReaches) {
    if (reach.key == key) return reach.flies;
  }
  return false;
}

// The span points at the constant arrays above, so it stays valid after the call. Other targets
// get an empty span, and ChooseRide then finds nothing.
std::span<const std::string_view> Rides(std::string_view target) {
  if (target == "Helicopter") return kHelicopterRides;
  if (target == "Tank") return kTankRides;
  return {};
}

std::optional<std::size_t> ChooseRide(std::string_view target, std::span<const SightedVehicle> vehicles,
                                      const glm::vec3& hero, float reach) {
  const std::span<const std::string_view> rides = Rides(target);
  std::optional<std::size_t> best;
  // The starting rank is one past the last valid index, so the first acceptable vehicle beats it
  // whatever its distance.
  std::pair<std::size_t, float> bestRank{rides.size(), std::numeric_limits<float>::max()};
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const SightedVehicle& v = vehicles[i];
    if (v.manned || v.wrecked || v.ridden) continue;
    const auto kind = std::find(rides.begin(), rides.end(), v.key);
    const float distance = FlatDistance(hero, v.position);
    if (kind == rides.end() || distance > reach) continue;
    const std::pair<std::size_t, float> rank{static_cast<std::size_t>(kind - rides.begin()), distance};
    // Pairs compare kind first and distance second: with a reach of 200, a MammothTank 150 m off
    // beats a Tank 10 m off. Between equals the earlier one stays.
    if (rank < bestRank) {
      bestRank = rank;
      best = i;
    }
  }
  return best;
}

std::optional<std::size_t> NearestTarget(std::string_view target, std::span<const SightedVehicle> vehicles,
                                         const glm::vec3& from) {
  std::optional<std::size_t> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const SightedVehicle& v = vehicles[i];
    if (v.wrecked || v.ridden || !Counts(target, v.key)) continue;
    // Full 3D distance, unlike the ride search, so the height of an aircraft counts.
    const float distance = glm::distance(from, v.position);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

std::optional<glm::vec3> WayOutOfGuns(std::span<const SightedVehicle> vehicles, const glm::vec3& hero, float margin,
                                      float beyond) {
  glm::vec3 step(0.0f);
  bool covered = false;
  for (const SightedVehicle& v : vehicles) {
    if (!v.manned || v.wrecked || v.ridden || Flies(v.key)) continue;
    // A larger margin shrinks the circle that triggers a retreat, letting the hero stand a little
    // inside the stand-off without being sent away.
    const float reach = StandOff(v.key) - margin;
    const float distance = FlatDistance(hero, v.position);
    if (distance >= reach) continue;
    covered = true;
    const glm::vec3 away(hero.x - v.position.x, 0.0f, hero.z - v.position.z);
    // Standing on top of it: any way out will do.
    const glm::vec3 way = distance > 1e-3f ? away / distance : glm::vec3(1.0f, 0.0f, 0.0f);
    // For a Tank (82) with margin 5 and beyond 3, a hero 70 m away is pushed 77 + 3 - 70 = 10 m,
    // ending 80 m from it. Pushes from several vehicles add up in one step, and the hero's height
    // is unchanged.
    step += way * (reach + beyond - distance);
  }
  if (!covered) return std::nullopt;
  return hero + step;
}

}  // namespace gorvak::BotHeavyTargets
