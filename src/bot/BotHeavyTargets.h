#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A vehicle as the bot sees it on the screen and the map: what it is, where,
// whether anybody drives it (an armed unit turns its guns, a parked car
// stands still) and whether it still stands.
struct SightedVehicle {
  std::string key;  // its kind, as the map names it ("TrafficBus", "Tank")
  glm::vec3 position{0.0f};
  bool manned = false;  // an AI drives or aims it
  bool wrecked = false;
  bool ridden = false;  // the hero is in it
  float radius = 1.5f;  // half its size: how wide a mark it makes
  Handle<GameObject> object;
};

// What a player learns of the heavy targets: which vehicles a mission's
// target counts, how far each armed kind reaches (fight it from beyond), and
// which vehicle is worth getting into for which target.
namespace BotHeavyTargets {

// The mission's target counts this kind of vehicle: a group ("Traffic",
// "Unit") by its members, an exact target ("Tank", "Helicopter") by name.
bool Counts(std::string_view target, std::string_view key);

// Any vehicle counts for this target.
bool TargetIsVehicle(std::string_view target);

// How far from a vehicle of this kind to stand and shoot: beyond the reach
// of its guns when it has any, else clear of its blast when it goes up.
float StandOff(std::string_view key);

// It flies (aimed at up in the air, reached from below or from the air).
bool Flies(std::string_view key);

// The kinds worth riding against this target, best first: a gunship against
// helicopters, the heavy tank against tanks. Empty: fight on foot.
std::span<const std::string_view> Rides(std::string_view target);

// The nearest empty vehicle of a kind worth riding within reach metres of
// the hero, as an index into vehicles.
std::optional<std::size_t> ChooseRide(std::string_view target, std::span<const SightedVehicle> vehicles,
                                      const glm::vec3& hero, float reach);

// The nearest standing target of the mission, not the one ridden.
std::optional<std::size_t> NearestTarget(std::string_view target, std::span<const SightedVehicle> vehicles,
                                         const glm::vec3& from);

// Where to step to get out of the guns of the armed vehicles on the ground
// that cover the hero (he stands within margin metres short of their
// stand-off): away from each of them, so as to end beyond each one's reach by
// the beyond metres; none when he stands clear of them all. Aircraft are
// left out: they go where they like.
std::optional<glm::vec3> WayOutOfGuns(std::span<const SightedVehicle> vehicles, const glm::vec3& hero, float margin,
                                      float beyond);

}  // namespace BotHeavyTargets

}  // namespace gorvak
