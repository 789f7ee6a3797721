#include "bot/WeaponChoice.h"

#include <array>

#include "bot/BotInput.h"

namespace gorvak {

namespace {

// A kind's worth, and the distances it is good within.
struct KindWorth {
  std::string_view kind;
  float worth;
  float bestWithin;   // metres: full worth up to here
  bool onlyForHeavy;  // kept for bosses and armour
};

constexpr std::array<KindWorth, 5> kKinds{{
    {"Rpg", 5.0f, 60.0f, true},
    {"AK47", 4.0f, 45.0f, false},
    {"Remington", 3.0f, 12.0f, false},
    {"Magnum", 2.0f, 40.0f, false},
    {"DesertEagle", 1.0f, 40.0f, false},
}};

// A rocket needs this much room: nearer, the blast hurts the hero too.
constexpr float kRocketNearest = 8.0f;

}  // namespace

bool WeaponChoice::Automatic(std::string_view kind) { return kind == "AK47"; }

float WeaponChoice::Worth(const SeenWeapon& weapon, const Need& need) {
  if (!weapon.usable()) return 0.0f;
  for (const KindWorth& kind : kKinds) {
    if (kind.kind != weapon.kind) continue;
    if (kind.onlyForHeavy && !need.heavy) return 0.0f;
    if (kind.kind == "Rpg" && need.distance < kRocketNearest) return 0.0f;
    // Beyond its reach a weapon is worth less than any weapon within its own.
    return need.distance <= kind.bestWithin ? kind.worth : kind.worth * 0.1f;
  }
  return 0.0f;
}

int WeaponChoice::Best(const std::vector<SeenWeapon>& weapons, int inHand, const Need& need) {
  int best = inHand;
  float bestWorth = inHand >= 0 && inHand < static_cast<int>(weapons.size()) ? Worth(weapons[inHand], need) : 0.0f;
  for (int slot = 0; slot < static_cast<int>(weapons.size()); ++slot) {
    const float worth = Worth(weapons[slot], need);
    if (worth > bestWorth) {
      best = slot;
      bestWorth = worth;
    }
  }
  return best;
}

std::string_view WeaponChoice::SwitchToward(int inHand, int wanted) {
  if (wanted > inHand) return BotInput::kNextWeapon;
  if (wanted < inHand) return BotInput::kPreviousWeapon;
  return {};
}

}  // namespace gorvak
