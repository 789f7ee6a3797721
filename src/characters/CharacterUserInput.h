#pragma once

#include <array>
#include <string_view>

#include "characters/CharacterInputController.h"

namespace gorvak {

// The hero's controller: once per frame it reads the player's named axes
// and buttons (keyboard, mouse, game controller and the touch controls all
// press the same names) and the number keys, fills the controller's fields
// and turns the hero with the look axis. It sits on the hero's object.
class CharacterUserInput : public CharacterInputController {
 public:
  // The shop item that lets the number keys build vehicles.
  static constexpr std::string_view kBuildVehiclesItem = "ShopItem5";
  // The number keys in the order they are read; key 0 comes last.
  static constexpr std::array<std::string_view, 9> kVehicleKeys = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::string_view kVehicleKeyZero = "0";

  void InitializeSpecific() override;
  // The axes and buttons back to rest, the vehicle choice cleared.
  void Reset() override;

  bool continuousTurning() const { return continuesX_; }

 protected:
  void Update() override;

 private:
  void Turn(float lookX);
  // The d-pad's edges this frame: (left, right).
  std::pair<bool, bool> DpadEdges(float value);
  void ReadVehicleKeys();

  bool dpadLeft_ = false;
  bool dpadRight_ = false;
  bool continuesX_ = true;   // continuous turning (desktop); false: offset turning (phones)
  float storedY_ = 0.0f;     // the heading when the look axis was last at rest
  float maxAngle_ = 45.0f;   // largest offset turn, degrees
  float lerpFactor_ = 0.7f;  // share of the remaining offset turn taken per frame
};

}  // namespace gorvak
