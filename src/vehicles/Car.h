#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/GameLayers.h"
#include "platform/core/Handle.h"
#include "vehicles/CarData.h"
#include "vehicles/Skidmarks.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

// How a hull drives on the car's suspension: a car's rules, or a tank's.
struct HullRules {
  bool sleeps = true;            // unoccupied and slow on its wheels, it freezes
  bool pcBraking = true;         // on "PC" pulling against the motion brakes and does not steer
  bool speedSteering = true;     // steering grows with speed up to its full gain
  bool drift = true;             // the drift button drops the grip
  bool coastOnlyAtRest = false;  // coasting drag only with the throttle at exactly 0
};

// Every car-type vehicle: one rigid body on the root, held up by a spring
// and damper under each wheel (a ray down from the wheel's attach point
// each fixed step), driven, steered and gripped by forces on that body in
// proportion to the wheels on the ground. The wheels are only visuals. An
// unoccupied car sleeps as a kinematic body; only the one the hero drives
// (and one he just left, until it stops) is simulated.
class Car : public Vehicle {
 public:
  Car() = default;
  // As a vehicle's, a copy starts fresh.
  Car(const Car& other) : Vehicle(other) {}

  std::shared_ptr<CarData> carData;
  bool frozen = false;
  bool hovering = false;                      // a wheel touched in the last step
  std::vector<Handle<GameObject>> wheelList;  // LF, RF, then LB1, RB1, ...
  std::vector<float> wheelRadiusList;
  std::vector<glm::vec3> wheelLocalList;  // (x, radius, z) in the root's frame: the ray origins
  std::vector<float> wheelOffsetList;     // the last hit distance, 0 on a miss
  std::vector<Handle<GameObject>> pSkidMarkObject;
  std::vector<Handle<Skidmarks>> pSkidMarkScript;
  std::vector<std::int32_t> pSkidMarkLastIndex;
  bool skidMarksActive = false;
  std::vector<Handle<GameObject>> pDriftSmokeObject;
  bool driftSmokeActive = false;
  Handle<GameObject> car;  // the root
  glm::vec3 bodyDownVector{0.0f, -1.0f, 0.0f};
  glm::vec3 bodyUpVector{0.0f, 1.0f, 0.0f};
  glm::vec3 centerCom{0.0f};
  glm::vec3 com{0.0f};
  bool vehicleSlip = false;
  float vehicleAdjGrip = 3.0f;
  float vehicleWheelTurn = 0.0f;
  float vehicleWheelSpin = 0.0f;
  float upsideDownTimer = 0.0f;
  std::uint32_t layerMask =
      Layers::Bit(GameLayers::kDefault) | Layers::Bit(GameLayers::kBuildings) | Layers::Bit(GameLayers::kDestructibles);
  float deltaTime = 0.0f;
  HullRules hullRules;
  // Wheel rays cast since the car was made (for the figures).
  std::uint64_t raysCast = 0;

  // On its roof or side and stopped for 2 s: it is stopped dead, not righted.
  void ResetCar();
  void CreateSkidMarks();
  void DestroySkidMarks();
  void UpdateSkidMarks();
  void CreateDriftSmoke();
  void DestroyDriftSmoke();
  void UpdateDriftSmoke();

  bool Frozen() const override { return frozen; }
  std::string StateName() const override;

  // Wheels searched beyond the front pair: left and right of up to four axles.
  static constexpr int kMaxRearAxles = 4;
  // Slower than this, an unoccupied car on its wheels freezes.
  static constexpr float kFreezeSpeed = 0.1f;

 protected:
  void InitializeSpecific() override;
  void FixedUpdateSpecific() override;
  void UpdateSpecific() override;
  void EnterVehicleSpecific() override;
  void ExitVehicleSpecific() override;

 protected:
  // The wheels below the body, their radii, attach points and centre.
  void FindWheels(GameObject& aBody);
  // On its roof or side and stopped long enough.
  virtual void UpsideDown() { ResetCar(); }

 private:
  // The suspension of every wheel; the share of wheels on the ground.
  float Suspension(Rigidbody& aBody, float aMass);
  void WatchUpsideDown(float aForwardSpeed);
  void Drive(Rigidbody& aBody, const VehicleInputController& anInput, float aForwardSpeed, float aGround,
             const glm::vec3& anAngularVelocity);
  void Freeze(bool aFrozen);
};

}  // namespace gorvak
