/*
 * Runs the hero: set-up, the frame step, weapons, powers and gadgets, vehicles, damage and death.
 * Update reads one controller and passes it to the steps in a fixed order; the weapon and the
 * explosive use the aim in hitData from the frame before, and CastAimRay renews it for building
 * vehicles. The weapon slots run parallel to availableWeapons, and the raw pointer weapon points
 * into them, so a replaced slot must be taken again. Scripts holds the hero from the end of set-up
 * until he dies or is destroyed.
 */
#include "characters/Gorvak.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <typeindex>

#include <glm/glm.hpp>

#include "camera/CameraManager.h"
#include "camera/CameraScript.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterSound.h"
#include "characters/GadgetManager.h"
#include "characters/SkinPalette.h"
#include "data/Data.h"
#include "data/EnumNames.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "missions/MissionTime.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/animation/FigureDescription.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"
#include "vehicles/VehicleManager.h"
#include "weapons/SoundVariants.h"
#include "weapons/WeaponFactory.h"

namespace gorvak {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// The hero faces along the level's streets: a quarter turn left of his spawn.
constexpr float kSpawnTurn = -90.0f;
// The pigeon lifts the hero this far, or to just below what is above him.
constexpr float kRescueLift = 100.0f;
constexpr float kRescueProbeStart = 2.0f;
constexpr float kRescueBelowCeiling = 2.0f;
// The reach ray starts this far above the hero's feet.
constexpr float kReachRayLift = 1.0f;
// Vehicle objects are named key + "_Prefab".
constexpr std::size_t kPrefabSuffixLength = 7;
constexpr glm::vec3 kDeadBoxCenter{0.0f, 0.5f, 0.0f};

// The upper bound is left out, so 5 never comes up.
std::string Draw1To4() { return std::to_string(Random::Range(1, 5)); }

// The turn stands on the left of the product, so it goes about the world's up axis, however the
// object is tilted.
void TurnAboutUp(Transform& transform, float degrees) {
  transform.SetRotation(glm::angleAxis(glm::radians(degrees), kUp) * transform.rotation());
}

}  // namespace

// An unknown controller, power or spine bone throws and ends the set-up; an unknown weapon or
// explosive is logged and the hero plays on.
void Gorvak::InitializeSpecific() {
  vehicleData = CharacterVehicleData{};
  CameraManager& cameras = CameraManager::Get();
  cameraObject_ = cameras.activeCamera;
  cameraScript_ = cameras.activeCameraScript;

  GameObjectExtensions::SetLayerRecursively(gameObject(), GameLayers::kGorvak);

  auto* input = dynamic_cast<CharacterInputController*>(gameObject().AddComponent("CharacterUserInput"));
  if (!input) throw std::runtime_error("no controller CharacterUserInput");
  controller = input;
  input->Initialize();
  // Update switches it on again as soon as allowInput permits.
  input->SetEnabled(false);

  MakeWeapons();
  MakeExplosive();
  gadgets.clear();

  const auto startPower = EnumFromName<PowerManager::POWERS>(characterData->power);
  if (!startPower) throw std::runtime_error("no power " + characterData->power);
  currentPower = *startPower;
  MakePower();

  GameObject* bone = GenericFunctionsScript::FindChild(&gameObject(), type + " Spine1");
  if (!bone) throw std::runtime_error("no bone " + type + " Spine1 below " + gameObject().name());
  spine = bone;
  // Kept for Kill, which gives the bone this rotation again.
  spineSourceRotation_ = bone->transform().rotation();

  TurnAboutUp(gameObject().transform(), kSpawnTurn);

  // The dust effects are dressing: a hero without them still plays.
  if (GameObject* smoke = Loader::LoadGameObject("Effects/JumpSmoke_Prefab")) {
    // The jump dust travels with the hero, while the landing dust hangs under "Effects" and is
    // moved to the spot where he lands, so that it stays behind when he runs on.
    smoke->SetParent(&gameObject(), false);
    smoke->transform().SetLocalPosition(glm::vec3(0.0f));
    jumpSmoke_ = smoke;
  }
  if (GameObject* smoke = Loader::LoadGameObject("Effects/LandSmoke_Prefab")) {
    smoke->SetParent(World::Current().Find("Effects"), true);
    landSmoke_ = smoke;
  }

  // Comes last, so that nobody finds a half-built hero when a step above throws.
  Scripts::Get().gorvak = this;
}

void Gorvak::Update() {
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();
  if (!motor || !input) return;
  const bool paused = Data::Get().pause;
  // Motor and controller are switched off here during a pause, before the return skips the
  // remaining steps.
  motor->SetEnabled(!paused);
  input->SetEnabled(!paused);
  if (paused) return;
  // Narrows the switch above: out of a pause, allowInput alone decides.
  input->SetEnabled(allowInput);

  motor->inputJump = input->jump;
  UpdateAnimation(*motor, *input);

  // Switching weapons and turning to the enemy come before Fire, so a shot in this frame already
  // uses the new weapon and the new heading.
  if (input->previousPrimary) PreviousWeapon();
  if (input->nextPrimary) NextWeapon();
  if (characterData->autoAim && input->primaryFire && !vehicleData.isInVehicle) TurnOntoAutoAimEnemy();
  Fire(*input);
  UpdateBulletTime(*input);
  UpdateExplosive(*input);
  UpdatePower(*input);
  for (const std::unique_ptr<Gadget>& gadget : gadgets) gadget->Update();
  // The steps above used the last frame's aim; BuildVehicle and the object under the mouse below
  // need the fresh one.
  CastAimRay();
  BuildVehicle(*input);
  GameData::Get().currentObjectUnderMouse = hitData.gameObject;
  if (gameObject().transform().position().y <= kFallLimit) Relocate();
  // Must run before EnterVehicle, which relies on canEnterVehicle and on the vehicle found here.
  UpdateVehicleData();
  EnterVehicle(*input);
}

void Gorvak::UpdateAnimation(CharacterMotor& motor, const CharacterInputController& input) {
  Animator* a = animator.get();
  // Root motion moves the hero only while he is off the ground.
  if (a) a->SetApplyRootMotion(!motor.grounded);
  // The jump is asked for while he still stands, so sound and dust come at take-off.
  if (motor.grounded && input.jump) {
    PlayCharacterSound("Characters/Gorvak/GorvakJump");
    if (GameObject* smoke = jumpSmoke_.get()) GameObjectExtensions::PlayInChildren(*smoke);
  }
  if (!a) return;
  a->SetFloat("Horizontal", input.horAxis);
  a->SetFloat("Vertical", input.verAxis);
  // The flag still holds the last frame's state: set there and grounded now means that he has just
  // landed. The write to "Jump" below must therefore stay after this test.
  if (a->GetBool("Jump") && motor.grounded) {
    PlayCharacterSound("Characters/Gorvak/GorvakLand");
    if (GameObject* smoke = landSmoke_.get()) {
      smoke->transform().SetPosition(gameObject().transform().position());
      GameObjectExtensions::PlayInChildren(*smoke);
    }
  }
  a->SetBool("Jump", !motor.grounded);
  a->SetBool("Fire3", input.dive);
}

void Gorvak::TurnOntoAutoAimEnemy() {
  const GameObject* eye = cameraObject_.get();
  if (!eye) return;
  const Character* enemy = CharacterManager::Get().AutoAimEnemy(*eye, 50.0f, 2.0f);
  if (!enemy) return;
  const Transform& camera = eye->transform();
  glm::vec3 target = enemy->gameObject().transform().position();
  // Levelled with the eye, so that only the sideways angle counts and not the height of the enemy.
  target.y = camera.position().y;
  glm::vec3 forward = camera.forward();
  forward.y = 0.0f;
  // A camera looking straight up or down has no level direction, and a zero vector cannot be
  // normalised.
  if (glm::length(forward) <= 0.0f) return;
  forward = glm::normalize(forward);
  const glm::vec3 toTarget = target - camera.position();
  if (glm::length(toTarget) <= 0.0f) return;
  // Rounding can push the dot product just past 1, where acos has no result; the clamp prevents
  // that.
  const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(toTarget), forward), -1.0f, 1.0f)));
  // acos gives no side, so the target's x in camera space supplies it: an enemy 30 degrees to the
  // left gives -1 and a turn of -30.
  const float sign = camera.InverseTransformPoint(target).x < 0.0f ? -1.0f : 1.0f;
  if (angle != 0.0f) TurnAboutUp(gameObject().transform(), sign * angle);
}

// Starts, ends and meters bullet time. The charge runs from 0 to 1, drains while it is on and
// refills while it is off.
void Gorvak::UpdateBulletTime(const CharacterInputController& input) {
  float& charge = characterData->bulletTimeAsPercentage;
  if (charge > kBulletTimeStart && input.bulletTime && !isInBulletTime && !vehicleData.isInVehicle) {
    EnterBulletTime();
  }
  // Tested in the same frame as the start: letting go of the button or running low on charge ends
  // it.
  if (isInBulletTime && (!input.bulletTime || charge < kBulletTimeEmpty)) ExitBulletTime();
  // Real time, because bullet time changes the time scale and scaled steps would change the drain
  // along with it.
  const float realStep = Time::unscaledDeltaTime();
  if (isInBulletTime) {
    charge = std::max(0.0f, charge - kBulletTimeDrain * realStep);
    if (CameraData* data = CameraManager::Get().activeCameraData.get()) data->shakeIntensity = 0.0f;
  } else {
    charge = std::min(1.0f, charge + kBulletTimeRefill * realStep);
  }
}

// Null when the class is unknown or its set-up throws; both are logged, and callers keep the slot
// they had.
std::unique_ptr<Weapon> Gorvak::MakeWeapon(std::string_view aKind) {
  std::unique_ptr<Weapon> made = WeaponFactory::Create(aKind);
  if (!made) {
    Log::Error("[Gorvak] No weapon class " + std::string(aKind));
    return nullptr;
  }
  try {
    made->Initialize(characterData, &gameObject(), animator.get());
  } catch (const std::exception& error) {
    // The hero plays on with the slot empty.
    Log::Error("[Gorvak] The weapon " + std::string(aKind) + " could not be set up: " + error.what());
    return nullptr;
  }
  return made;
}

void Gorvak::MakeWeapons() {
  WeaponManager& manager = WeaponManager::Get();
  if (manager.availableWeapons.empty()) manager.Initialize();
  availableWeapons = manager.availableWeapons;
  weapons.clear();
  // One blank weapon per slot, so that a slot is never null and its index matches
  // availableWeapons. A slot of type "None" counts as empty.
  for (std::size_t i = 0; i < availableWeapons.size(); ++i) weapons.push_back(std::make_unique<Weapon>());
  if (weapons.empty()) return;

  const auto kind = EnumFromName<WeaponManager::WEAPONS>(characterData->weapon);
  int slot = kind ? SlotOf(*kind) : -1;
  if (slot < 0) {
    Log::Error("[Gorvak] The weapon " + characterData->weapon + " has no slot; he starts with " +
               availableWeapons.front());
    slot = 0;
  }
  currentWeapon = *EnumFromName<WeaponManager::WEAPONS>(availableWeapons[static_cast<std::size_t>(slot)]);
  // If the weapon cannot be made, the blank one stays in the slot and the hero holds that.
  if (std::unique_ptr<Weapon> made = MakeWeapon(EnumName(currentWeapon))) {
    weapons[static_cast<std::size_t>(slot)] = std::move(made);
  }
  // Points into the slot without owning it.
  weapon = weapons[static_cast<std::size_t>(slot)].get();
  CountWeapons();
}

// The index in this mission's weapon list, or -1 when the weapon is not in it.
int Gorvak::SlotOf(WeaponManager::WEAPONS aWeapon) const {
  const std::string name = EnumName(aWeapon);
  const auto found = std::find(availableWeapons.begin(), availableWeapons.end(), name);
  return found == availableWeapons.end() ? -1 : static_cast<int>(found - availableWeapons.begin());
}

void Gorvak::CountWeapons() {
  amountOfWeapons = static_cast<int>(
      std::count_if(weapons.begin(), weapons.end(), [](const auto& slot) { return slot->type != "None"; }));
}

// Needs an index within the slots. It switches the new weapon on but not the old one off; that is
// left to the callers.
void Gorvak::TakeSlot(int aSlot) {
  const auto index = static_cast<std::size_t>(aSlot);
  weapon = weapons[index].get();
  weapon->SetWeaponActive(true);
  if (const auto kind = EnumFromName<WeaponManager::WEAPONS>(availableWeapons[index])) currentWeapon = *kind;
}

void Gorvak::NextWeapon() {
  const int slot = SlotOf(currentWeapon);
  const int count = static_cast<int>(weapons.size());
  if (slot < 0 || count == 0) return;
  int chosen = slot;
  if (GameData::Get().mobile) {
    for (int step = 1; step <= count; ++step) {
      // On mobile the search wraps: with 4 slots and slot 3 held it tries 0, 1, 2 and then 3
      // itself, which means that there is no other weapon.
      const int candidate = (slot + step) % count;
      if (weapons[static_cast<std::size_t>(candidate)]->type != "None") {
        chosen = candidate;
        break;
      }
    }
  } else {
    // Elsewhere the search ends at the last slot.
    for (int candidate = slot + 1; candidate < count; ++candidate) {
      if (weapons[static_cast<std::size_t>(candidate)]->type != "None") {
        chosen = candidate;
        break;
      }
    }
  }
  if (chosen == slot) return;
  weapon->SetWeaponActive(false);
  TakeSlot(chosen);
  PlayCharacterSound("Characters/Gorvak/GorvakSwitchWeapon");
}

void Gorvak::PreviousWeapon() {
  const int slot = SlotOf(currentWeapon);
  // Covers both the first slot and a weapon without one (-1); going back does not wrap.
  if (slot <= 0) return;
  int chosen = slot;
  for (int candidate = slot - 1; candidate >= 0; --candidate) {
    if (weapons[static_cast<std::size_t>(candidate)]->type != "None") {
      chosen = candidate;
      break;
    }
  }
  weapon->SetWeaponActive(false);
  TakeSlot(chosen);
  PlayCharacterSound("Characters/Gorvak/GorvakSwitchWeapon");
}

void Gorvak::AddWeapon(WeaponManager::WEAPONS aWeapon) {
  const int slot = SlotOf(aWeapon);
  if (slot < 0) {
    Log::Warning("[Gorvak] AddWeapon: " + EnumName(aWeapon) + " has no slot in this mission");
    return;
  }
  Weapon& owned = *weapons[static_cast<std::size_t>(slot)];
  // A weapon he already owns is reset in its slot, and the one in his hand stays there.
  if (owned.initialized) {
    owned.ResetWeapon(false);
    return;
  }
  std::unique_ptr<Weapon> made = MakeWeapon(EnumName(aWeapon));
  if (!made) return;
  // Must come before the slot is overwritten: the held weapon may be the blank one in that very
  // slot, which the move frees.
  if (weapon) weapon->SetWeaponActive(false);
  weapons[static_cast<std::size_t>(slot)] = std::move(made);
  TakeSlot(slot);
  CountWeapons();
  PlayCharacterSound("Characters/Gorvak/GorvakSwitchWeapon");
}

void Gorvak::RemoveWeapon(WeaponManager::WEAPONS aWeapon) {
  const int slot = SlotOf(aWeapon);
  if (slot < 0) return;
  if (weapon) weapon->Destroy();
  // Frees the old weapon. If it was the held one, the pointer weapon is stale until TakeSlot below
  // sets it again.
  weapons[static_cast<std::size_t>(slot)] = std::make_unique<Weapon>();
  int chosen = slot;
  // Looks down from the emptied slot: with slot 2 emptied, slot 1 blank and slot 0 filled, he
  // takes slot 0. If nothing is found he holds the blank weapon.
  for (int candidate = slot; candidate >= 0; --candidate) {
    if (weapons[static_cast<std::size_t>(candidate)]->type != "None") {
      chosen = candidate;
      break;
    }
  }
  TakeSlot(chosen);
  CountWeapons();
  PlayCharacterSound("Characters/Gorvak/GorvakSwitchWeapon");
}

void Gorvak::Fire(const CharacterInputController& input) {
  if (!weapon) return;
  // hitData still holds the last frame's aim here.
  if (!weapon->Update(input.primaryFire, &hitData) && weapon->initialized && weapon->ammo == 0) {
    // Reached when the weapon did not fire and its ammo is exactly 0; the test for initialized
    // keeps blank weapons out.
    RemoveWeapon(currentWeapon);
  }
}

void Gorvak::MakeExplosive() {
  // Dropped first, so that the early returns leave him with no explosive.
  explosive.reset();
  const auto kind = EnumFromName<ExplosiveManager::EXPLOSIVES>(characterData->explosive);
  if (!kind) {
    // An empty name or "None" is a valid choice and is not logged.
    if (!characterData->explosive.empty() && characterData->explosive != "None") {
      Log::Error("[Gorvak] No explosive " + characterData->explosive);
    }
    return;
  }
  currentExplosive = *kind;
  // Noted before the explosive is made, so that a failure is not tried again in the next frame.
  previousExplosive_ = currentExplosive;
  explosive = ExplosiveManager::Create(std::string(ExplosiveManager::kClassPrefix) + EnumName(currentExplosive));
  if (!explosive) return;
  try {
    explosive->Initialize(&gameObject());
  } catch (const std::exception& error) {
    // An explosive that cannot be set up throws nothing; the hero plays on.
    Log::Error("[Gorvak] The explosive " + EnumName(currentExplosive) + " could not be set up: " + error.what());
  }
}

void Gorvak::UpdateExplosive(const CharacterInputController& input) {
  const int last = static_cast<int>(std::size(ExplosiveManager::kExplosiveNames)) - 1;
  // Kept within the table of names, since the value may be changed from outside and is turned into
  // a name below.
  currentExplosive = static_cast<ExplosiveManager::EXPLOSIVES>(std::clamp(static_cast<int>(currentExplosive), 0, last));
  if (currentExplosive != previousExplosive_) {
    if (explosive) explosive->Destroy();
    // MakeExplosive reads the kind from characterData, so the name must be written first.
    characterData->explosive = EnumName(currentExplosive);
    MakeExplosive();
  }
  if (explosive) explosive->Update(input.secondaryFire, &hitData);
}

void Gorvak::AddGadget(GadgetManager::GADGETS aGadget) {
  const std::string name = EnumName(aGadget);
  for (const std::unique_ptr<Gadget>& gadget : gadgets) {
    // One gadget per kind: picking up a second one resets the first and switches it on again
    // instead of adding to the list.
    if (gadget->type == name) {
      gadget->ResetGadget();
      gadget->SetGadgetActive(true);
      return;
    }
  }
  std::unique_ptr<Gadget> made = GadgetManager::CreateGadget(aGadget);
  if (!made) return;
  // Passes a view of the slots, not a copy, so the slot list must not be resized while a gadget
  // may still use it.
  made->Initialize(*characterData, weapons);
  gadgets.push_back(std::move(made));
}

void Gorvak::MakePower() {
  power = PowerManager::CreatePower(currentPower);
  if (power) power->Initialize(gameObject());
  // Noted even when no power was made, so that UpdatePower does not try again in each frame.
  previousPower_ = currentPower;
}

void Gorvak::UpdatePower(const CharacterInputController& input) {
  const int last = static_cast<int>(std::size(PowerManager::kPowerNames)) - 1;
  currentPower = static_cast<PowerManager::POWERS>(std::clamp(static_cast<int>(currentPower), 0, last));
  // A change of currentPower takes effect here; the old power is destroyed before the new one is
  // made.
  if (currentPower != previousPower_) {
    if (power) power->Destroy();
    MakePower();
  }
  if (power) power->Update(input.powerOn);
}

// Does not check charge or vehicle itself; UpdateBulletTime does so before the call, a call by
// operation name does not.
void Gorvak::EnterBulletTime() {
  isInBulletTime = true;
  PlayCharacterSound("Interface/GadgetBulletTime");
  CameraManager::Get().UpdateSettings("GorvakBulletTime");
  Time::SetTimeScale(kBulletTimeScale);
  // The fixed step changes together with the time scale, and ExitBulletTime puts both back.
  Time::SetFixedDeltaTime(kBulletTimeFixedStep);
}

void Gorvak::ExitBulletTime() {
  // Only a running bullet time is left: a cinematic shot's camera and clock
  // are not the hero's to reset.
  if (!isInBulletTime) return;
  isInBulletTime = false;
  CameraManager::Get().UpdateSettings("Gorvak");
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
}

void Gorvak::CastAimRay() {
  const CameraData* cameraData = CameraManager::Get().activeCameraData.get();
  const bool reverse = cameraData && cameraData->settings == "GorvakReverse";
  const GameObject* eye = cameraObject_.get();
  // In the reversed view the camera does not look where he shoots, so the ray follows the barrel.
  if (reverse && weapon) {
    ray.origin = weapon->bulletOrigin();
    ray.direction = weapon->bulletDirection();
  } else if (eye) {
    ray.origin = eye->transform().position();
    ray.direction = eye->transform().forward();
  } else {
    // Without a camera the ray starts 1.5 above his position and goes straight ahead.
    ray.origin = gameObject().transform().position() + kUp * 1.5f;
    ray.direction = gameObject().transform().forward();
  }
  // The distance is measured from the muzzle, not from the start of the ray: a point 10 from the
  // eye with the muzzle 1 further along the ray is 9 away.
  const glm::vec3 muzzle = weapon ? weapon->bulletOrigin() : ray.origin;
  const bool hit = Raycast(gameObject(), ray.origin, ray.direction, rayCastHit, kAimLength, layerMask);
  // A miss clears position, distance and object too, so no target of an earlier frame lingers.
  hitData.result = hit;
  hitData.position = hit ? rayCastHit.point : glm::vec3(0.0f);
  hitData.distance = hit ? glm::length(rayCastHit.point - muzzle) : 0.0f;
  hitData.gameObject = hit ? rayCastHit.gameObject() : nullptr;
}

void Gorvak::BuildVehicle(const CharacterInputController& input) {
  // Needs a hit in this frame that is not too near, so that the vehicle does not appear on top of
  // him.
  if (!input.buildVehicle || !hitData.result || hitData.distance < kNearestBuild) return;
  VehicleManager& vehicles = VehicleManager::Get();
  const auto index = static_cast<std::size_t>(input.selectedVehicle);
  if (input.selectedVehicle < 0 || index >= vehicles.generatorVehicles.size()) return;
  SpawnData spawn;
  spawn.position = hitData.position;
  spawn.rotation = gameObject().transform().rotation();
  const VehiclePlacement placement =
      vehicles.AddVehicle(vehicles.generatorVehicles[index], VehicleManager::CONTROLLER::Empty, spawn, false);
  // A vehicle that found no room is not switched on.
  if (placement.result == PlacementResult::Placed) vehicles.SetVehicleActive(placement.vehicle, true);
}

GameObject* Gorvak::ClosestVehicle() const {
  return VehicleManager::Get().GetClosestVehicle(gameObject().transform().position());
}

Handle<GameObject> Gorvak::CurrentVehicle() const {
  // vehicleData.vehicle also names a vehicle that is merely within reach, so isInVehicle decides.
  return vehicleData.isInVehicle ? vehicleData.vehicle : Handle<GameObject>();
}

// Finds the vehicle he could get into. The answer is cleared first, so each early return below
// means none.
void Gorvak::UpdateVehicleData() {
  vehicleData.canEnterVehicle = false;
  vehicleData.vehicle = nullptr;
  vehicleData.name.clear();
  vehicleData.type = "Vehicle";
  GameObject* closest = ClosestVehicle();
  if (!closest) return;
  const glm::vec3 origin = gameObject().transform().position() + kUp * kReachRayLift;
  const glm::vec3 toVehicle = closest->transform().position() - origin;
  // Standing exactly at its origin leaves no direction to normalise.
  if (glm::length(toVehicle) <= 0.0f) return;
  vehicleData.ray = {origin, glm::normalize(toVehicle)};
  if (!Raycast(gameObject(), origin, vehicleData.ray.direction, vehicleData.rayCastHit, kReachRayLength,
               vehicleData.layerMask)) {
    return;
  }
  GameObject* part = vehicleData.rayCastHit.gameObject();
  if (!part) return;
  // The ray may hit a child part, so the search climbs to the top object of that layer. If that is
  // not the closest vehicle, something stands in between and he cannot get in.
  GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(part, part->layer());
  if (top != closest || vehicleData.rayCastHit.distance > vehicleData.canEnterRange) return;
  vehicleData.canEnterVehicle = true;
  vehicleData.vehicle = top;
  const std::string& name = top->name();
  // Cuts the suffix by length alone: "Taxi_Prefab" has 11 letters and leaves "Taxi". A name of 7
  // letters or fewer is kept whole.
  vehicleData.name = name.size() > kPrefabSuffixLength ? name.substr(0, name.size() - kPrefabSuffixLength) : name;
  vehicleData.type = VehicleClassOf(*top);
}

std::string Gorvak::VehicleClassOf(const GameObject& aVehicle) {
  for (const auto& component : aVehicle.components()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
    if (!behaviour) continue;
    // typeid on the object gives its real class, not Behaviour. The first behaviour with a
    // registry entry wins, so the order of the components matters.
    if (const ComponentClass* entry = ComponentRegistry::Find(std::type_index(typeid(*behaviour)))) return entry->name;
  }
  return "Vehicle";
}

void Gorvak::EnterVehicle(CharacterInputController& input) {
  if (!input.use || !vehicleData.canEnterVehicle) return;
  // Bullet time never rides along into a vehicle.
  ExitBulletTime();
  input.Reset();
  GameObject* vehicle = vehicleData.vehicle.get();
  if (!vehicle) return;
  // Getting in attaches the vehicle's controller: call a snapshot of its
  // behaviours, not the list that grows under the call.
  std::vector<Handle<Behaviour>> behaviours;
  for (const auto& component : vehicle->components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(behaviour);
  }
  bool entered = false;
  for (const Handle<Behaviour>& behaviour : behaviours) {
    // The call stands left of the ||, so the remaining behaviours are still called after one has
    // accepted.
    if (Behaviour* live = behaviour.get()) entered = live->CallOperation("EnterVehicle", gameObject().name()) || entered;
  }
  // A vehicle that takes its driver hides him; one that could not leaves
  // him standing.
  entered = entered && !gameObject().activeSelf();
  vehicleData.isInVehicle = entered;
  if (entered) {
    PlayCharacterSound("Interface/VehicleExit");
    vehicleData.canEnterVehicle = false;
  }
}

void Gorvak::OnEnable() {
  // Switched on again after a ride: on foot, whatever the input.
  vehicleData.isInVehicle = false;
  // Also covers being switched on before set-up, when there is no weapon yet.
  if (!allowInput || !weapon) return;
  if (Animator* a = animator.get()) a->SetBool(weapon->type, true);
  PersistentStore::SetString("#WeaponType", weapon->type);
}

void Gorvak::LateUpdate() {
  // Rotate adds to the bone's present rotation, so on a pose that stands still during a pause the
  // tilt would pile up frame by frame.
  if (Data::Get().pause) return;
  GameObject* bone = spine.get();
  const CameraScript* camera = cameraScript_.get();
  if (!bone || !camera || !camera->mouseSettings) return;
  bone->transform().Rotate(glm::vec3(0.0f, 0.0f, camera->mouseSettings->y), false);
}

bool Gorvak::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // The dead take no more hits: no damage, no flinch, no sound.
  if (IsDead()) return false;
  CharacterData& data = *characterData;
  if (!data.godMode) data.health -= aProjectileData.damage;
  // 30 of 120 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
  data.healthAsPercentage = data.maxHealth > 0.0f ? data.health / data.maxHealth : 0.0f;
  // Drawn once, so that the hit animation and its sound carry the same number.
  const std::string n = Draw1To4();
  if (data.health <= 0.0f) {
    // With the pigeon a deadly hit becomes a rescue, and the caller is told that nobody was
    // killed.
    if (GadgetManager::Get().GadgetOwned("Pigeon")) {
      Respawn();
      return false;
    }
    Kill(aProjectileData, aHitData);
    return true;
  }
  if (Animator* a = animator.get()) a->Play("Hit" + n);
  PlayCharacterSound("Characters/Gorvak/GorvakHit" + n);
  return false;
}

void Gorvak::Respawn() {
  CharacterData& data = *characterData;
  data.health = data.maxHealth;
  data.healthAsPercentage = 1.0f;
  const glm::vec3 position = gameObject().transform().position();
  glm::vec3 lifted = position + kUp * kRescueLift;
  RaycastHit ceiling;
  // From y = 0 with a ceiling at y = 30 he ends at 28; with nothing above he ends at 100.
  if (Raycast(gameObject(), position + kUp * kRescueProbeStart, kUp, ceiling, kRescueLift, layerMask)) {
    lifted = ceiling.point - kUp * kRescueBelowCeiling;
  }
  gameObject().transform().SetPosition(lifted);
  FadeWhiteFlash();
  PlayCharacterSound("Interface/GadgetHolyPigeon");
}

// Ends the hero's run: the clock is restored first, then weapons, registration and living parts
// go, and the mission fails last.
void Gorvak::Kill(const ProjectileData&, const HitData&) {
  // Bullet time never outlives the hero.
  ExitBulletTime();
  MissionTime::RestoreNormalTime();
  characterData->playerDead = true;
  for (const std::unique_ptr<Weapon>& slot : weapons) {
    // Goes through the slots, not just the held weapon; blank weapons were never set up and are
    // passed over.
    if (slot->initialized) slot->Destroy();
  }
  const std::string n = Draw1To4();
  if (Animator* a = animator.get()) {
    a->SetLayerWeight(1, 0.0f);
    // The flag, the state and the sound below share one number.
    a->SetBool("Death" + n, true);
    a->Play("GorvakDeath" + n);
    a->SetApplyRootMotion(false);
  }
  PlayCharacterSound("Characters/Gorvak/GorvakDeath" + n);
  // From here on a question to Scripts for the hero finds none, so GadgetOwned answers false.
  Unregister();
  RemoveLivingParts();
  if (GameObject* bone = spine.get()) bone->transform().SetRotation(spineSourceRotation_);
  auto* body = gameObject().AddComponent<Rigidbody>();
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  // The body falls and comes to rest but cannot tip over, which leaves the posture to the death
  // animation.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  gameObject().AddComponent<BoxCollider>()->SetCenter(kDeadBoxCenter);
  MissionManager::Get().FailMission();
}

// For a fall out of the level: unlike Respawn it leaves his health alone and takes him back to the
// spawn point.
void Gorvak::Relocate() {
  PlaceAtSpawn();
  FadeWhiteFlash();
}

void Gorvak::PlaceAtSpawn() {
  Transform& transform = gameObject().transform();
  transform.SetPositionAndRotation(spawnData.position, spawnData.rotation);
  // The same quarter turn as in set-up, since spawnData holds the rotation without it.
  TurnAboutUp(transform, kSpawnTurn);
  // Otherwise the speed of the fall would carry on at the spawn point.
  if (CharacterMotor* motor = characterMotor.get()) motor->SetVelocity(glm::vec3(0.0f));
}

void Gorvak::FadeWhiteFlash() {
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation("Fade", "FadeWhiteFlash");
}

void Gorvak::ChangeSkin(std::string_view skinName) {
  const std::string path = "Textures/Gorvak/Gorvak" + std::string(skinName) + "_Texture";
  auto* skin = gameObject().GetComponentInChildren<SkinnedMeshRenderer>(true);
  // An empty text means that nothing has gone wrong so far; whatever fails below fills it for the
  // log.
  std::string problem = skin && skin->sharedMesh() ? "" : "the hero has no skinned body";
  std::optional<Image> strip;
  std::vector<std::string> palette;
  if (problem.empty()) {
    try {
      const auto file = ResourceStore::Resolve("Animation/Figures/" + type + ".figure");
      if (!file) throw std::runtime_error("no figure " + type);
      const FigureDescription figure = LoadFigureFile(file->string());
      palette = FigurePalette(figure);
      std::vector<Color> own;
      // Built in the order of the palette, so that a name and its colour share an index.
      for (const std::string& name : palette) own.emplace_back(figure.Colour(name), 1.0f);
      strip = SkinPalette::Load(path, palette, own, problem);
    } catch (const std::exception& error) {
      problem = error.what();
    }
  }
  if (!strip) {
    // Nothing on the hero has been changed yet, so a failed load leaves him in his old skin.
    Log::Error("[Gorvak] Could not load the new skin! Check the path and the file. (" + problem + ")");
    return;
  }
  // The body's colours come from the strip from now on: his own copy of the
  // mesh goes white, his own copy of the material takes the strip.
  if (!ownSkinMesh_) {
    // Copied once, because the shared mesh may be in use elsewhere; later skins only replace the
    // texture.
    auto mesh = std::make_shared<Mesh>(*skin->sharedMesh());
    mesh->SetColors(std::vector<Color>(mesh->vertices().size(), Color(1.0f)));
    skin->SetSharedMesh(mesh);
    ownSkinMesh_ = true;
  }
  auto texture = std::make_shared<Texture>(std::move(*strip), path);
  // Point filtering keeps neighbouring colours of the strip from blending, and clamping keeps its
  // two ends from running into each other.
  texture->filter = TextureFilter::Point;
  texture->wrap = TextureWrap::Clamp;
  skin->material().mainTexture = std::move(texture);
}

void Gorvak::PlaySFX(std::string_view aSoundEffect) {
  PlayCharacterSound("Characters/Gorvak/" + soundVariants_.Pick(std::string(aSoundEffect)));
}

void Gorvak::Unregister() {
  Scripts& scripts = Scripts::Get();
  // Clears the entry only if it is this hero, so that another one registered since stays; a second
  // call does nothing.
  if (scripts.gorvak.get() != this) return;
  scripts.gorvak.reset();
}

void Gorvak::OnDestroy() {
  Unregister();
  if (power) power->Destroy();
  // Leaving the level in bullet time leaves the clock as the level found it.
  if (isInBulletTime) {
    // Resets only the mark and the clock; unlike ExitBulletTime it leaves the camera alone while
    // the level is being taken down.
    isInBulletTime = false;
    MissionTime::RestoreNormalTime();
  }
}

void Gorvak::DefineOperations(Operations& ops) {
  // The base class adds its operations first. The ones below capture this, so they must not be
  // called after the hero is gone.
  Character::DefineOperations(ops);
  ops.Define("ChangeSkin", [this](std::string_view argument) { ChangeSkin(argument); });
  ops.Define("EnterBulletTime", [this] { EnterBulletTime(); });
  ops.Define("ExitBulletTime", [this] { ExitBulletTime(); });
}

}  // namespace gorvak
