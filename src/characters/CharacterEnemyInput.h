#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "characters/CharacterEnemyData.h"
#include "characters/CharacterInputController.h"
#include "missions/TargetData.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Enemy;

// An ordinary enemy's mind. It walks from its spawner to its spawn point,
// then waits until the hero comes within its home radius, turns to him and
// walks up, and stops to shoot once he is within its attack radius. It
// steers only by facing its goal and walking forward; it stops at ledges
// and obstacles (the capsule slides along walls).
class CharacterEnemyInput : public CharacterInputController {
 public:
  enum class States { SPAWN = 0, IDLE = 1, SPAWNHOME = 2, HOME = 3, ATTACK = 4 };
  static constexpr std::string_view kStateNames[] = {"SPAWN", "IDLE", "SPAWNHOME", "HOME", "ATTACK"};
  friend constexpr std::span<const std::string_view> EnumNameTable(States) { return kStateNames; }

  // Closer than this to its spawn point, the walk there is over.
  static constexpr float kArrivalDistance = 0.5f;
  // The hero is within reach vertically up to this far above or below.
  static constexpr float kVerticalReach = 0.5f;
  // Probes start this far above the feet.
  static constexpr float kProbeLift = 1.0f;
  // At a ledge (no ground one step ahead) it shoots from this many times
  // its attack radius.
  static constexpr float kLedgeAttackFactor = 3.0f;

  Handle<Enemy> enemy;
  States state = States::SPAWN;
  CharacterEnemyData AIData;
  TargetData targetData;

  void InitializeSpecific() override;
  // Towards one unit above the hero's feet; straight ahead without a hero.
  glm::vec3 GetBulletDirection(const glm::vec3& aPosition) override;
  // Axes and buttons at rest and the state IDLE: switching input off and
  // on ends a spawn walk.
  void Reset() override;

  const glm::vec3& sourceLocation() const { return sourceLocation_; }
  const glm::vec3& targetLocation() const { return targetLocation_; }
  float targetLocationTimer() const { return targetLocationTimer_; }

  // The ground under aSourceLocation (from one unit up, ten down), or the
  // point itself over nothing.
  glm::vec3 CheckSourceLocation(const glm::vec3& aSourceLocation) const;
  // aTargetLocation, or half a unit short of the first obstacle on the way.
  glm::vec3 CheckTargetLocation(const glm::vec3& aTargetLocation) const;
  // Whether there is ground one step ahead of aSourceLocation; sets the
  // attack radius for it (normal, or tripled at a ledge).
  bool CheckFutureVerticalOffset(const glm::vec3& aSourceLocation);
  // Faces aPosition horizontally at once.
  void RotateToPosition(const glm::vec3& aPosition);

 protected:
  void Update() override;

 private:
  void StepSpawn();
  void StepIdle();
  void StepHome();
  void StepAttack();
  // The nearest hit on the projectile mask, the enemy's own tree left out.
  bool Probe(const glm::vec3& origin, const glm::vec3& direction, float length, glm::vec3& point,
             float& distance) const;

  glm::vec3 sourceLocation_{0.0f};
  glm::vec3 targetLocation_{0.0f};
  float speed_ = 0.0f;
  float targetLocationTimer_ = 0.0f;
};

}  // namespace gorvak
