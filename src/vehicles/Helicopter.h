#pragma once

#include <string>

#include <glm/glm.hpp>

#include "vehicles/FlightModel.h"
#include "vehicles/HelicopterData.h"
#include "vehicles/Vehicle.h"

namespace gorvak {

// A gunship: two guns on one mount under the nose, a main and a tail rotor,
// flown by forces on one body. The family is written over its body's name N
// (the vehicle's prefab): its parts are "N/NGuns", "N/NMainRotor", ...; it
// is registered as "Helicopter" and as "Hind", with controllers by the same
// names ("HindAIController").
class Helicopter : public Vehicle {
 public:
  HelicopterData helicopterData;
  // The flight values: constants of the family, not data.
  static constexpr FlightTuning kFlight{};

  // The body's name N, the prefix of every part.
  const std::string& BodyName() const { return vehicleData->prefab; }
  // Both flashes look at the point; the gun mount tilts with them.
  void Aim(const glm::vec3& targetPosition);
  // The player's shot from one flash (the target is not used).
  void Fire(GameObject& aMuzzleFlash);
  void Fire(GameObject& aMuzzleFlash, GameObject* aTarget);
  void SetRotorSoundOn(bool on);
  std::string StateName() const override;

 protected:
  void InitializeSpecific() override;
  // The flight model, every frame while it is active: the rotors turn, the
  // body is pushed towards the controls' speeds and tilts with its speed.
  void UpdateSpecific() override;
  void EnterVehicleSpecific() override;
};

}  // namespace gorvak
