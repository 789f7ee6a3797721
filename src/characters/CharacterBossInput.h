#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "characters/CharacterBossData.h"
#include "characters/CharacterInputController.h"
#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/RaycastHit.h"

namespace gorvak {

class Boss;

// A boss's AI: it works through its level's script. The stages are
// "BossMission<N>/BossDummies/Stage<n>"; a stage's dummies are the objects
// below it named "Dummy<k>" + a behaviour ("Move", "Jump", "Attack",
// "SpawnEnemies", "Taunt", "Wait", "StageSwitch"), taken in order, and a
// "StageSwitchHealth<percent>" marker says when the stage ends. The boss
// walks to each dummy and does what it names there; a "StageSwitch" starts
// the stage again, or the next one once its health is low enough, and the
// moment the health crosses that line the stage changes whatever it does.
class CharacterBossInput : public CharacterInputController {
 public:
  enum class States { IDLE = 0, MOVE = 1, DODGE = 2, ATTACK = 3, SPAWNENEMIES = 4, STAGESWITCH = 5, TAUNT = 6, WAIT = 7 };

  static constexpr float kArrived = 0.5f;
  static constexpr float kNearDummy = 1.5f;
  static constexpr float kAttackTime = 5.0f;
  static constexpr float kTauntTime = 5.0f;
  static constexpr float kSightRange = 50.0f;
  static constexpr float kEyeHeight = 1.7f;

  Handle<Boss> boss;
  std::shared_ptr<CharacterBossData> bossData;
  TargetData targetData;
  States state = States::IDLE;
  States previousState = States::IDLE;
  float deltaTime = 0.0f;

  // Finds the stages and the first stage's dummies; a level without
  // ".../BossDummies/Stage1" for the mission throws (the boss is not made).
  void InitializeSpecific() override;
  glm::vec3 GetBulletDirection(const glm::vec3& aPosition) override;
  void Reset() override;

  // What a stage's script holds: its dummies in order and the health at
  // which it ends (the stage before's when it has no marker).
  struct StageScript {
    std::vector<GameObject*> dummies;
    float switchHealth = 0.0f;
  };
  // The behaviours a dummy may name.
  static constexpr std::array<std::string_view, 7> kBehaviours{"Move", "Jump",  "Attack",     "SpawnEnemies",
                                                               "Taunt", "Wait", "StageSwitch"};

  // By the dummy's behaviour name; an unknown one changes nothing.
  void SetState(const std::string& aState);
  // A stage's dummies ("Dummy1...", "Dummy2...", in hierarchy order) and
  // its switch health, as the boss reads them.
  static StageScript ReadStage(GameObject& stage, float previousSwitchHealth);
  // The behaviour the dummy at index (from 0) names: its name from the 7th
  // character on ("Dummy" and one digit), from the 8th from the tenth
  // dummy on; any name with "Attack" in it attacks.
  static std::string BehaviourOf(const std::string& dummyName, int index);
  // The behaviour a dummy names.
  std::string GetBehaviourFromDummy(const GameObject& aDummy) const;
  static const char* StateName(States aState);
  // The stage object n (from 1) of the running mission; none past the last.
  static GameObject* FindStage(int n);

 protected:
  void Update() override;

 private:
  void GetStages();
  void GetDummys();
  static void SetSpawnersInDummysActive(GameObject& aDummy, bool aBool);
  glm::vec3 TargetPosition(const GameObject& aDummy) const;
  void CheckDummy();
  void RotateToTarget(const glm::vec3& aPosition);
  bool LineOfSightWithPlayer() const;
  bool GroundedCheck() const;
  void Jump();
  float HealthPercent() const;
  bool Cast(const glm::vec3& from, const glm::vec3& direction, float length, std::uint32_t mask,
            RaycastHit& hit) const;

  void Move();
  void Attack();
  void SpawnEnemies();
  void StageSwitch();
  void Taunt();
  void Wait();

  Handle<CharacterMotor> characterMotor_;
  bool reportedEnd_ = false;
};

}  // namespace gorvak
