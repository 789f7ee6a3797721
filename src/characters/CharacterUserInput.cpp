/*
 * Turns the player's input into controller fields once per Update and rotates the hero directly.
 * Turning works in one of two ways, fixed by InitializeSpecific: added up frame by frame, or as an
 * offset from the heading held when the look axis was last at rest. Latches make single presses
 * out of the d-pad axis, and the vehicle keys are read only once their shop item is bought.
 */
#include "characters/CharacterUserInput.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "characters/BoughtItems.h"
#include "characters/CharacterSound.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "platform/input/Input.h"

namespace gorvak {

namespace {

// The step from one heading to another along the shorter arc, in degrees.
float DeltaAngle(float from, float to) {
  // From 350 to 10 the remainder is -340, which the last correction turns into a step of +20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

}  // namespace

void CharacterUserInput::InitializeSpecific() { continuesX_ = !GameData::Get().mobile; }

void CharacterUserInput::Reset() {
  ClearAxesAndButtons();
  // A build request or a chosen slot left over from before would build a
  // vehicle the moment input comes back.
  buildVehicle = false;
  selectedVehicle = -1;
}

void CharacterUserInput::Update() {
  // While paused the fields keep the values of the last frame that was read.
  if (Data::Get().pause) return;
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  Turn(Input::GetAxis("Mouse X"));

  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;

  const auto [leftEdge, rightEdge] = DpadEdges(Input::GetAxis("D-Pad Horizontal"));
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  nextPrimary = leftEdge || wheel < 0.0f || Input::GetButtonDown("NextPrimaryWeapon");
  previousPrimary = rightEdge || wheel > 0.0f || Input::GetButtonDown("PreviousPrimaryWeapon");

  if (IsShopItemBought(kBuildVehiclesItem)) ReadVehicleKeys();

  use = Input::GetButtonDown("Use");
  jump = Input::GetButtonDown("Jump");
  bulletTime = Input::GetButton("GorvakTime") || Input::GetButton("LeftAnalogButton");
}

void CharacterUserInput::Turn(float lookX) {
  Transform& hero = gameObject().transform();
  if (continuesX_) {
    hero.Rotate(glm::vec3(0.0f, lookX * GameData::Get().mouseSensitivity * 10.0f, 0.0f));
    return;
  }
  glm::vec3 euler = hero.eulerAngles();
  if (lookX != 0.0f) {
    // With the stored heading at 0, a look value of 0.5 aims at 22.5 degrees; the first frame
    // turns 15.75 and later ones 0.7 of what is left.
    const float goal = storedY_ + lookX * maxAngle_;
    euler.y += DeltaAngle(euler.y, goal) * lerpFactor_;
    hero.SetEulerAngles(euler);
  } else {
    storedY_ = euler.y;
  }
}

// Each side reports true once and is then latched until the axis reads exactly zero, so a held
// d-pad changes weapon only once.
std::pair<bool, bool> CharacterUserInput::DpadEdges(float value) {
  bool right = false;
  if (value > 0.0f && !dpadRight_) {
    dpadRight_ = true;
    right = true;
  } else if (value == 0.0f) {
    dpadRight_ = false;
  }
  bool left = false;
  if (value < 0.0f && !dpadLeft_) {
    dpadLeft_ = true;
    left = true;
  } else if (value == 0.0f) {
    dpadLeft_ = false;
  }
  return {left, right};
}

void CharacterUserInput::ReadVehicleKeys() {
  // Cleared on each read, so a build request lasts a single frame.
  buildVehicle = false;
  selectedVehicle = -1;
  for (std::size_t i = 0; i < kVehicleKeys.size(); ++i) {
    // Later keys overwrite earlier ones: releasing 3 and 5 in the same frame selects 5, and 0
    // overrides them both.
    if (Input::GetKeyUp(kVehicleKeys[i])) selectedVehicle = static_cast<std::int32_t>(i + 1);
  }
  const bool zero = Input::GetKeyUp(kVehicleKeyZero);
  if (zero) selectedVehicle = 0;
  if (zero || selectedVehicle != -1) {
    buildVehicle = true;
    PlayCharacterSound("Interface/Equip");
  }
}

}  // namespace gorvak
