#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "vehicles/VehicleInputController.h"

namespace gorvak {

class Car;
struct CarData;

// The player at the wheel: the move axes steer and drive, "Jump" drifts,
// "Horn" sounds the horn and "Use" gets out. It brings the engine sound.
class CarUserController : public VehicleInputController {
 public:
  Handle<Car> car;
  std::shared_ptr<CarData> carData;

  void Initialize() override;
  void Destroy() override;
  // One frame of the player's input.
  void UserInput();

 protected:
  void Update() override;

 private:
  void SwitchJoysticks(const char* aSet) const;
};

}  // namespace gorvak
