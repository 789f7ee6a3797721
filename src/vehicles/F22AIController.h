#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class F22;

// An enemy jet, kinematic: always 50 m a second forward, it climbs out to
// its patrol height, follows a marker that circles the sky, and when its
// target comes into range and into its sights makes a bombing run of up to
// four bombs over where the target stood; it flies on and patrols again. A
// jet that flies into the ground or a building crashes.
class F22AIController : public VehicleInputController {
 public:
  enum class State { INACTIVE = 0, FIRE = 1, PATROL = 2, LIFTOFF = 3 };
  static constexpr std::string_view kStateNames[] = {"INACTIVE", "FIRE", "PATROL", "LIFTOFF"};
  friend constexpr std::span<const std::string_view> EnumNameTable(State) { return kStateNames; }

  TargetData targetData;
  State state = State::LIFTOFF;
  int fired = 0;  // bombs of this run
  float returnToPatrolDistance = 250.0f;
  float rotateTimer = 3.0f;
  float rotateDirection = -1.0f;  // which way it circles
  float thrustSpeed = 50.0f;
  glm::vec3 attackPosition{0.0f};
  glm::vec3 targetPosition{0.0f};
  bool targetInRange = false;
  glm::vec3 groundPosition{0.0f};  // its own position at the target's height
  RaycastHit rayHit;
  std::uint32_t layerMask = (1u << 0) | (1u << 13);  // the ground and the buildings
  float deltaTime = 0.0f;

  // A run drops no more than this many bombs.
  static constexpr int kBombsPerRun = 4;

  void Initialize() override;
  std::string StateName() const;
  // Puts the patrol marker (made at set-up) at the climb-out point.
  void PlaceMarker(const glm::vec3& aPosition);

 protected:
  void Update() override;

 private:
  void MoveMarker();
  bool Crashed(F22& aJet);
  void LiftOff(F22& aJet);
  void Bomb(F22& aJet);
  void Patrol(F22& aJet);
  bool TargetInSight() const;
  bool TargetNear(float aRange) const;
  void Attack();
  void ResetAngle();
  void RotatePlaneInCircle();
  void CalculateTargetSideOfForward(const glm::vec3& aPosition, const glm::vec3& aTargetPosition);
  void Fire(F22& aJet, GameObject* aTarget);

  Handle<F22> jet_;
  Handle<GameObject> marker_;
  float lastHeight_ = 0.0f;
  bool heightSeen_ = false;
};

}  // namespace gorvak
