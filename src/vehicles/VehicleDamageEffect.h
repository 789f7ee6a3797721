#pragma once

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Vehicle;
struct VehicleData;

// Smoke from a badly damaged vehicle, then fire that keeps hurting it: one
// point a second (a tenth of that while the hero drives) until it is
// wrecked. It never goes back, whatever the health.
class VehicleDamageEffect : public Behaviour {
 public:
  static constexpr const char* kSmoke = "Smoke";
  static constexpr const char* kFire = "Fire";
  // At this health or below the smoke turns to fire.
  static constexpr float kFireHealth = 5.0f;
  // The smoke's last puffs fade for this long after the wreck.
  static constexpr float kSmokeFade = 2.5f;

  Handle<Vehicle> vehicle;
  std::shared_ptr<VehicleData> vehicleData;
  Handle<GameObject> referenceObject;  // the anchor prefab + "Smoke"
  Handle<GameObject> smoke;
  Handle<GameObject> fire;
  bool onFire = false;
  float damageTimer = 1.0f;
  Handle<AudioSource> fireAudio;

  void Initialize(Vehicle& aVehicle);
  // "Smoke" or "Fire"; anything else does nothing.
  void AddSmokeOrFire(const std::string& aType);
  // At the wreck: the smoke fades out, the fire goes at once.
  void Destroy();

 protected:
  void Update() override;

 private:
  GameObject* AddEffect(const std::string& aPath);
};

}  // namespace gorvak
