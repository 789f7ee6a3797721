#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bot/BotControls.h"
#include "bot/BotVehicleSight.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The bot's hands in a vehicle: it takes a ride the mission offers against
// its target (a gunship against helicopters, the heavy tank against tanks),
// gets to it and in with "Use", flies or drives it to each target, aims
// through the view and fires, and gets out when the ride is nearly wrecked or
// stuck for good. Everything it does is a BotControls frame; everything it
// knows is a VehicleScene. Without a ride worth taking it leaves the bot on
// foot.
class BotVehicleSkill {
 public:
  // A way across the ground from one point to another (the corners), empty
  // when there is none; without one a tank drives straight.
  using RouteFinder = std::function<std::vector<glm::vec3>(const glm::vec3&, const glm::vec3&)>;

  enum class Phase { OnFoot, Boarding, Riding, Landing, Leaving };

  explicit BotVehicleSkill(std::string target, RouteFinder routes = {});

  // This frame's controls while the skill has the hands: on the way to the
  // ride, in it, getting out. None: the bot plays on foot.
  std::optional<BotControls> Step(const VehicleScene& scene, float deltaTime);

  // Whether Step would take this frame: the hero rides, or a ride worth
  // taking is near (or was just left).
  bool Wants(const VehicleScene& scene) const;

  Phase phase() const { return phase_; }
  // The ride it goes for or sits in.
  Handle<GameObject> ride() const { return ride_; }
  // The target it goes for in the ride.
  Handle<GameObject> targeted() const { return targeted_; }

  // Farther than this from the hero a ride is not worth the walk.
  static constexpr float kRideReach = 60.0f;
  // At this health or below the ride is left before it goes up.
  static constexpr float kLeaveHealth = 12.0f;

 private:
  std::optional<BotControls> Board(const VehicleScene& scene, float deltaTime);
  BotControls Ride(const VehicleScene& scene, float deltaTime);
  BotControls Fly(const VehicleScene& scene, const RiddenVehicle& ride, const SightedVehicle* target, float deltaTime);
  glm::vec3 FightPoint(const VehicleScene& scene, const RiddenVehicle& ride, const SightedVehicle& target,
                       float deltaTime);
  BotControls Drive(const VehicleScene& scene, const RiddenVehicle& ride, const SightedVehicle* target,
                    float deltaTime);
  BotControls Land(const RiddenVehicle& ride);
  // Whether it fired.
  bool AimAndFire(const VehicleScene& scene, const SightedVehicle& target, BotControls& controls) const;
  const SightedVehicle* ChooseTarget(const VehicleScene& scene);
  // The ride to go for among the scene's vehicles, none that was left before.
  std::optional<std::size_t> RideChoice(const VehicleScene& scene) const;
  void Abandon();
  // The next corner of the way to the point, a new way when the point moved.
  glm::vec3 NextCorner(const glm::vec3& from, const glm::vec3& to);

  std::string target_;
  RouteFinder routes_;
  Phase phase_ = Phase::OnFoot;
  Handle<GameObject> ride_;
  Handle<GameObject> targeted_;
  std::vector<Handle<GameObject>> abandoned_;
  std::vector<glm::vec3> route_;
  glm::vec3 routeGoal_{0.0f};
  float useCooldown_ = 0.0f;   // seconds before "Use" is pressed again
  float stuckSeconds_ = 0.0f;  // throttle held without getting anywhere
  float reverseSeconds_ = 0.0f;
  int unsticks_ = 0;
  // Where round its target a gunship fights from, and how long it has not
  // seen the target from there.
  float orbitBearing_ = 0.0f;
  float unseenSeconds_ = 0.0f;
  float boardingSeconds_ = 0.0f;
};

}  // namespace gorvak
