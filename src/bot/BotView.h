#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class BossBar;

// One weapon slot of the hero, as the HUD shows it.
struct SeenWeapon {
  std::string kind;  // "AK47"; "None" for an empty slot
  bool owned = false;
  int ammo = 0;
  bool unlimited = false;
  float projectileSpeed = 0.0f;  // metres per second of its shots

  bool usable() const { return owned && (unlimited || ammo > 0); }
};

// What the player knows of the hero: where he is and faces, his health, his
// weapons and grenades, and whether he drives.
struct SeenHero {
  bool present = false;
  Handle<GameObject> object;
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  float health = 1.0f;      // share of full health, as the HUD's bar
  float yawPerUnit = 0.0f;  // degrees a unit of "Mouse X" turns him in one frame
  bool inVehicle = false;
  Handle<GameObject> vehicle;       // the one he drives
  Handle<GameObject> enterable;     // a vehicle near enough to climb into
  std::vector<SeenWeapon> weapons;  // the slots in order
  int weaponSlot = 0;               // the one in hand
  int grenades = 0;
  float bulletTimeCharge = 0.0f;  // the HUD's bullet-time gauge, 0 to 1
  bool inBulletTime = false;
  // What lies under the crosshair (the HUD colours it over enemies).
  Handle<GameObject> underCrosshair;
};

// The view the player has: where the camera stands and looks, and how far
// a unit of look input turns it.
struct SeenCamera {
  bool present = false;
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  float yawPerUnit = 1.0f;    // degrees a unit of "Mouse X" turns the view in one frame
  float pitchPerUnit = 1.0f;  // degrees a unit of "Mouse Y" tilts it (negative: inverted)
  float lowestPitch = -90.0f;
  float highestPitch = 90.0f;
};

// A figure in the scene: an enemy or a boss, by its look (type) and place.
struct SeenCharacter {
  // A boss still asleep: it neither shoots nor takes hurt.
  bool asleep = false;
  Handle<GameObject> object;
  std::string type;  // "EnemySuit"
  glm::vec3 position{0.0f};
  bool boss = false;
  bool counts = false;  // the mission counts it toward its target
  // How near it comes before it stops and shoots, as a player learns each
  // kind's habits (its attack radius); 0 when its kind has none.
  float reach = 0.0f;
};

struct SeenPickUp {
  Handle<GameObject> object;
  std::string kind;  // "HealthBig", "Weapon", "Explosive"
  glm::vec3 position{0.0f};
};

struct SeenVehicle {
  Handle<GameObject> object;
  std::string key;  // "TrafficTaxi", "Tank"
  glm::vec3 position{0.0f};
  bool counts = false;
  bool driven = false;  // by the hero
};

// Everything the bot decides from in one frame: only what a player could see
// on the screen, the radar and the mission's briefing.
struct BotView {
  std::string missionTarget;  // the mission's target kind: "Enemy", "Traffic", "EnemyZelka"
  bool missionRunning = false;
  int targetsLeft = 0;
  float deltaTime = 0.0f;      // game seconds since the last frame
  float realDeltaTime = 0.0f;  // real seconds (bullet time slows only the game)
  SeenHero hero;
  SeenCamera camera;
  std::vector<SeenCharacter> characters;
  std::vector<SeenPickUp> pickUps;
  std::vector<SeenVehicle> vehicles;
  // The HUD's boss bar: the awake boss's share of health; 0 while it is
  // hidden (no boss, or one still asleep, who takes no hurt).
  float bossBar = 0.0f;
  bool bossWoken = false;  // the bar has shown in this scene
  Handle<BossBar> bossBarShown;
  bool bossBarSearched = false;
  // Each kind's reach, looked up once.
  std::map<std::string, float, std::less<>> reachOfType;
};

// Whether a destroyed thing of this type counts toward the mission's target:
// the target names it, or names a group it is in.
bool CountsForMission(const std::string& type, const std::string& missionTarget);

// Fills the view afresh from the running scene (its lists keep their
// storage from frame to frame).
void Perceive(BotView& view);

}  // namespace gorvak
