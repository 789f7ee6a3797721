#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "missions/TargetData.h"
#include "platform/core/Handle.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class Apache;

// An enemy attack helicopter: it spins up, climbs 25 m and hovers with a
// small wobble, fires two bursts of five gun shots with 1 s rests, then two
// rocket pairs on consecutive aimed frames (pods 1-2, then 3-4), and moves
// on to the next of five points.
class ApacheAIController : public VehicleInputController {
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, FIRE2 = 4, COOLDOWN = 5, MOVING = 6, LIFTOFF = 7 };
  static constexpr std::string_view kStateNames[] = {"INACTIVE", "IDLE",     "AIM",    "FIRE",
                                                     "FIRE2",    "COOLDOWN", "MOVING", "LIFTOFF"};
  friend constexpr std::span<const std::string_view> EnumNameTable(State) { return kStateNames; }

  TargetData targetData;
  State state = State::LIFTOFF;
  int fired = 0;
  int cooldown = 5;
  float cooldownTimer = 1.0f;
  bool clearPath = false;
  int currentPosition = 0;
  std::array<glm::vec3, 5> movingPositions{};
  float movementTimer = 0.0f;
  glm::vec3 startPosition{0.0f};
  float deltaTime = 0.0f;
  int currentLauncher = -1;
  float upAndDownTimer = 0.0f;
  float upAndDownMovement = 0.25f;

  void Initialize() override;
  std::string StateName() const;

 protected:
  void Update() override;

 private:
  // Each returns whether the hover wobble follows this frame.
  bool LiftOff(Apache& anApache);
  bool FireGun(Apache& anApache);
  bool FireRockets(Apache& anApache);
  bool Cooldown();
  bool Move(Apache& anApache);
  void Wobble(Apache& anApache);
  void Aim(Apache& anApache);
  void SetPositions();
  void CalculateNewPosition();
  glm::vec3 OwnPosition() const;

  Handle<Apache> apache_;
};

}  // namespace gorvak
