/*
 * Gathers one frame's picture of the running scene into a BotView, reading the game's managers and
 * changing nothing in them. Perceive takes the mission first, then the hero, camera and boss bar,
 * and last the lists of characters, pick-ups and vehicles, which lean on what was read before
 * them. The lists are rebuilt on each call, but the boss's waking, the search for her bar and the
 * reach of each kind stay in the view and are not reset here, so a view belongs to one scene.
 */
#include "bot/BotView.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManager.h"
#include "camera/CameraScript.h"
#include "camera/CameraSettingsFollow.h"
#include "characters/Boss.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/BossBar.h"
#include "missions/MissionManager.h"
#include "missions/PickUp.h"
#include "missions/PickUpManager.h"
#include "missions/TargetGroups.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "startup/Scripts.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

namespace {

// The hero turns a unit of "Mouse X" into this many degrees at mouse
// sensitivity 1 (desktop turning).
constexpr float kHeroYawPerUnit = 10.0f;

// Null stands for every failure alike: no shared data, no such set, no such name, or an entry that
// is not a dictionary. Callers need only the one check.
const DataDictionary* EntryIn(std::string_view set, std::string_view name) {
  const DicEntry* table = Data::Get().Shared ? Data::Get().Shared->Find(set) : nullptr;
  if (!table || table->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = table->d().Find(name);
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

// The speed of a weapon's shots, from its projectile's data; 0 when the data
// does not say (the aim then leads nothing).
float ProjectileSpeedOf(const Weapon& weapon) {
  const DataDictionary* entry = EntryIn("Projectiles", weapon.projectile);
  const DicEntry* speed = entry ? entry->Find("speed") : nullptr;
  // Only a FLOAT entry is read; a speed stored as another type counts as not given.
  return speed && speed->type == EntryType::FLOAT ? speed->f() : 0.0f;
}

void SeeWeapons(const Gorvak& gorvak, SeenHero& hero) {
  // Resizing keeps the elements of the last frame, and with them the projectile speeds already
  // found. A speed of 0 is looked up again each frame.
  hero.weapons.resize(gorvak.weapons.size());
  for (std::size_t slot = 0; slot < gorvak.weapons.size(); ++slot) {
    const Weapon& weapon = *gorvak.weapons[slot];
    SeenWeapon& seen = hero.weapons[slot];
    seen.kind = weapon.type;
    seen.owned = weapon.initialized;
    seen.ammo = weapon.ammo;
    seen.unlimited = weapon.unlimitedAmmo;
    if (seen.owned && seen.projectileSpeed == 0.0f) seen.projectileSpeed = ProjectileSpeedOf(weapon);
    // When the weapon in hand is in none of the slots, weaponSlot keeps its earlier value.
    if (&weapon == gorvak.weapon) hero.weaponSlot = static_cast<int>(slot);
  }
}

void SeeHero(SeenHero& hero) {
  auto* gorvak = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
  hero.present = gorvak && !gorvak->IsDead();
  // A missing or dead hero loses only his object and weapons here; position, health, vehicle and
  // the rest keep their last values, so readers must check present first.
  if (!hero.present) {
    hero.object = nullptr;
    hero.weapons.clear();
    return;
  }
  const Transform& at = gorvak->transform();
  hero.object = &gorvak->gameObject();
  hero.position = at.position();
  hero.forward = at.forward();
  hero.right = at.right();
  hero.health = gorvak->characterData->healthAsPercentage;
  // At mouse sensitivity 0.5 a unit turns him 10 * 0.5 = 5 degrees.
  hero.yawPerUnit = kHeroYawPerUnit * GameData::Get().mouseSensitivity;
  hero.inVehicle = gorvak->vehicleData.isInVehicle;
  hero.vehicle = hero.inVehicle ? gorvak->vehicleData.vehicle : Handle<GameObject>();
  // The game keeps one vehicle handle for both uses: the flags tell whether it is the one he
  // drives or one he could enter.
  hero.enterable = gorvak->vehicleData.canEnterVehicle ? gorvak->vehicleData.vehicle : Handle<GameObject>();
  SeeWeapons(*gorvak, hero);
  hero.grenades = gorvak->explosive ? gorvak->explosive->explosiveData.ammo : 0;
  hero.bulletTimeCharge = gorvak->characterData->bulletTimeAsPercentage;
  hero.inBulletTime = gorvak->isInBulletTime;
  hero.underCrosshair = GameData::Get().currentObjectUnderMouse;
}

void SeeCamera(const SeenHero& hero, SeenCamera& camera) {
  const CameraManager& cameras = CameraManager::Get();
  const GameObject* view = cameras.activeCamera.get();
  camera.present = view != nullptr;
  if (!view) return;
  camera.position = view->transform().position();
  camera.forward = view->transform().forward();
  const float sensitivity = GameData::Get().mouseSensitivity;
  const CameraScript* script = cameras.activeCameraScript.get();
  // Without mouse settings the turning rates and pitch limits stay as they were, at first the
  // defaults of 1 and -90 to 90.
  if (!script || !script->mouseSettings) return;
  const CameraMouseSettings& mouse = *script->mouseSettings;
  camera.yawPerUnit = mouse.mouseLookX ? mouse.mouseSensitivity.x * sensitivity : 0.0f;
  // A view riding on the hero turns as the look input turns him.
  const CameraSettingsFollow* follow = script->follow.get();
  // Both turns add up: a camera rate of 2 on a hero turning 10 gives 12 degrees a unit. With the
  // camera's own yaw off, the hero's 10 remain. This is why SeeHero has to run first.
  if (follow && follow->parentToTarget && follow->target == hero.object) camera.yawPerUnit += hero.yawPerUnit;
  // Inverting flips the sign: 3 at sensitivity 0.5 becomes -1.5. A view that cannot tilt gives 0,
  // so check before dividing by it.
  camera.pitchPerUnit =
      mouse.mouseLookY ? mouse.mouseSensitivity.y * sensitivity * (mouse.invertMouse ? -1.0f : 1.0f) : 0.0f;
  camera.lowestPitch = mouse.mouseLookYLimit.x;
  camera.highestPitch = mouse.mouseLookYLimit.y;
}

// The attack radius of a kind's AI, from its "Characters" entry's AIData.
float ReachOf(const std::string& type, std::map<std::string, float, std::less<>>& known) {
  if (const auto found = known.find(type); found != known.end()) return found->second;
  float reach = 0.0f;
  if (const DataDictionary* character = EntryIn("Characters", type)) {
    const DicEntry* ai = character->Find("AIData");
    // AIData holds the name of an entry in "CharactersAIData", not the tuning itself, hence the
    // second lookup.
    const DataDictionary* tuning = ai && ai->type == EntryType::STRING ? EntryIn("CharactersAIData", ai->s()) : nullptr;
    const DicEntry* radius = tuning ? tuning->Find("attackRadius") : nullptr;
    if (radius && radius->type == EntryType::FLOAT) reach = radius->f();
  }
  // A reach of 0 is stored too, so a kind without usable data is not searched for again every
  // frame.
  known.emplace(type, reach);
  return reach;
}

void SeeBossBar(BotView& view) {
  // The search is made once, even if it finds nothing, but not before there is a world to search.
  if (!view.bossBarSearched && World::HasCurrent()) {
    view.bossBarSearched = true;
    view.bossBarShown = World::Current().FindComponent<BossBar>(true);
  }
  const BossBar* bar = view.bossBarShown.get();
  view.bossBar = bar && bar->gameObject().activeInHierarchy() ? bar->shown() : 0.0f;
  // Once woken a boss stays awake, though the bar hides while she changes
  // her ways.
  view.bossWoken = view.bossWoken || view.bossBar > 0.0f;
}

void SeeCharacters(BotView& view) {
  const std::string& target = view.missionTarget;
  const GameObject* heroObject = view.hero.object.get();
  std::vector<SeenCharacter>& seen = view.characters;
  seen.clear();
  const GameObject* holder = CharacterManager::Get().characterHolder.get();
  if (!holder) return;
  for (const std::unique_ptr<GameObject>& child : holder->children()) {
    // Children being destroyed can still hang under the holder, so they are passed over along with
    // the hero and inactive ones.
    if (child.get() == heroObject || child->IsDestroying() || !child->activeInHierarchy()) continue;
    const auto* character = child->GetComponent<Character>();
    if (!character || character->IsDead()) continue;
    SeenCharacter& one = seen.emplace_back();
    one.object = child.get();
    one.type = character->type;
    one.position = child->transform().position();
    one.boss = dynamic_cast<const Boss*>(character) != nullptr;
    one.counts = CountsForMission(one.type, target);
    one.reach = ReachOf(one.type, view.reachOfType);
    // There is one waking flag for the whole view, so the first sight of the bar wakes every boss
    // in the list. SeeBossBar must have run before.
    one.asleep = one.boss && !view.bossWoken;
  }
}

void SeePickUps(std::vector<SeenPickUp>& seen) {
  seen.clear();
  for (const Handle<GameObject>& object : PickUpManager::Get().pickUps) {
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
    const auto* pickUp = object->GetComponent<PickUp>();
    // A pick-up whose object is active may still be switched off itself; such a one is not listed.
    if (!pickUp || !pickUp->pickUpActive) continue;
    seen.push_back({object, pickUp->pickUp, object->transform().position()});
  }
}

void SeeVehicles(const std::string& target, const GameObject* driven, std::vector<SeenVehicle>& seen) {
  seen.clear();
  for (const Handle<GameObject>& object : VehicleManager::Get().vehicles) {
    if (!object || object->IsDestroying() || !object->activeInHierarchy()) continue;
    const std::string& name = object->name();
    const std::size_t suffix = VehicleManager::kPrefabSuffixLength;
    SeenVehicle& one = seen.emplace_back();
    one.object = object;
    // The suffix is cut by length, without looking at it: a name four characters longer than the
    // suffix gives a four-letter key. The size check keeps the unsigned subtraction from wrapping,
    // and shorter names stay whole.
    one.key = name.size() > suffix ? name.substr(0, name.size() - suffix) : name;
    one.position = object->transform().position();
    one.counts = CountsForMission(one.key, target);
    // The object is known to be set here, so a null driven, when the hero is on foot, matches no
    // vehicle.
    one.driven = object.get() == driven;
  }
}

}  // namespace

bool CountsForMission(const std::string& type, const std::string& missionTarget) {
  if (type == missionTarget) return true;
  // A target that names no group gives null, and then only the exact match above counts.
  const std::vector<std::string>* members = TargetGroups::Members(missionTarget);
  return members && std::find(members->begin(), members->end(), type) != members->end();
}

void Perceive(BotView& view) {
  const MissionManager& missions = MissionManager::Get();
  const MissionData* mission = missions.missionData.get();
  view.missionTarget = mission ? mission->target : std::string();
  view.targetsLeft = mission ? mission->targetsLeft : 0;
  // A paused game counts as not running, though the rest of the view is still filled.
  view.missionRunning = missions.missionInProgress && !Data::Get().pause;
  view.deltaTime = Time::deltaTime();
  view.realDeltaTime = Time::unscaledDeltaTime();
  SeeHero(view.hero);
  SeeCamera(view.hero, view.camera);
  SeeBossBar(view);
  SeeCharacters(view);
  SeePickUps(view.pickUps);
  SeeVehicles(view.missionTarget, view.hero.vehicle.get(), view.vehicles);
}

}  // namespace gorvak
