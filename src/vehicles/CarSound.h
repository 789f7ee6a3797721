#pragma once

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

struct CarData;

// The engine, idle and tyre sounds of the car the hero drives, with five
// gears: gear g covers up to g x 20 % of top speed, so the revs climb
// within a gear and drop at each shift.
class CarSound : public Behaviour {
 public:
  static constexpr float kGears = 5.0f;

  std::shared_ptr<CarData> carData;
  Handle<VehicleInputController> controller;
  bool drift = false;
  Handle<AudioSource> idleSound;
  Handle<AudioSource> drivingSound;
  Handle<AudioSource> driftSound;
  float currentVolume = 1.0f;
  float currentGear = 1.0f;
  float gearSwitch = 0.0f;
  float rpm = 0.0f;
  // What the three loops are set to this frame (kept when a clip is missing).
  float drivingPitch = 1.0f;
  float drivingVolume = 0.0f;
  float idleVolume = 1.0f;
  float driftVolume = 0.0f;

  void Initialize(std::shared_ptr<CarData> aCarData, VehicleInputController* aController);
  void ShiftGear();
  void Destroy();
  // One frame's work with the throttle axis as given (the frame step reads
  // "Vertical").
  void Step(float aVertical);

 protected:
  void Update() override;

 private:
  Handle<AudioSource> Loop(const std::string& aPath);
  float throttle_ = 0.0f;
};

}  // namespace gorvak
