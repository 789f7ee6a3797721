/*
 * Picks the engine clips for a car and, once a frame, turns its speed and the throttle into pitch
 * and volume for three loops. Initialize must come first: without a CarData each step returns at
 * once. Step reads the speeds from the shared CarData and the drift flag from the controller,
 * shifts gear, then writes to the loops that exist.
 */
#include "vehicles/CarSound.h"

#include <algorithm>
#include <cmath>

#include "data/Data.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "vehicles/CarData.h"
#include "vehicles/VehicleParts.h"

namespace gorvak {

namespace {

constexpr const char* kSoundSettings = "CarSoundSettings";
constexpr const char* kSoundSet = "CarAudio";
constexpr float kShiftStep = 20.0f / 100.0f;  // each gear's share of top speed
constexpr float kRevScale = 1.2f;
constexpr float kPitchScale = 1.6f;
constexpr float kMaxPitch = 5.0f;
constexpr float kVolumeEase = 0.01f;
constexpr float kReleasedVolume = 0.5f;

std::string EngineFamily(const CarData& aCarData) {
  try {
    const DicEntry& entry = Data::Get().SharedEntry(kSoundSettings, aCarData.soundSet);
    const DicEntry* sound = entry.d().Find("sound");
    if (sound && sound->type == EntryType::STRING) return sound->s();
  } catch (const std::exception&) {
  }
  // Reached both when the lookup throws and when the entry has no string under "sound"; the empty
  // result makes Initialize start no loop, the tyre loop included.
  WarnOnce(std::string("[CarSound] no ") + kSoundSettings + "/" + aCarData.soundSet + " sound; the car runs silent");
  return "";
}

}  // namespace

Handle<AudioSource> CarSound::Loop(const std::string& aPath) {
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  if (!audio) return {};
  Handle<AudioSource> source = audio->PlaySFX3D(aPath, &gameObject(), kSoundSet);
  if (!source) WarnOnce("[CarSound] no sound " + aPath);
  return source;
}

void CarSound::Initialize(std::shared_ptr<CarData> aCarData, VehicleInputController* aController) {
  carData = std::move(aCarData);
  controller = aController;
  if (!carData) return;
  const std::string family = EngineFamily(*carData);
  if (family.empty()) return;
  idleSound = Loop("Vehicles/" + family + "Stationair");
  drivingSound = Loop("Vehicles/" + family + "Driving");
  driftSound = Loop("Vehicles/Brake");
}

void CarSound::ShiftGear() {
  if (!carData) return;
  const float share = carData->currentSpeedPerc;
  // In gear 2 a share above 0.4 shifts up, but only on the throttle, and one below 0.2 shifts
  // down; a call moves one gear at most.
  if (gearSwitch < share) {
    if (throttle_ > 0.0f && currentGear < kGears) currentGear += 1.0f;
  } else if (currentGear > 1.0f && share < (currentGear - 1.0f) * kShiftStep) {
    currentGear -= 1.0f;
  }
}

void CarSound::Step(float aVertical) {
  if (!carData) return;
  throttle_ = aVertical;
  if (const VehicleInputController* input = controller.get()) drift = input->drift;
  // Taken before the shift, so the revs follow a new gear one frame later. Shifting never takes
  // the gear below 1, which keeps this divisor above 0.
  gearSwitch = currentGear / kGears;
  const float revsGear = gearSwitch;
  ShiftGear();
  rpm = std::abs(carData->currentSpeedPerc / revsGear) * kRevScale;
  const float target = aVertical > 0.0f ? 1.0f : kReleasedVolume;
  // Closes 99 % of the gap in one frame: from 1 towards 0.5 it lands on 0.505.
  currentVolume = target + (currentVolume - target) * kVolumeEase;
  const float speed = std::abs(carData->currentSpeed) * 4.0f;
  drivingPitch = std::min(rpm * kPitchScale, kMaxPitch);
  // As speed is already multiplied by 4, the speed factor is full here from a currentSpeed of 2.5,
  // and the idle loop falls silent at 10.
  drivingVolume = currentVolume * std::min(1.0f, speed / 10.0f) * 0.7f;
  idleVolume = 1.0f - std::min(1.0f, speed / 40.0f);
  driftVolume = drift ? currentVolume * std::min(1.0f, speed / 10.0f) * 0.35f : 0.0f;
  if (AudioSource* driving = drivingSound.get()) {
    driving->pitch = drivingPitch;
    driving->volume = drivingVolume;
  }
  if (AudioSource* idle = idleSound.get()) idle->volume = idleVolume;
  if (AudioSource* tyres = driftSound.get()) tyres->volume = driftVolume;
}

void CarSound::Update() {
  if (Data::Get().pause) return;
  Step(Input::GetAxis("Vertical"));
}

void CarSound::Destroy() {
  World& world = World::Current();
  for (Handle<AudioSource>* source : {&idleSound, &drivingSound, &driftSound}) {
    if (AudioSource* live = source->get()) {
      live->Stop();
      world.Destroy(live);
    }
    *source = nullptr;
  }
  // Comes last, since the loops are separate objects that this component has to stop and destroy
  // itself.
  world.Destroy(this);
}

}  // namespace gorvak
