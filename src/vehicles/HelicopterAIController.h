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

class Helicopter;

// An enemy gunship: it spins its rotor up, climbs 25 m, hovers, turns to
// its target (the hero, or what he drives) and fires bursts of five paired
// shots, rests, fires again, then flies to the next of five points round
// where it climbed out. It places its body by position and leaves the
// control values at 0, so the flight model only damps and levels it.
class HelicopterAIController : public VehicleInputController {
 public:
  enum class State { INACTIVE = 0, IDLE = 1, AIM = 2, FIRE = 3, COOLDOWN = 4, MOVING = 5, LIFTOFF = 6 };
  static constexpr std::string_view kStateNames[] = {"INACTIVE", "IDLE",   "AIM",    "FIRE",
                                                     "COOLDOWN", "MOVING", "LIFTOFF"};
  friend constexpr std::span<const std::string_view> EnumNameTable(State) { return kStateNames; }

  TargetData targetData;
  State state = State::LIFTOFF;
  int fired = 0;     // bursts since the last move
  int cooldown = 5;  // shots left in the burst
  float cooldownTimer = 2.0f;
  bool clearPath = false;
  int currentPosition = 0;
  std::array<glm::vec3, 5> movingPositions{};
  float movementTimer = 0.0f;
  glm::vec3 startPosition{0.0f};
  float deltaTime = 0.0f;

  void Initialize() override;
  std::string StateName() const;

 protected:
  void Update() override;

 private:
  void LiftOff(Helicopter& aHelicopter);
  void FireBurst(Helicopter& aHelicopter);
  void Move(Helicopter& aHelicopter);
  void AimAI(Helicopter& aHelicopter);
  void Fire(Helicopter& aHelicopter, GameObject* aMuzzleFlash);
  void SetPositions();
  void CalculateNewPosition();
  glm::vec3 OwnPosition() const;

  Handle<Helicopter> helicopter_;
};

}  // namespace gorvak
