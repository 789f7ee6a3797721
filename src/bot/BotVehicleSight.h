#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bot/BotHeavyTargets.h"
#include "bot/BotViewAim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The vehicle the hero rides, as its dials and the screen show it.
struct RiddenVehicle {
  std::string key;
  std::string family;  // its class: "Car" for every car, else the kind ("Tank", "Apache" ...)
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 velocity{0.0f};
  float health = 0.0f;
  Handle<GameObject> object;
};

// What the bot's vehicle skill sees in one frame: what a player has on the
// screen, the map and the HUD (the vehicles and where they are, whether
// someone mans them, the enter prompt, the view) and nothing else.
struct VehicleScene {
  glm::vec3 hero{0.0f};
  bool heroAlive = false;
  bool inVehicle = false;
  bool canEnter = false;         // the HUD offers to get in
  Handle<GameObject> enterable;  // what "Use" would get into
  std::optional<RiddenVehicle> ride;
  std::optional<ViewPose> view;
  std::vector<SightedVehicle> vehicles;
};

namespace BotVehicleSight {

VehicleScene Look();

// Nothing but the vehicle itself lies on the line from the view to the
// point (the hero and his ride do not block it): a shot along the view gets
// there.
bool InSight(const glm::vec3& from, const SightedVehicle& vehicle, const GameObject* own);

// Something solid of the city (a building, a wall, the ground) lies within
// distance of from along direction: a flier climbs over it.
bool Blocked(const glm::vec3& from, const glm::vec3& direction, float distance);

// The point to aim at: the middle of its hull.
glm::vec3 AimPoint(const GameObject& vehicle);

}  // namespace BotVehicleSight

}  // namespace gorvak
