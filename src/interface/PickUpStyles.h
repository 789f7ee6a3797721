#pragma once

#include <string_view>

#include "platform/ui/UiTypes.h"

namespace gorvak {

// What an announcement books besides showing its card.
enum class PickUpBooking {
  None,
  ScoreGain,      // "Score": shows the gain, books nothing (the target booked it)
  Health,         // the health bar pops
  Cash,           // cash and valuables: the value (doubled with ShopItem9) into the wallet
  WeaponBox,      // the weapon box pops; the value is scored
  ExplosiveBox,   // the explosive box pops; the value is scored
  PickUpScore,    // the value is scored
  GadgetBonus,    // the value is scored and shown
  HiddenPackage,  // the mission's package is found, medal 8 advances
  ColdOne,        // medal 4 advances
  KillStreak,     // a streak's award: the value is scored and shown
};

// How the HUD announces one name: its colours, its badge and its booking.
struct PickUpStyle {
  Color header{1.0f, 1.0f, 1.0f, 1.0f};
  Color headerOutline{1.0f, 1.0f, 1.0f, 0.0f};
  Color description{1.0f, 1.0f, 1.0f, 1.0f};
  Color descriptionOutline{1.0f, 1.0f, 1.0f, 0.0f};
  PickUpBooking booking = PickUpBooking::None;
  // A badge from the interface atlas; "None" for a card without one.
  std::string_view icon = "None";
  // Played instead of the entry's own sound when not empty.
  std::string_view sound;
  bool card = true;
};

namespace PickUpStyles {

// The style of a name; names without one of their own take the default.
const PickUpStyle& Find(std::string_view pickUpName);

}  // namespace PickUpStyles

}  // namespace gorvak
