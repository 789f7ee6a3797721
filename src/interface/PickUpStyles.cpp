/*
 * Maps an announcement's name to its look and booking through a fixed table. The rows are put
 * together by small builders: Style sets the header colours and the booking, and the others change
 * a field or two of such a style and leave the rest at the defaults. Table and default last as
 * long as the program, so Find can hand out references to them.
 */
#include "interface/PickUpStyles.h"

namespace gorvak::PickUpStyles {

namespace {

// The announcement palette.
Color Rgb(float r, float g, float b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
// Initialisers run in file order, so the palette has to stay above kRows, which copies these
// colours. Channels are given from 0 to 255 and scaled: 253, 82, 21 becomes about 0.99, 0.32,
// 0.08.
const Color kOrange = Rgb(253, 82, 21);
const Color kGreen = Rgb(0, 197, 85);
const Color kBlue = Rgb(50, 100, 170);
const Color kYellow = Rgb(255, 210, 84);
const Color kRed = Rgb(188, 28, 28);
const Color kPink = Rgb(255, 85, 213);
const Color kPurple = Rgb(177, 35, 172);
const Color kWhite = Rgb(255, 255, 255);
const Color kBlack = Rgb(0, 0, 0);
const Color kGrey = Rgb(128, 128, 128);
const Color kPureRed = Rgb(255, 0, 0);
// Zero alpha makes an outline of this colour invisible.
const Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

struct Row {
  std::string_view name;
  PickUpStyle style;
};

PickUpStyle Style(Color header, Color outline, PickUpBooking booking) {
  PickUpStyle style;
  style.header = header;
  style.headerOutline = outline;
  style.booking = booking;
  return style;
}

// The icon is kept as a view, so it must outlive the table, as the string literals in the rows do.
PickUpStyle Streak(Color header, Color outline, std::string_view icon) {
  PickUpStyle style = Style(header, outline, PickUpBooking::KillStreak);
  style.icon = icon;
  return style;
}

// White is already the default text colour; the visible change is the outline, which goes from
// transparent to black.
PickUpStyle WithDarkDescription(PickUpStyle style) {
  style.description = kWhite;
  style.descriptionOutline = kBlack;
  return style;
}

// Only the card is turned off. The booking stays, so "OneKill" still carries KillStreak.
PickUpStyle Hidden(PickUpStyle style) {
  style.card = false;
  return style;
}

PickUpStyle WithSound(PickUpStyle style, std::string_view sound) {
  style.sound = sound;
  return style;
}

using B = PickUpBooking;

// The first row of a name wins, so a second one with the same name would never be reached. Names
// that look alike still need a row each, as there is no matching by prefix.
const Row kRows[] = {
    {"Score", Style(kWhite, kClear, B::ScoreGain)},
    {"HealthSmall", Style(kRed, kBlack, B::Health)},
    {"HealthBig", Style(kRed, kBlack, B::Health)},
    {"CashSmall", Style(kGreen, kBlack, B::Cash)},
    {"CashMedium", Style(kGreen, kBlack, B::Cash)},
    {"CashBig", Style(kGreen, kBlack, B::Cash)},
    {"CashBriefcase", Style(kGreen, kBlack, B::Cash)},
    {"Silver", Style(kGrey, kWhite, B::Cash)},
    {"Gold", Style(kYellow, kWhite, B::Cash)},
    {"Ruby", Style(kPureRed, kRed, B::Cash)},
    {"Diamond", Style(kBlue, kWhite, B::Cash)},
    {"Weapon", Style(kBlue, kWhite, B::WeaponBox)},
    {"AK47", Style(kBlue, kWhite, B::WeaponBox)},
    {"Remington", Style(kBlue, kWhite, B::WeaponBox)},
    {"Rpg", Style(kBlue, kWhite, B::WeaponBox)},
    {"DesertEagle", Style(kBlue, kWhite, B::WeaponBox)},
    {"Explosive", Style(kRed, kBlack, B::ExplosiveBox)},
    {"Gadget", Style(kOrange, kYellow, B::PickUpScore)},
    {"Pigeon", Style(kOrange, kYellow, B::PickUpScore)},
    {"RapidFire", Style(kOrange, kYellow, B::PickUpScore)},
    {"TimeFreeze", Style(kOrange, kYellow, B::PickUpScore)},
    {"CashForKills", Style(kOrange, kYellow, B::PickUpScore)},
    {"Magnet", Style(kOrange, kYellow, B::PickUpScore)},
    {"GadgetBonus", Style(kOrange, kYellow, B::GadgetBonus)},
    {"HiddenPackage", WithDarkDescription(Style(kYellow, kPurple, B::HiddenPackage))},
    {"ColdOne", Style(kGreen, kWhite, B::ColdOne)},
    {"OneKill", Hidden(Style(kWhite, kClear, B::KillStreak))},
    {"DoubleKill", Streak(kWhite, kGrey, "DoubleKill")},
    {"TripleKill", Streak(kOrange, kRed, "TripleKill")},
    {"MultiKill", Streak(kRed, kPink, "MultiKill")},
    {"UltraKill", Streak(kPink, kPurple, "UltraKill")},
    {"GodLikeKill", Streak(kPurple, kBlack, "GodLikeKill")},
    {"Headshot", WithSound(WithDarkDescription(Style(kBlack, kRed, B::None)), "Interface/PickUpHeadshot")},
};

// White text without outlines, no badge, no sound of its own, no booking, and the card shown.
const PickUpStyle kDefault{};

}  // namespace

// An exact, case-sensitive scan that always yields a usable style: "AK47" gives blue on white with
// WeaponBox, an unknown name gives kDefault.
const PickUpStyle& Find(std::string_view pickUpName) {
  for (const Row& row : kRows) {
    if (row.name == pickUpName) return row.style;
  }
  return kDefault;
}

}  // namespace gorvak::PickUpStyles
