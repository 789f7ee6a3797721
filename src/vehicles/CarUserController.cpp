/*
 * Reads the player's input once a frame into the controller's fields, and starts and ends the
 * car's engine sound along with itself. Initialize puts a CarSound on the same object and leaves
 * its handle in the shared CarData, where Destroy finds it again.
 */
#include "vehicles/CarUserController.h"

#include "audio/AudioManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/input/Input.h"
#include "startup/Scripts.h"
#include "vehicles/Car.h"
#include "vehicles/CarData.h"
#include "vehicles/CarSound.h"

namespace gorvak {

namespace {

constexpr const char* kHornSound = "Vehicles/Horn";

}  // namespace

void CarUserController::SwitchJoysticks(const char* aSet) const {
  if (!GameData::Get().mobile) return;
  if (Behaviour* panel = Scripts::Get().gamePanel.get()) panel->CallOperation("SetJoysticks", aSet);
}

void CarUserController::Initialize() {
  Car* driven = gameObject().GetComponent<Car>();
  car = driven;
  // Taken once, so the car must have its CarData by now; without one no engine sound is made.
  carData = driven ? driven->carData : nullptr;
  if (carData) {
    CarSound* sound = gameObject().AddComponent<CarSound>();
    carData->sound = sound;
    sound->Initialize(carData, this);
  }
  SwitchJoysticks("Car");
}

void CarUserController::Update() {
  if (Data::Get().pause) return;
  UserInput();
}

void CarUserController::UserInput() {
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  horAxisAsBool = Input::GetButton("Horizontal");
  verAxisAsBool = Input::GetButton("Vertical");
  drift = Input::GetButton("Jump");
  if (Input::GetButtonDown("Horn")) {
    if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX3D(kHornSound, &gameObject());
  }
  use = Input::GetButtonDown("Use");
  // Getting out ends this step: the controller is replaced in it.
  if (use) {
    if (Car* driven = car.get()) driven->ExitVehicle();
  }
}

void CarUserController::Destroy() {
  SwitchJoysticks("Normal");
  if (carData) {
    if (CarSound* sound = carData->sound.get()) sound->Destroy();
    // The CarData is shared and can outlive this controller, so it must not keep a handle to the
    // destroyed sound.
    carData->sound = nullptr;
  }
  VehicleInputController::Destroy();
}

}  // namespace gorvak
