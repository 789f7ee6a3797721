#pragma once

#include <string_view>
#include <vector>

#include "bot/BotView.h"

namespace gorvak {

// Which weapon to hold against a figure: the best one with ammunition left
// for its kind and distance, and which switch button brings it to hand.
class WeaponChoice {
 public:
  // What the shot is for.
  struct Need {
    float distance = 0.0f;
    bool heavy = false;  // a boss, or an armoured figure: worth the rockets
  };

  // Whether a kind fires for as long as the trigger is held (the others
  // fire once a press).
  static bool Automatic(std::string_view kind);
  // How much a kind is worth for the need; 0: not at all (empty, unknown).
  static float Worth(const SeenWeapon& weapon, const Need& need);
  // The slot to hold; the slot in hand when nothing is better.
  static int Best(const std::vector<SeenWeapon>& weapons, int inHand, const Need& need);
  // The switch button that moves from the slot in hand towards the wanted
  // one (the next button goes up the slots, the previous one down); empty
  // when it is in hand.
  static std::string_view SwitchToward(int inHand, int wanted);
};

}  // namespace gorvak
