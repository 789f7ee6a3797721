#include "characters/Gorvak.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "camera/CameraManager.h"
#include "camera/CameraScript.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterSound.h"
#include "characters/GadgetManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/MissionManager.h"
#include "missions/MissionTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"
#include "vehicles/VehicleManager.h"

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

std::string Draw1To4() { return std::to_string(Random::Range(1, 5)); }

void TurnAboutUp(Transform& transform, float degrees) {
  transform.SetRotation(glm::angleAxis(glm::radians(degrees), kUp) * transform.rotation());
}

}  // namespace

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
  input->SetEnabled(false);

  GameObject* bone = GenericFunctionsScript::FindChild(&gameObject(), type + " Spine1");
  if (!bone) throw std::runtime_error("no bone " + type + " Spine1 below " + gameObject().name());
  spine = bone;
  spineSourceRotation_ = bone->transform().rotation();

  TurnAboutUp(gameObject().transform(), kSpawnTurn);

  // The dust effects are dressing: a hero without them still plays.
  if (GameObject* smoke = Loader::LoadGameObject("Effects/JumpSmoke_Prefab")) {
    smoke->SetParent(&gameObject(), false);
    smoke->transform().SetLocalPosition(glm::vec3(0.0f));
    jumpSmoke_ = smoke;
  }
  if (GameObject* smoke = Loader::LoadGameObject("Effects/LandSmoke_Prefab")) {
    smoke->SetParent(World::Current().Find("Effects"), true);
    landSmoke_ = smoke;
  }

  Scripts::Get().gorvak = this;
}

void Gorvak::Update() {
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();
  if (!motor || !input) return;
  const bool paused = Data::Get().pause;
  motor->SetEnabled(!paused);
  input->SetEnabled(!paused);
  if (paused) return;
  input->SetEnabled(allowInput);

  motor->inputJump = input->jump;
  UpdateAnimation(*motor, *input);

  if (characterData->autoAim && input->primaryFire && !vehicleData.isInVehicle) TurnOntoAutoAimEnemy();
  UpdateBulletTime(*input);
  CastAimRay();
  BuildVehicle(*input);
  GameData::Get().currentObjectUnderMouse = hitData.gameObject;
  if (gameObject().transform().position().y <= kFallLimit) Relocate();
  UpdateVehicleData();
  EnterVehicle(*input);
}

void Gorvak::UpdateAnimation(CharacterMotor& motor, const CharacterInputController& input) {
  Animator* a = animator.get();
  if (a) a->SetApplyRootMotion(!motor.grounded);
  if (motor.grounded && input.jump) {
    PlayCharacterSound("Characters/Gorvak/GorvakJump");
    if (GameObject* smoke = jumpSmoke_.get()) GameObjectExtensions::PlayInChildren(*smoke);
  }
  if (!a) return;
  a->SetFloat("Horizontal", input.horAxis);
  a->SetFloat("Vertical", input.verAxis);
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
  target.y = camera.position().y;
  glm::vec3 forward = camera.forward();
  forward.y = 0.0f;
  if (glm::length(forward) <= 0.0f) return;
  forward = glm::normalize(forward);
  const glm::vec3 toTarget = target - camera.position();
  if (glm::length(toTarget) <= 0.0f) return;
  const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(toTarget), forward), -1.0f, 1.0f)));
  const float sign = camera.InverseTransformPoint(target).x < 0.0f ? -1.0f : 1.0f;
  if (angle != 0.0f) TurnAboutUp(gameObject().transform(), sign * angle);
}

void Gorvak::UpdateBulletTime(const CharacterInputController& input) {
  float& charge = characterData->bulletTimeAsPercentage;
  if (charge > kBulletTimeStart && input.bulletTime && !isInBulletTime && !vehicleData.isInVehicle) {
    EnterBulletTime();
  }
  if (isInBulletTime && (!input.bulletTime || charge < kBulletTimeEmpty)) ExitBulletTime();
  const float realStep = Time::unscaledDeltaTime();
  if (isInBulletTime) {
    charge = std::max(0.0f, charge - kBulletTimeDrain * realStep);
    if (CameraData* data = CameraManager::Get().activeCameraData.get()) data->shakeIntensity = 0.0f;
  } else {
    charge = std::min(1.0f, charge + kBulletTimeRefill * realStep);
  }
}

void Gorvak::EnterBulletTime() {
  isInBulletTime = true;
  PlayCharacterSound("Interface/GadgetBulletTime");
  CameraManager::Get().UpdateSettings("GorvakBulletTime");
  Time::SetTimeScale(kBulletTimeScale);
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
  // Without a weapon in hand the reverse aim has no muzzle: the camera aims.
  if (const GameObject* eye = cameraObject_.get(); eye && !reverse) {
    ray.origin = eye->transform().position();
    ray.direction = eye->transform().forward();
  } else if (!eye) {
    ray.origin = gameObject().transform().position() + kUp * 1.5f;
    ray.direction = gameObject().transform().forward();
  }
  const bool hit = Raycast(gameObject(), ray.origin, ray.direction, rayCastHit, kAimLength, layerMask);
  hitData.result = hit;
  hitData.position = hit ? rayCastHit.point : glm::vec3(0.0f);
  hitData.distance = hit ? glm::length(rayCastHit.point - ray.origin) : 0.0f;
  hitData.gameObject = hit ? rayCastHit.gameObject() : nullptr;
}

void Gorvak::BuildVehicle(const CharacterInputController& input) {
  if (!input.buildVehicle || !hitData.result || hitData.distance < kNearestBuild) return;
  VehicleManager& vehicles = VehicleManager::Get();
  // The generator list comes with the vehicles; until then nothing is built.
  (void)vehicles;
}

void Gorvak::UpdateVehicleData() {
  vehicleData.canEnterVehicle = false;
  vehicleData.vehicle = nullptr;
  vehicleData.name.clear();
  vehicleData.type = "Vehicle";
}

void Gorvak::EnterVehicle(CharacterInputController& input) {
  if (!input.use || !vehicleData.canEnterVehicle) return;
  ExitBulletTime();
  input.Reset();
}

void Gorvak::OnEnable() {
  if (!allowInput) return;
  vehicleData.isInVehicle = false;
}

void Gorvak::LateUpdate() {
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
  data.healthAsPercentage = data.maxHealth > 0.0f ? data.health / data.maxHealth : 0.0f;
  const std::string n = Draw1To4();
  if (data.health <= 0.0f) {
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
  if (Raycast(gameObject(), position + kUp * kRescueProbeStart, kUp, ceiling, kRescueLift, layerMask)) {
    lifted = ceiling.point - kUp * kRescueBelowCeiling;
  }
  gameObject().transform().SetPosition(lifted);
  FadeWhiteFlash();
  PlayCharacterSound("Interface/GadgetHolyPigeon");
}

void Gorvak::Kill(const ProjectileData&, const HitData&) {
  // Bullet time never outlives the hero.
  ExitBulletTime();
  MissionTime::RestoreNormalTime();
  characterData->playerDead = true;
  const std::string n = Draw1To4();
  if (Animator* a = animator.get()) {
    a->SetLayerWeight(1, 0.0f);
    a->SetBool("Death" + n, true);
    a->Play("GorvakDeath" + n);
    a->SetApplyRootMotion(false);
  }
  PlayCharacterSound("Characters/Gorvak/GorvakDeath" + n);
  Unregister();
  RemoveLivingParts();
  if (GameObject* bone = spine.get()) bone->transform().SetRotation(spineSourceRotation_);
  auto* body = gameObject().AddComponent<Rigidbody>();
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  gameObject().AddComponent<BoxCollider>()->SetCenter(kDeadBoxCenter);
  MissionManager::Get().FailMission();
}

void Gorvak::Relocate() {
  PlaceAtSpawn();
  FadeWhiteFlash();
}

void Gorvak::PlaceAtSpawn() {
  Transform& transform = gameObject().transform();
  transform.SetPositionAndRotation(spawnData.position, spawnData.rotation);
  TurnAboutUp(transform, kSpawnTurn);
  if (CharacterMotor* motor = characterMotor.get()) motor->SetVelocity(glm::vec3(0.0f));
}

void Gorvak::FadeWhiteFlash() {
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation("Fade", "FadeWhiteFlash");
}

void Gorvak::ChangeSkin(std::string_view) {
  Log::Info("[Gorvak] Could not load the new skin! Check the path and the file.");
}

void Gorvak::PlaySFX(std::string_view aSoundEffect) {
  bool malformed = false;
  const std::string name = PickSoundVariant(aSoundEffect, malformed);
  if (malformed && warnedSounds_.insert(name).second) {
    Log::Warning("[Gorvak] PlaySFX: " + name + " has no number of variants after \"_\"; played as it is");
  }
  PlayCharacterSound("Characters/Gorvak/" + name);
}

void Gorvak::Unregister() {
  Scripts& scripts = Scripts::Get();
  if (scripts.gorvak.get() == this) scripts.gorvak.reset();
}

void Gorvak::OnDestroy() {
  Unregister();
  // Leaving the level in bullet time leaves the clock as the level found it.
  if (isInBulletTime) {
    isInBulletTime = false;
    MissionTime::RestoreNormalTime();
  }
}

void Gorvak::DefineOperations(Operations& ops) {
  Character::DefineOperations(ops);
  ops.Define("ChangeSkin", [this](std::string_view argument) { ChangeSkin(argument); });
  ops.Define("EnterBulletTime", [this] { EnterBulletTime(); });
  ops.Define("ExitBulletTime", [this] { ExitBulletTime(); });
}

}  // namespace gorvak
