/*
 * Carries a vehicle from its placing to its wreck. Initialize finds the body, lets the derived
 * class build its parts, adds a controller and places the vehicle; until it has finished, the
 * frame, entry, damage and collision methods return at once. AddController swaps whoever drives,
 * and EnterVehicle and ExitVehicle use it while hiding and showing the hero and switching the
 * camera. Hits and collisions end in Damage, which lowers the health in vehicleData and calls Kill
 * at zero. Kill's destroyed flag then shuts out further damage and entry.
 */
#include "vehicles/Vehicle.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "camera/CameraData.h"
#include "camera/CameraManager.h"
#include "characters/Enemy.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "missions/PickUpManager.h"
#include "missions/SpawnerManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Interpolation.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/SurfaceRenderer.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"
#include "vehicles/VehicleDamageEffect.h"
#include "vehicles/VehicleDebris.h"
#include "vehicles/VehicleParts.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ExplosionManager.h"
#include "weapons/ImpactManager.h"
#include "weapons/NamedEntries.h"

namespace gorvak {

namespace {

constexpr const char* kSpawnersChild = "Spawners";
constexpr const char* kCamerasSet = "Cameras";
constexpr const char* kTargetName = "targetName";
constexpr const char* kCollisionImpact = "VehicleCollision";
constexpr const char* kWreckAreaDamage = "Small";
constexpr const char* kPhysicsMaterial = "ObjectPhysics_Material";
constexpr const char* kControllerSuffix = "Controller";
// A leaving driver stands this far above the top of the bounds object.
constexpr float kExitLift = 0.1f;
// Broken parts: how heavy, how they slow and how long they stay.
constexpr float kPartDensity = 2.75f;
constexpr float kPartDrag = 0.9f;
constexpr float kPartAngularDrag = 0.6f;
constexpr float kPartLifeTime = 5.0f;
// Ramming an enemy deals this much to him.
constexpr float kRamDamage = 5.0f;
// A vehicle's own share of the damage of a collision.
constexpr float kCollisionSelfShare = 0.25f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// Runs one step of a wreck or an entry, logging what it throws: the
// bookkeeping after it must happen however the effects fare.
template <class F>
void Step(const std::string& what, const std::string& key, F&& step) {
  // Only what derives from std::exception is caught. A step that throws stops where it was, and
  // what it had done by then stays done.
  try {
    step();
  } catch (const std::exception& error) {
    Log::Warning("[Vehicle] " + key + ": " + what + " skipped: " + error.what());
  }
}

}  // namespace

void Vehicle::Initialize(std::string_view aKey, std::shared_ptr<VehicleData> aVehicleData, CONTROLLER aController,
                         const SpawnData& aSpawnData) {
  if (!aVehicleData) throw std::runtime_error("no vehicle data");
  key = std::string(aKey);
  GameObjectExtensions::SetLayerRecursively(gameObject(), VehicleManager::Get().vehicleLayer);
  vehicleData = std::move(aVehicleData);
  vehicleInUseData = VehicleInUseData{};
  GameObject* body = GenericFunctionsScript::FindChildSimple(&gameObject(), vehicleData->prefab);
  if (!body) throw std::runtime_error("no body child " + vehicleData->prefab + " under " + gameObject().name());
  vehicle = body;
  // The default for where a leaving driver stands; InitializeSpecific may choose another object,
  // as the turret does with its head.
  boundsObject = body;
  spawner = GenericFunctionsScript::FindChild(&gameObject(), kSpawnersChild);
  // Must come before the next two lines: it may add the root's Rigidbody, which is looked up next,
  // and it builds the record that a controller's Initialize may demand.
  InitializeSpecific();
  rigidBody = gameObject().GetComponent<Rigidbody>();
  AddController(aController);
  spawnData = aSpawnData;
  // The controller has been set up before this, so its Initialize cannot count on the spawn
  // position. The probe below can, as it starts from the position set here.
  transform().SetPositionAndRotation(spawnData.position, spawnData.rotation);
  if (!vehicleData->dynamic) {
    // The probe passes through the vehicle itself and sees no vehicle layer,
    // so a vehicle never hangs under itself or another vehicle.
    if (Transform* below = GenericFunctionsScript::GetParentBelow(transform().position(), &gameObject())) {
      gameObject().SetParent(&below->gameObject(), true);
    }
  }
  // Set last, so a vehicle whose setup threw stays inert: it neither updates nor takes damage nor
  // lets anyone in.
  initialized_ = true;
  PlacedSpecific();
}

// Replaces the driver with the component whose class name is put together from a prefix, the
// controller's name and "Controller". Cars share one prefix and other vehicles use their prefab's
// name, so a prefab called Turret with User gives TurretUserController. An unknown class name
// yields the empty controller, so the vehicle has a controller either way.
void Vehicle::AddController(CONTROLLER aController) {
  const std::string name = EnumName(aController);
  if (VehicleInputController* current = controller.get()) {
    // Asking for the kind already there changes nothing, so its counters and timers run on. A
    // controller that fell back to "Empty" does not match the name first asked for, and asking
    // again tries again.
    if (current->type == name) return;
    // Cleared first, so that code run by the old controller's Destroy does not find it still in
    // charge.
    controller = nullptr;
    current->Destroy();
  }
  const bool car = vehicleData && vehicleData->type == VehicleManager::TYPES::Car;
  const std::string prefix = car ? std::string(VehicleManager::kCarClass) : (vehicleData ? vehicleData->prefab : "");
  const std::string className = prefix + name + kControllerSuffix;
  VehicleInputController* added = nullptr;
  if (aController != CONTROLLER::Empty && ComponentRegistry::Find(className)) {
    Component* made = gameObject().AddComponent(className);
    added = dynamic_cast<VehicleInputController*>(made);
    // The name was registered but belongs to something that is no controller, so the component is
    // taken off again.
    if (!added && made) World::Current().Destroy(made);
  }
  // Remembered before the fallback fills added, so that type tells what was really obtained, not
  // what was asked for.
  const bool found = added != nullptr;
  if (!added) added = gameObject().AddComponent<EmptyVehicleController>();
  controller = added;
  try {
    added->Initialize();
  } catch (const std::exception& error) {
    // A controller that cannot set itself up leaves the vehicle parked, not
    // half driven.
    Log::Error("[Vehicle] " + key + ": " + className + " could not be set up: " + error.what());
    controller = nullptr;
    // This runs on a controller that is only half set up, so each controller's Destroy must cope
    // with handles its Initialize never filled.
    added->Destroy();
    added = gameObject().AddComponent<EmptyVehicleController>();
    controller = added;
    added->type = "Empty";
    allowInput = true;
    return;
  }
  added->type = found ? name : "Empty";
  allowInput = true;
}

std::string Vehicle::ControllerType() const {
  const VehicleInputController* current = controller.get();
  return current ? current->type : std::string("Empty");
}

std::string Vehicle::StateName() const {
  if (vehicleData && vehicleData->destroyed) return "Destroyed";
  return inUse() ? "Driven" : (vehicleActive ? "Active" : "Inactive");
}

bool Vehicle::Frozen() const {
  const Rigidbody* body = rigidBody.get();
  return body && body->isKinematic();
}

void Vehicle::SetVehicleActive(bool aState) { vehicleActive = aState; }

void Vehicle::FixedUpdate() {
  if (!initialized_) return;
  // Kept for OnCollisionEnter, which gives this velocity back to the body after it has run over an
  // enemy.
  if (const Rigidbody* body = rigidBody.get()) speed = body->velocity();
  FixedUpdateSpecific();
}

void Vehicle::Update() {
  if (!initialized_) return;
  const bool paused = Data::Get().pause;
  // Done before the early return, so that a pause also switches the controller off, and the first
  // frame after it switches it on again.
  if (VehicleInputController* current = controller.get()) current->SetEnabled(vehicleActive && allowInput && !paused);
  if (paused || !vehicleActive) return;
  if (vehicleData->health > 0.0f) UpdateSpecific();
  // Only a driven vehicle is brought back from a fall; an empty one keeps falling.
  if (transform().position().y <= kFallLimit && inUse()) Relocate();
}

void Vehicle::Relocate() {
  transform().SetPositionAndRotation(spawnData.position, spawnData.rotation);
  if (Rigidbody* body = rigidBody.get()) {
    // Without this the speed of the fall would carry on from the spawn point.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation("Fade", "FadeWhiteFlash");
}

// Finds the object the camera follows. Whatever goes wrong, be it a missing set, a missing name or
// a missing part, is warned about and answered with the root, so the caller always gets an object.
GameObject* Vehicle::CameraTarget() const {
  GameObject& root = gameObject();
  try {
    const DicEntry& set = Data::Get().SharedEntry(kCamerasSet, vehicleData->cameraSetting);
    const DicEntry* target = set.d().Find(kTargetName);
    if (!target || target->type != EntryType::STRING) {
      WarnOnce("[Vehicle] " + key + ": the camera set " + vehicleData->cameraSetting + " has no targetName");
      return &root;
    }
    // The root is known by its name with a suffix: a target of "Tank" means the root itself when
    // that is called "Tank_Prefab", and no child is searched for.
    if (target->s() + "_Prefab" == root.name()) return &root;
    if (GameObject* part = GenericFunctionsScript::FindChild(&root, target->s())) return part;
    WarnOnce("[Vehicle] " + key + ": no camera target " + target->s() + " below " + root.name());
  } catch (const std::exception& error) {
    WarnOnce("[Vehicle] " + key + ": " + error.what());
  }
  return &root;
}

bool Vehicle::EnterVehicle(CONTROLLER aController, GameObject* aDriver) {
  if (!initialized_ || !aDriver || vehicleData->destroyed) return false;
  // Everything that can fail is read before the hero is hidden.
  GameObject* target = CameraTarget();
  CameraManager& cameras = CameraManager::Get();
  vehicleInUseData.inUse = true;
  vehicleInUseData.driver = aDriver;
  // Read before the switch below replaces it. With no active camera it stays empty, and
  // ExitVehicle then leaves the camera alone.
  vehicleInUseData.previousCameraSetting = cameras.activeCameraData ? cameras.activeCameraData->settings : "";
  // Driven away, it no longer belongs to the surface it was parked on.
  GameObject& holder = VehicleManager::Get().Holder();
  if (gameObject().parent() != &holder) gameObject().SetParent(&holder, true);
  aDriver->SetActive(false);
  AddController(aController);
  EnterVehicleSpecific();
  // A failed switch is only logged: the hero is already hidden and the controller in place, so the
  // entry still counts as done.
  Step("the camera switch", key, [&] { cameras.UpdateSettings(vehicleData->cameraSetting, target); });
  return true;
}

// Stands the driver at the bounds object's own position raised by its full rendered height and the
// lift. An origin at y 1.5 and a height of 0.8 give 1.5 + 0.8 + 0.1 = 2.4. That is just above the
// top when the origin is at the object's base, and higher when it is at its middle. With nothing
// rendered the height counts as 0.
void Vehicle::PlaceDriverOnTop(GameObject& aDriver) const {
  const GameObject* top = boundsObject ? boundsObject.get() : &gameObject();
  const std::optional<Bounds> bounds = RendererBounds(*top);
  const float height = bounds ? bounds->size().y : 0.0f;
  const glm::vec3 position = top->transform().position() + glm::vec3(0.0f, height + kExitLift, 0.0f);
  const GameObject* body = vehicle ? vehicle.get() : &gameObject();
  // Only the heading is taken over, so the driver stands upright even when the vehicle lies
  // tilted.
  const float yaw = body->transform().eulerAngles().y;
  aDriver.transform().SetPositionAndRotation(position, EulerDegreesToQuat(glm::vec3(0.0f, yaw, 0.0f)));
}

void Vehicle::ReleaseDriver(GameObject& aDriver) const {
  Gorvak* hero = aDriver.GetComponent<Gorvak>();
  if (!hero) return;
  hero->vehicleData.isInVehicle = false;
  hero->vehicleData.vehicle = nullptr;
  if (CharacterMotor* motor = hero->characterMotor.get()) {
    // He is put down above the vehicle, so the motor must not believe he still stands on ground or
    // moves at an old speed.
    motor->grounded = false;
    motor->SetVelocity(glm::vec3(0.0f));
  }
}

void Vehicle::ExitVehicle() {
  if (!vehicleInUseData.inUse) return;
  // Cleared before anything else, so a second call made while this one runs returns at the first
  // line.
  vehicleInUseData.inUse = false;
  GameObject* driver = vehicleInUseData.driver.get();
  if (driver) {
    driver->SetActive(true);
    PlaceDriverOnTop(*driver);
    ReleaseDriver(*driver);
  }
  vehicleInUseData.driver = nullptr;
  // When the hero's controller itself called ExitVehicle, it is destroyed here, so it must return
  // without touching its own state.
  AddController(CONTROLLER::Empty);
  // A camera the interface set meanwhile (a cinematic shot, the results)
  // stays.
  CameraManager& cameras = CameraManager::Get();
  // Copied because the member is emptied before the switch, so the next entry starts without an
  // old camera name.
  const std::string previous = vehicleInUseData.previousCameraSetting;
  vehicleInUseData.previousCameraSetting.clear();
  if (!previous.empty() && cameras.activeCameraData &&
      cameras.activeCameraData->settings == vehicleData->cameraSetting) {
    Step("the camera switch back", key, [&] { cameras.UpdateSettings(previous); });
  }
  ExitVehicleSpecific();
}

// Takes the hit off the health and returns true only for the blow that destroys the vehicle. A
// wreck returns false, so nobody is credited with it twice.
bool Vehicle::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (!initialized_ || vehicleData->destroyed) return false;
  float damage = aProjectileData.damage;
  if (inUse()) damage *= kInUseDamageShare;
  vehicleData->health -= damage;
  if (vehicleData->health <= kDamageEffectHealth && !vehicleData->damageEffect) AddDamageEffect();
  if (vehicleData->health <= 0.0f) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  return false;
}

std::string Vehicle::GetImpactType(float) const {
  if (vehicleData && !vehicleData->impact.empty()) return vehicleData->impact;
  WarnOnce("[Vehicle] " + key + " has no impact; its hits show none");
  return NamedEntries::kNone;
}

void Vehicle::AddDamageEffect() {
  VehicleDamageEffect* effect = gameObject().AddComponent<VehicleDamageEffect>();
  vehicleData->vehicleDamageEffect = effect;
  effect->Initialize(*this);
}

void Vehicle::Kill() { Kill(ProjectileData{}, HitData{}); }

void Vehicle::Kill(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (!initialized_ || vehicleData->destroyed) return;
  // Set before any effect runs: the explosion and the area damage happen where the vehicle stands,
  // and damage coming back from them must find it already destroyed, or Kill would start again.
  vehicleData->destroyed = true;
  // The driver leaves while the body is still whole, because his place is worked out from its
  // bounds.
  if (inUse()) ExitVehicle();
  // Removes a driver that is not the hero, such as an AI. After ExitVehicle the controller is
  // already empty, and the call does nothing.
  AddController(CONTROLLER::Empty);
  GameObjectExtensions::SetAudioSourcesInChildren(gameObject(), false);
  if (vehicleData->damageEffect) {
    if (VehicleDamageEffect* effect = vehicleData->vehicleDamageEffect.get()) effect->Destroy();
  }
  const glm::vec3 position = transform().position();
  const VehicleData& data = *vehicleData;
  Step("the wreck", key, [&] { BreakIntoDebris(aProjectileData); });
  Step("the explosion", key, [&] {
    if (data.explosion.empty()) {
      WarnOnce("[Vehicle] " + key + " has no explosion; it is wrecked without one");
      return;
    }
    ExplosionManager::Get().AddExplosion(data.explosion, position);
  });
  Step("the area damage", key, [&] { AreaDamageManager::Get().AddAreaDamage(kWreckAreaDamage, position, nullptr); });
  Step("the spawners", key, [&] {
    SpawnerManager::Get().DestroySpawners(spawner.get(), true);
    SpawnerManager::Get().AddSpawners(position, data.spawners);
  });
  Step("the pickups", key, [&] {
    float radius = 1.0f;
    // Half the diagonal of the collider's box, so the radius reaches its corners: extents of 1, 2
    // and 2 give 3. A body without a collider keeps the 1.
    if (const GameObject* body = vehicle.get()) {
      if (const Collider* collider = body->GetComponent<Collider>()) radius = glm::length(collider->bounds().extents);
    }
    PickUpManager::Get().AddPickUps(position, data.pickUps, radius);
  });
  // The lines after this still read vehicleData and call KillSpecific, so the vehicle object must
  // not be deleted within this call.
  VehicleManager::Get().RemoveVehicle(&gameObject());
  const std::string target = data.prefab;
  const std::int32_t score = data.score;
  Step("the target", key, [&] { MissionManager::Get().ProcessTarget(target, score); });
  KillSpecific(aProjectileData, aHitData);
}

// Turns the body's children into loose rigid bodies pushed away from its centre, then throws the
// hull itself upwards. The parts go below the debris holder and so no longer depend on the
// vehicle's root. The strength of the killing blow sets how hard they are pushed.
void Vehicle::BreakIntoDebris(const ProjectileData& aProjectileData) {
  GameObject* body = vehicle.get();
  if (!body) return;
  const MaterialPtr debris = VehicleDebris::Material();
  const std::optional<PhysicMaterial> physics = Loader::LoadPhysicMaterial(kPhysicsMaterial);
  if (!physics) WarnOnce(std::string("[Vehicle] no physic material PhysicMaterials/") + kPhysicsMaterial);
  // Taken from the live body where there is one, since its mass may differ from the one in the
  // data.
  const float rootMass = rigidBody ? rigidBody->mass() : static_cast<float>(vehicleData->mass);
  const glm::vec3 centre = body->transform().position();
  GameObject& holder = VehicleDebris::Holder();
  const std::vector<GameObject*> parts = GameObjectExtensions::UnparentChildren(*body, true);
  for (GameObject* part : parts) {
    part->SetParent(&holder, true);
    if (SurfaceRenderer* renderer = part->GetComponent<SurfaceRenderer>(); renderer && debris) {
      renderer->SetSharedMaterial(debris);
    }
    Rigidbody* partBody = part->GetComponent<Rigidbody>();
    if (!partBody) partBody = part->AddComponent<Rigidbody>();
    // Only parts that get a box here also get the density and the physics material; a part with
    // its own collider keeps the mass and surface it has.
    if (!part->GetComponent<Collider>()) {
      BoxCollider* box = part->AddComponent<BoxCollider>();
      if (const std::optional<Bounds> bounds = RendererBounds(*part)) {
        // The bounds are in world units and the box is sized in the part's own, so the scale is
        // divided out: 2 units wide at a scale of 0.5 gives 4. The lower limits prevent a division
        // by zero and keep a flat part from getting a box without thickness.
        const glm::vec3 scale = glm::max(part->transform().lossyScale(), glm::vec3(1e-4f));
        box->SetSize(glm::max(bounds->size() / scale, glm::vec3(0.05f)));
      }
      if (physics) box->SetMaterial(*physics);
      partBody->SetDensity(kPartDensity);
    }
    partBody->SetDrag(kPartDrag);
    partBody->SetAngularDrag(kPartAngularDrag);
    // A part exactly at the centre has no direction, and gets a zero vector rather than an invalid
    // one.
    const glm::vec3 away = NormalizeOrZero(part->transform().position() - centre);
    ImpactManager::Get().ImpactForce(*partBody, away, aProjectileData.strength);
    // The random second spreads the removals over 5 to 6 seconds. The body can be in this list
    // too, and its time is set by lifeTime further down.
    if (part != body) World::Current().Destroy(part, kPartLifeTime + Random::Range(0.0f, 1.0f));
  }
  // The hull: as heavy as the vehicle was, thrown straight up.
  Rigidbody* hull = body->GetComponent<Rigidbody>();
  if (!hull) hull = body->AddComponent<Rigidbody>();
  hull->SetMass(rootMass);
  hull->SetUseGravity(true);
  if (Collider* collider = body->GetComponent<Collider>(); collider && physics) collider->SetMaterial(*physics);
  ImpactManager::Get().ImpactForce(*hull, kUp, aProjectileData.strength);
  // A lifeTime of 0 or less sets no removal, so the hull stays.
  if (vehicleData->lifeTime > 0.0f) World::Current().Destroy(body, vehicleData->lifeTime);
}

void Vehicle::OnCollisionEnter(const Collision& aCollision) {
  if (!initialized_ || vehicleData->destroyed || !aCollision.gameObject) return;
  const Rigidbody* body = rigidBody.get();
  const float mass = body ? body->mass() : 0.0f;
  HitData hitData;
  hitData.position = aCollision.point;
  ProjectileData projectileData;
  projectileData.direction = -NormalizeOrZero(body ? body->velocity() : glm::vec3(0.0f));
  projectileData.position = aCollision.point;
  // Only the speed along the contact normal counts, so a scrape costs little. At 10 along the
  // normal and a mass of 2000, k is 20, which gives a damage of 0.2 and a strength of 0.4. The
  // sign depends on which way the normal points, hence the absolute values.
  const float k = glm::dot(aCollision.normal, aCollision.relativeVelocity) * (mass / 1000.0f);
  projectileData.damage = std::abs(k / 100.0f);
  projectileData.strength = std::abs(k / 50.0f);
  GameObject& struck = *aCollision.gameObject;
  hitData.gameObject = &struck;
  switch (struck.layer()) {
    case GameLayers::kEnemies: {
      Enemy* enemy = struck.GetComponentInParent<Enemy>();
      // Something on the enemies' layer without an Enemy ends the collision here, and the vehicle
      // takes no damage either.
      if (!enemy) return;
      projectileData.damage = kRamDamage;
      enemy->Damage(projectileData, hitData);
      // Running one over does not slow the vehicle.
      if (Rigidbody* own = rigidBody.get()) own->SetVelocity(speed);
      break;
    }
    case GameLayers::kBuildings:
    case GameLayers::kDestructibles:
      // The second test keeps a vehicle from hitting itself through one of its own parts.
      if (Damageable* target = struck.GetComponentInParent<Damageable>(); target && target != this) {
        target->Damage(projectileData, hitData);
      }
      ImpactManager::Get().AddImpact(kCollisionImpact, hitData);
      break;
    case GameLayers::kVehicles: {
      // The collider struck may be a wheel or another part, so the search climbs to the topmost
      // object on the same layer, where the Vehicle is expected.
      GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(&struck, struck.layer());
      if (Vehicle* other = top ? top->GetComponent<Vehicle>() : nullptr; other && other != this) {
        other->Damage(projectileData, hitData);
      }
      ImpactManager::Get().AddImpact(kCollisionImpact, hitData);
      break;
    }
    // Other layers get no damage and show no impact, but the vehicle still takes its own share
    // below.
    default: break;
  }
  // Scales whatever damage was set above, the fixed ramming damage included: 5 dealt to an enemy
  // costs the vehicle 1.25, before Damage reduces it further for a driven one.
  projectileData.damage *= kCollisionSelfShare;
  Damage(projectileData, hitData);
}

void Vehicle::OnDestroy() {
  // Whatever removes a driven vehicle lets the hero out first; when the
  // scene goes with both, there is nobody left to let out (and no camera to
  // switch back).
  if (!initialized_ || !inUse()) return;
  const GameObject* driver = vehicleInUseData.driver.get();
  if (!driver || driver->IsDestroying()) return;
  ExitVehicle();
}

void Vehicle::DefineOperations(Operations& ops) {
  // The hero gets in by name: "EnterVehicle" with his object's name.
  ops.Define("EnterVehicle", [this](std::string_view driverName) {
    GameObject* driver = nullptr;
    if (Behaviour* hero = Scripts::Get().gorvak.get(); hero && hero->gameObject().name() == driverName) {
      driver = &hero->gameObject();
    }
    if (!driver) driver = World::Current().Find(driverName);
    // EnterVehicle also refuses a vehicle that is wrecked or not yet set up, so this error can
    // appear although the driver was found.
    if (!EnterVehicle(CONTROLLER::User, driver)) throw std::runtime_error("nobody to drive it");
  });
  ops.Define("ExitVehicle", [this] { ExitVehicle(); });
  ops.Define("Kill", [this] { Kill(); });
}

}  // namespace gorvak
