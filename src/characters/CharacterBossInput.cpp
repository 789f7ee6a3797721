/*
 * Drives a boss through a script of marker objects, one state at a time. Set-up collects the
 * stages and the first stage's dummies; from then on Update() refreshes the target, checks the
 * health line and runs the handler of the current state. A handler that is done moves currentDummy
 * and calls CheckDummy(), which picks the dummy there and either walks to it or starts what it
 * names through SetState(). The place in the script is kept in the shared CharacterBossData, while
 * movement and fire are passed on as verAxis, jump and primaryFire.
 */
#include "characters/CharacterBossInput.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "characters/Boss.h"
#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/Spawner.h"
#include "missions/TargetManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/SurfaceRenderer.h"

namespace gorvak {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr std::string_view kSwitchHealth = "StageSwitchHealth";
constexpr float kGroundProbe = 100.0f;
constexpr float kFeetProbe = 1.05f;
constexpr float kLandedSpeedSquared = 10.0f;
// Ground and walls (0, 13, 14); for the sight line the hero and vehicles too.
constexpr std::uint32_t kGroundMask = GenericFunctionsScript::kGroundAndWallMask;
constexpr std::uint32_t kSightMask = 58369;

// The percentage in a "StageSwitchHealth<number>" name.
float SwitchHealthOf(std::string_view name, float previous) {
  // The caller has already found the marker in the name; without it this offset would be
  // meaningless. Parsing stops at the first character that is no part of the number:
  // "StageSwitchHealth50 (1)" gives 50, and a name with no number keeps `previous`.
  const std::string_view rest = name.substr(name.find(kSwitchHealth) + kSwitchHealth.size());
  float value = previous;
  const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  return result.ec == std::errc() ? value : previous;
}

// Every object below `root`, in hierarchy order, the root left out.
void Descendants(GameObject& root, std::vector<GameObject*>& out) {
  for (const auto& child : root.children()) {
    out.push_back(child.get());
    Descendants(*child, out);
  }
}

std::vector<Spawner*> SpawnersBelow(GameObject& aDummy) { return aDummy.GetComponentsInChildren<Spawner>(true); }

// How tall a thing in the way is: what it draws, else its colliders.
float ObstacleHeight(const GameObject& object) {
  if (auto* surface = const_cast<GameObject&>(object).GetComponent<SurfaceRenderer>()) return surface->bounds().size().y;
  if (const Collider* collider = object.GetComponent<Collider>()) return collider->bounds().size().y;
  return 0.0f;
}

}  // namespace

const char* CharacterBossInput::StateName(States aState) {
  // Indexed by the enum's value, so the names must stay in the order of States.
  static constexpr std::array<const char*, 8> kNames{"IDLE",        "MOVE",  "DODGE", "ATTACK", "SPAWNENEMIES",
                                                     "STAGESWITCH", "TAUNT", "WAIT"};
  return kNames[static_cast<std::size_t>(aState)];
}

GameObject* CharacterBossInput::FindStage(int n) {
  const MissionManager* missions = ServiceSlot<MissionManager>::Find();
  const MissionData* mission = missions ? missions->missionData.get() : nullptr;
  if (!mission || !World::HasCurrent()) return nullptr;
  // The root of the boss's script is found by name anywhere; below it, by path.
  GameObject* root = World::Current().Find("BossMission" + std::to_string(mission->mission));
  return root ? root->Find("BossDummies/Stage" + std::to_string(n)) : nullptr;
}

// The order matters: bossData has to be taken from the Boss before GetStages() and GetDummys()
// write to it, so the Boss must have made it by then.
void CharacterBossInput::InitializeSpecific() {
  targetInSight = true;
  boss = gameObject().GetComponent<Boss>();
  if (!boss) throw std::runtime_error("a boss AI needs a Boss on its object");
  bossData = boss->bossData;
  characterMotor_ = gameObject().GetComponent<CharacterMotor>();
  targetData = TargetManager::GetTargetData(gameObject());
  GetStages();
  if (bossData->stageList.empty()) {
    const MissionManager* missions = ServiceSlot<MissionManager>::Find();
    const int mission = missions && missions->missionData ? missions->missionData->mission : 0;
    throw std::runtime_error("the level has no BossMission" + std::to_string(mission) + "/BossDummies/Stage1");
  }
  GetDummys();
}

// Counts up from Stage1 and ends at the first number missing, so with Stage1, Stage2 and Stage4
// two are used. The spawners are switched off here and stay so until the script comes to their
// "SpawnEnemies" dummy.
void CharacterBossInput::GetStages() {
  bossData->stageList.clear();
  for (int n = 1;; ++n) {
    GameObject* stage = FindStage(n);
    if (!stage) break;
    bossData->stageList.emplace_back(stage);
    SetSpawnersInDummysActive(*stage, false);
  }
  bossData->amountOfStages = static_cast<std::int32_t>(bossData->stageList.size());
}

CharacterBossInput::StageScript CharacterBossInput::ReadStage(GameObject& stage, float previousSwitchHealth) {
  StageScript script;
  script.switchHealth = previousSwitchHealth;
  std::vector<GameObject*> below;
  Descendants(stage, below);
  for (GameObject* object : below) {
    const std::string& name = object->name();
    // The number looked for grows with each dummy found, so the hierarchy must hold them in rising
    // order: in Dummy1, Dummy3, Dummy2 the third is passed over and the list ends at two.
    const std::string wanted = "Dummy" + std::to_string(script.dummies.size() + 1);
    if (name.find(wanted) != std::string::npos) script.dummies.push_back(object);
    if (name.find(kSwitchHealth) != std::string::npos) script.switchHealth = SwitchHealthOf(name, script.switchHealth);
  }
  return script;
}

void CharacterBossInput::GetDummys() {
  CharacterBossData& data = *bossData;
  data.dummyList.clear();
  const std::size_t index = static_cast<std::size_t>(data.currentStage);
  GameObject* stage = index < data.stageList.size() ? data.stageList[index].get() : nullptr;
  if (stage) {
    const StageScript script = ReadStage(*stage, data.switchStageHealth);
    for (GameObject* dummy : script.dummies) data.dummyList.emplace_back(dummy);
    data.switchStageHealth = script.switchHealth;
  }
  data.amountOfDummys = static_cast<std::int32_t>(data.dummyList.size()) + 1;
  reportedEnd_ = false;
}

void CharacterBossInput::SetSpawnersInDummysActive(GameObject& aDummy, bool aBool) {
  for (Spawner* spawner : SpawnersBelow(aDummy)) {
    // Stays off even when the spawner is enabled; SpawnEnemies() sets it as the release.
    spawner->spawnerActive = false;
    spawner->SetEnabled(aBool);
  }
}

bool CharacterBossInput::Cast(const glm::vec3& from, const glm::vec3& direction, float length, std::uint32_t mask,
                              RaycastHit& hit) const {
  // Every probe passes through the boss's own colliders.
  return Character::Raycast(gameObject(), from, direction, hit, length, mask);
}

// Starting one unit up also finds the floor when the dummy stands right on it or slightly inside
// it. With no ground hit, the dummy's own position is the goal.
glm::vec3 CharacterBossInput::TargetPosition(const GameObject& aDummy) const {
  const glm::vec3 position = aDummy.transform().position();
  RaycastHit hit;
  if (Cast(position + kUp, -kUp, kGroundProbe, kGroundMask, hit)) return hit.point;
  Log::Info("No hit");
  return position;
}

std::string CharacterBossInput::BehaviourOf(const std::string& dummyName, int index) {
  // "Dummy" and one digit for the first nine, two digits from the tenth on.
  const std::size_t skip = index <= 8 ? 6 : 7;
  // "Dummy3Taunt" at index 2 loses 6 characters and gives "Taunt"; "Dummy10Wait" at index 9 loses
  // 7 and gives "Wait". A bare "Dummy4" gives an empty string, which SetState() matches to
  // nothing.
  const std::string behaviour = dummyName.size() > skip ? dummyName.substr(skip) : std::string();
  return behaviour.find("Attack") != std::string::npos ? "Attack" : behaviour;
}

std::string CharacterBossInput::GetBehaviourFromDummy(const GameObject& aDummy) const {
  return BehaviourOf(aDummy.name(), bossData ? bossData->currentDummy : 0);
}

void CharacterBossInput::CheckDummy() {
  CharacterBossData& data = *bossData;
  const std::size_t index = static_cast<std::size_t>(data.currentDummy);
  GameObject* dummy = index < data.dummyList.size() ? data.dummyList[index].get() : nullptr;
  if (!dummy) {
    // Past the last dummy, or a stage with none: the boss stands (still
    // killable) until a stage change gives it dummies again.
    if (!reportedEnd_) {
      Log::Info("[BossAIInput] No dummy " + std::to_string(data.currentDummy + 1) + " in stage " +
                std::to_string(data.currentStage + 1) + ": the boss waits");
    }
    reportedEnd_ = true;
    data.targetDummy = nullptr;
    ClearAxesAndButtons();
    state = States::IDLE;
    return;
  }
  data.targetDummy = dummy;
  data.targetPosition = TargetPosition(*dummy);
  // Being near is looser than arriving: between 0.5 and 1.5 units away a behaviour starts on the
  // spot, while a Move or Jump dummy is still walked to, because both names lead to the MOVE
  // state.
  if (glm::distance(transform().position(), data.targetPosition) > kNearDummy) {
    SetState("Move");
  } else {
    SetState(GetBehaviourFromDummy(*dummy));
  }
}

void CharacterBossInput::SetState(const std::string& aState) {
  Log::Info("[BossAIInput] SetState: " + aState);
  previousState = state;
  CharacterBossData& data = *bossData;
  if (aState == "Attack") {
    data.amountOfHitsTaken = 0;
    state = States::ATTACK;
  } else if (aState == "SpawnEnemies") {
    if (GameObject* dummy = data.targetDummy.get()) SetSpawnersInDummysActive(*dummy, true);
    state = States::SPAWNENEMIES;
  } else if (aState == "Taunt") {
    if (AudioSource* sound = data.tauntSound.get()) {
      sound->SetEnabled(true);
      sound->Play();
    }
    data.tauntSoundTimer = 0.0f;
    if (boss && boss->animator) boss->animator->Play("Taunt");
    state = States::TAUNT;
  } else if (aState == "Wait") {
    state = States::WAIT;
  } else if (aState == "Move" || aState == "Jump") {
    // A "Jump" dummy is walked to like a "Move"; arriving there jumps.
    state = States::MOVE;
    if (CharacterMotor* motor = characterMotor_.get()) {
      // Half as much again as the climb: ground 2 units higher gives 3. Jump() uses this height as
      // it stands if it is above 1.
      motor->jumping.baseHeight = (data.targetPosition.y - transform().position().y) * 1.5f;
    }
  } else if (aState == "StageSwitch") {
    state = States::STAGESWITCH;
  }
}

void CharacterBossInput::RotateToTarget(const glm::vec3& aPosition) {
  Transform& t = transform();
  const glm::vec3 level(aPosition.x, t.position().y, aPosition.z);
  const glm::vec3 offset = level - t.position();
  if (glm::dot(offset, offset) < 1e-8f) return;
  t.LookAt(level);
}

bool CharacterBossInput::LineOfSightWithPlayer() const {
  const glm::vec3 position = transform().position();
  const glm::vec3 toTarget = targetData.position - position;
  if (glm::dot(toTarget, toTarget) < 1e-8f) return false;
  RaycastHit hit;
  // The ray keeps the direction from position to position but starts 1.7 units up, so it runs
  // parallel to that line. The length test above is needed because a zero vector cannot be
  // normalized.
  if (!Cast(position + glm::vec3(0.0f, kEyeHeight, 0.0f), glm::normalize(toTarget), kSightRange, kSightMask, hit)) {
    return false;
  }
  // What is seen is the whole thing hit: the hero, or the car he drives.
  GameObject* seen = hit.gameObject();
  if (seen) seen = GenericFunctionsScript::FindTopParentInCurrentLayer(seen, seen->layer());
  return seen != nullptr && seen == targetData.gameObject.get();
}

bool CharacterBossInput::GroundedCheck() const {
  RaycastHit hit;
  return Cast(transform().position() + kUp, -kUp, kFeetProbe, kGroundMask, hit);
}

// Decides on each frame of a walk whether the boss has to jump, and how high. It ends a jump that
// has landed, probes the way ahead, and for a blocked way takes the first height that will do: the
// one already set, one from the climb left now, or one from the obstacle.
void CharacterBossInput::Jump() {
  CharacterMotor* motor = characterMotor_.get();
  if (!motor) return;
  motor->grounded = GroundedCheck();
  if (motor->grounded && jump) {
    const glm::vec3 velocity = motor->velocity();
    if (glm::dot(velocity, velocity) < kLandedSpeedSquared) {
      jump = false;
      return;
    }
  }
  const Transform& t = transform();
  const glm::vec3 position = t.position();
  const glm::vec3 forward = t.forward();
  const float rise = bossData->targetPosition.y - position.y;
  RaycastHit hit;
  // The first ray covers 0.2 to 0.7 units ahead at height 0.5; the second rises from its far end
  // to height 2 and finds what juts out above it.
  bool blocked = Cast(position + glm::vec3(0.0f, 0.5f, 0.0f) + forward * 0.2f, forward, 0.5f, kGroundMask, hit);
  if (!blocked) blocked = Cast(position + forward * 0.7f + kUp * 0.5f, kUp, 1.5f, kGroundMask, hit);
  if (!blocked) {
    // With the way open, a jump is called off only if the goal is less than 1 unit higher;
    // otherwise the flag stays as it was.
    if (rise < 1.0f) jump = false;
    return;
  }
  if (motor->jumping.baseHeight > 1.0f) {
    jump = true;
    return;
  }
  motor->jumping.baseHeight = rise * 1.5f;
  if (motor->jumping.baseHeight > 1.0f) {
    jump = true;
    return;
  }
  const GameObject* obstacle = hit.gameObject();
  // The last choice adds 2 units to the obstacle's height: one 1.2 high gives 3.2.
  motor->jumping.baseHeight = (obstacle ? ObstacleHeight(*obstacle) : 0.0f) + 2.0f;
  jump = true;
}

glm::vec3 CharacterBossInput::GetBulletDirection(const glm::vec3& aPosition) {
  if (targetData.target) {
    const glm::vec3 toTarget = targetData.position + kUp - aPosition;
    if (glm::dot(toTarget, toTarget) > 1e-12f) return glm::normalize(toTarget);
  }
  return transform().forward();
}

void CharacterBossInput::Reset() {
  use = false;
  jump = false;
  dive = false;
  primaryFire = false;
  secondaryFire = false;
  verAxis = 0.0f;
  horAxis = 0.0f;
}

float CharacterBossInput::HealthPercent() const {
  const CharacterData& data = *boss->characterData;
  return data.maxHealth > 0.0f ? data.health / data.maxHealth * 100.0f : 0.0f;
}

void CharacterBossInput::Update() {
  if (Data::Get().pause || !boss || !bossData || !bossData->active) return;
  targetData = TargetManager::GetTargetData(gameObject());
  deltaTime = Time::deltaTime();
  CharacterBossData& data = *bossData;
  // The stage ends the moment the health crosses its line, whatever the boss
  // is doing; on the last stage there is nothing to switch to.
  if (HealthPercent() <= data.switchStageHealth && data.currentStage + 1 < data.amountOfStages) {
    // The behaviour cut off here gets no turn to finish, so its timers and the fire button are
    // cleared for it. StageSwitch() then runs in this same call.
    data.tauntTimer = 0.0f;
    data.dodged = false;
    primaryFire = false;
    data.attackTimer = 0.0f;
    state = States::STAGESWITCH;
  }
  switch (state) {
    case States::IDLE:
      CheckDummy();
      break;
    case States::MOVE:
      Move();
      break;
    case States::ATTACK:
      Attack();
      break;
    case States::SPAWNENEMIES:
      SpawnEnemies();
      break;
    case States::STAGESWITCH:
      StageSwitch();
      break;
    case States::TAUNT:
      Taunt();
      break;
    case States::WAIT:
      Wait();
      break;
    case States::DODGE:
      break;
  }
}

void CharacterBossInput::Move() {
  CharacterBossData& data = *bossData;
  GameObject* dummy = data.targetDummy.get();
  if (!dummy) {
    CheckDummy();
    return;
  }
  data.targetPosition = TargetPosition(*dummy);
  const glm::vec3 position = transform().position();
  if (glm::distance(position, data.targetPosition) <= kArrived) {
    // Has to come before jump is set below, since Reset() clears it.
    Reset();
    const std::string behaviour = GetBehaviourFromDummy(*dummy);
    // Move and Jump dummies are done on arrival and step on at once. Other behaviours keep the
    // index, so CheckDummy() finds this same dummy near and starts it, and its handler moves the
    // index when it is finished.
    if (behaviour == "Move") ++data.currentDummy;
    if (behaviour == "Jump") {
      ++data.currentDummy;
      jump = true;
    }
    CheckDummy();
    return;
  }
  RotateToTarget(data.targetPosition);
  const glm::vec2 flat(data.targetPosition.x - position.x, data.targetPosition.z - position.z);
  const CharacterMotor* motor = characterMotor_.get();
  const bool onGround = motor == nullptr || motor->grounded;
  // Gathering for a jump it creeps; in the air it goes on at full speed, or
  // it would hop in place at a ledge.
  if (glm::length(flat) <= kArrived) {
    verAxis = 0.0f;
  } else {
    verAxis = jump && onGround ? 0.01f : 1.0f;
  }
  Jump();
}

void CharacterBossInput::Attack() {
  CharacterBossData& data = *bossData;
  RotateToTarget(targetData.position);
  data.attackTimer += deltaTime;
  if (data.attackTimer < kAttackTime) {
    primaryFire = true;
  } else {
    // Fire is released before the next dummy is taken, so two Attack dummies in a row have a frame
    // without fire between them.
    primaryFire = false;
    data.attackTimer = 0.0f;
    ++data.currentDummy;
    CheckDummy();
  }
  if (boss && boss->animator) boss->animator->SetBool("Fire1", primaryFire);
}

void CharacterBossInput::SpawnEnemies() {
  CharacterBossData& data = *bossData;
  if (GameObject* dummy = data.targetDummy.get()) {
    // Released, they work wherever the hero is.
    for (Spawner* spawner : SpawnersBelow(*dummy)) {
      spawner->spawnerData->range = 1000.0f;
      spawner->spawnerActive = true;
    }
  }
  // Nothing waits for the spawned enemies: one Update() releases them and the script goes on.
  ++data.currentDummy;
  CheckDummy();
}

void CharacterBossInput::StageSwitch() {
  CharacterBossData& data = *bossData;
  // Health is tested again because a StageSwitch dummy leads here too. With a line of 50, a boss
  // at 80 percent starts the same stage over, and at 45 it goes on to the next if there is one.
  // This must come before GetDummys(), which replaces the line.
  if (data.currentStage + 1 < data.amountOfStages && HealthPercent() <= data.switchStageHealth) {
    ++data.currentStage;
    Log::Info("[BossAIInput] Stage " + std::to_string(data.currentStage + 1));
  }
  data.currentDummy = 0;
  GetDummys();
  CheckDummy();
}

void CharacterBossInput::Taunt() {
  CharacterBossData& data = *bossData;
  AudioSource* sound = data.tauntSound.get();
  const float length = sound && sound->clip ? sound->clip->length() : 0.0f;
  data.tauntSoundTimer += deltaTime;
  if (sound && length > 0.0f) {
    if (data.tauntSoundTimer > length && sound->enabled()) {
      sound->Stop();
      sound->SetEnabled(false);
    }
    // The taunt comes again after a pause that is shorter the longer it is.
    if (data.tauntSoundTimer > length + 3.0f / length) {
      data.tauntSoundTimer = 0.0f;
      sound->SetEnabled(true);
      sound->Play();
    }
  }
  data.tauntTimer += deltaTime;
  if (data.tauntTimer > kTauntTime) {
    data.tauntTimer = 0.0f;
    if (sound) {
      sound->Stop();
      sound->SetEnabled(false);
    }
    ++data.currentDummy;
    CheckDummy();
  }
}

// Has no time limit: the boss keeps turning to the target until the sight line is free or the
// health line ends the stage.
void CharacterBossInput::Wait() {
  RotateToTarget(targetData.position);
  if (LineOfSightWithPlayer()) {
    ++bossData->currentDummy;
    CheckDummy();
  }
}

}  // namespace gorvak
